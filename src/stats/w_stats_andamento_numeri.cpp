/*
 * Builds the "Andamento dei numeri nel tempo" window: a 55-number board, a year popup and a chart
 * canvas. A change of year, a click on the board, "Azzera" and "Sel. tutti" all call
 * RiDisegnaGrafico, which reads the chosen year's month counts for every number into m_counts and
 * schedules a repaint. picRis_Paint then draws only from m_counts and the board's current picks,
 * so painting never touches the database. The popup is filled with its signals blocked, so filling
 * it reads the counts once rather than once per entry.
 */
#include "stats/w_stats_andamento_numeri.h"

#include "common/numeric_text.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/numbers55_light.h"
#include "ui/pixel_shapes.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>

namespace {

const char* const kDescription =
    "L'andamento dei numeri nel tempo è la statistica di quante volte un numero è uscito in un determinato arco di "
    "tempo.\nSelezionando i numeri nel riquadro e l'anno di competenza, verrà visualizzato un grafico che riporterà "
    "quante volte che quel numero è uscito.";

}  // namespace

wStatsAndamentoNumeri::wStatsAndamentoNumeri(DbSQLite& db, QWidget* parent)
    : StatsWindow(QStringLiteral("Andamento dei numeri nel tempo"), kSize, QStringLiteral("/andamento-numeri/"), parent),
      m_db(db)
{
    // PlaceFrame comes first: it creates cmdClose, which the hidden cancel button presses.
    PlaceFrame({20, 20, 600, 40}, {20, 70, 920, 60}, QString::fromUtf8(kDescription), {850, 10, 100, 32},
               {20, 428, 200, 32});

    oNum = new Numbers55light(this);
    oNum->setObjectName(QStringLiteral("oNum"));
    oNum->setGeometry(20, 175, 384, 230);
    oNum->ColorBack = QColor(QRgb(0xFFFFFF));
    oNum->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    oNum->ColorBorder = QColor(QRgb(0x64C2DC));
    oNum->ColorBorderSel = QColor(QRgb(0x64C2DC));
    oNum->ColorBorderDisable = QColor(QRgb(0x64C2DC));
    oNum->ColorText = QColor(QRgb(0x333333));
    oNum->ColorTextSel = QColor(QRgb(0xFFFFFE));
    oNum->ColorTextDisable = QColor(QRgb(0xFFFFFE));
    oNum->TextFont = QStringLiteral("Open Sans");
    oNum->TextSize = 14;
    // Every toggle on the board rereads the whole year's counts, not only those of the toggled
    // number.
    connect(oNum, &Numbers55light::Action, this, [this] { RiDisegnaGrafico(); });

    lblAnno = AddLabel(QStringLiteral("lblAnno"), QStringLiteral("Anno:"), {20, 138, 50, 22}, 14);
    cboAnno = new QComboBox(this);
    cboAnno->setObjectName(QStringLiteral("cboAnno"));
    cboAnno->setGeometry(70, 138, 70, 20);
    picRis = AddCanvas(QStringLiteral("picRis"), {416, 175, 524, 230}, [this](QPainter& g) { picRis_Paint(g); });
    cmdAzzera = AddButton(QStringLiteral("cmdAzzera"), QStringLiteral("Azzera"), {152, 138, 120, 25});
    connect(cmdAzzera, &CustButton::Action, this, &wStatsAndamentoNumeri::cmdAzzera_Action);
    cmdSelTutti = AddButton(QStringLiteral("cmdSelTutti"), QStringLiteral("Sel. tutti"), {284, 138, 120, 25});
    connect(cmdSelTutti, &CustButton::Action, this, &wStatsAndamentoNumeri::cmdSelTutti_Action);

    // Filled before the currentIndexChanged connection exists, so the first read happens once,
    // inside cboAnno_Open.
    cboAnno_Open();
    connect(cboAnno, &QComboBox::currentIndexChanged, this, [this] { RiDisegnaGrafico(); });
    // Inherited from ColoriGrafico; it replaces the default chart colours before the canvas paints
    // for the first time.
    SetColoriApertura();
}

// The years from the current one down to the first of the archive, the current one chosen.
void wStatsAndamentoNumeri::cboAnno_Open()
{
    {
        // The blocker lives only in this inner scope, so it is gone before RiDisegnaGrafico runs.
        const QSignalBlocker blocker(cboAnno);
        cboAnno->clear();
        // The list starts at the current calendar year, so index 0 chooses it.
        cboAnno->addItems(MonthlyAppearances::Years(QDate::currentDate().year()));
        cboAnno->setCurrentIndex(0);
    }
    RiDisegnaGrafico();
}

qint64 wStatsAndamentoNumeri::Anno() const { return TruncatedValue(cboAnno->currentText()); }

void wStatsAndamentoNumeri::RiDisegnaGrafico()
{
    // m_counts is replaced whole; picRis_Paint picks each number's row out of it by the number
    // itself.
    m_counts = MonthlyAppearances::OfYear(m_db, Anno());
    picRis->update();
}

void wStatsAndamentoNumeri::cmdAzzera_Action()
{
    // Numbers run from 1 to 55; all are changed first and the counts are read once after the loop,
    // not 55 times.
    for (qint64 n = 1; n <= 55; ++n)
        oNum->DeselezionaNumero(n);
    RiDisegnaGrafico();
}

void wStatsAndamentoNumeri::cmdSelTutti_Action()
{
    for (qint64 n = 1; n <= 55; ++n)
        oNum->SelezionaNumero(n);
    RiDisegnaGrafico();
}

void wStatsAndamentoNumeri::picRis_Paint(QPainter& g)
{
    const QSize size = picRis->size();
    const QFont font = TrendChartPainting::ChartFont(picRis->font());
    const TrendChartGeometry geometry =
        MonthlyAppearances::Geometry(size.width(), size.height(), TrendChartPainting::TextWidth(font, QStringLiteral("Mesi")));
    TrendChartPainting::PaintFrame(g, size, geometry, *this, font, QStringLiteral("Uscite"), QStringLiteral("Mesi"));

    const QFont bold = TrendChartPainting::ChartFont(picRis->font(), true);
    const QString title = QStringLiteral("Anno: ") + QString::number(Anno());
    g.setFont(bold);
    g.setPen(ColorGrafTextAnno);
    // Right-aligned: the title's right end sits 10 pixels from the canvas's right edge, baseline
    // at y 20.
    g.drawText(QPointF(size.width() - TrendChartPainting::TextWidth(bold, title) - 10, 20), title);

    g.setFont(font);
    const int top = TrendChartGeometry::kMargin;
    const int bottom = geometry.Origin().y();
    // One light vertical line and one label per month, at marks 1 to 12.
    for (int i = 1; i <= 12; ++i) {
        const int x = geometry.ColumnX(i);
        PixelShapes::Line(g, x, top, x, bottom, ColorGrafLineeLight);
        const QString label = QString::number(i);
        // Each label is centred under its mark, its baseline one text height plus 5 pixels below
        // the axis.
        const QSizeF extent = ControlStyle::TextExtent(font, label, TrendChartPainting::TextWidth(font, label));
        g.setPen(ColorGrafTextAnno);
        g.drawText(QPointF(x - extent.width() / 2, bottom + extent.height() + 5), label);
    }
    // Lines are counted down from the top, so line j is labelled kScaleTop - j.
    for (int j = 1; j <= 12; ++j) {
        const int y = geometry.UnitFromTopY(j);
        PixelShapes::Line(g, top, y, geometry.AxisEnd().x(), y, ColorGrafLineeLight);
        const QString label = QString::number(MonthlyAppearances::kScaleTop - j);
        g.setPen(ColorGrafTextAnno);
        // Right-aligned 7 pixels left of the axis; the baseline 3 pixels under the line sets the
        // digits about on it.
        g.drawText(QPointF(top - TrendChartPainting::TextWidth(font, label) - 7, y + 3), label);
    }

    for (qint64 n = 1; n <= 55; ++n) {
        // Only picked numbers get a line, each in its board colour from ColorBackNumeri, indexed
        // by the number itself.
        if (oNum->Numeri[n] == NumberBoard::kSelected)
            TrendChartPainting::PaintLine(g, MonthlyAppearances::Line(geometry, m_counts[n]), oNum->ColorBackNumeri[n]);
    }
}
