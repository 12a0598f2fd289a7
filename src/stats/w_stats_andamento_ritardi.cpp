/*
 * Builds the "Andamento dei ritardi per numero" window: a number board kept to one pick, five
 * value boxes, a note and a chart canvas. A click on the board calls oNum_Action, which frees
 * every other number and calls RiDisegnaGrafico; that writes the picked number's summary values
 * into the boxes, reads its delay list into m_ritardi and schedules a repaint. picRis_Paint draws
 * the frame, the grid from DelayHistory::Grid, one level line per box read back from its displayed
 * text, and the delay line.
 */
#include "stats/w_stats_andamento_ritardi.h"

#include "common/numeric_text.h"
#include "ui/box_number.h"
#include "ui/cust_button.h"
#include "ui/numbers55_light.h"
#include "ui/pixel_shapes.h"

#include <QLabel>
#include <QPainter>

namespace {

const char* const kDescription =
    "Questa funzione permette di visualizzare per ciascun numero l'andamento dei ritardi.\n"
    "Per ogni numero abbiamo lo storico completo e sappiamo ogni quante estrazioni il numero è uscito. Possiamo "
    "quindi: visualizzare tutti gli intervalli dei ritardi di ciascun numero dall'inizio ad oggi; conoscere il ritardo "
    "attuale; conoscere il ritardo massimo; avere una media dei ritardi; pronosticare un punto di rottura per il "
    "prossimo ritardo.";

const char* const kBreakPointNote =
    "Il punto di rottura è una media ottenuta escludendo tutti i valori inferiori alla media dei ritardi.\n"
    "Se il ritardo attuale è superiore al punto di rottura la probabilità che il numero esca è molto alta.";

}  // namespace

wStatsAndamentoRitardi::wStatsAndamentoRitardi(DbSQLite& db, QWidget* parent)
    : StatsWindow(QStringLiteral("Andamento dei ritardi per numero"), kSize, QStringLiteral("/andamento-ritardi/"),
                  parent),
      m_db(db)
{
    // PlaceFrame has to run before oNum_Open, which reads the colour of cmdClose, created here.
    PlaceFrame({20, 20, 578, 40}, {20, 70, 898, 80}, QString::fromUtf8(kDescription), {828, 10, 100, 32},
               {20, 648, 200, 32});

    oNum = new Numbers55light(this);
    oNum->setObjectName(QStringLiteral("oNum"));
    oNum->setGeometry(20, 155, 352, 212);
    oNum->ColorBack = QColor(QRgb(0xFFFFFE));
    oNum->ColorText = QColor(QRgb(0x333333));
    oNum->ColorTextSel = QColor(QRgb(0xFFFFFE));
    oNum->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    oNum->ColorTextDisable = QColor(QRgb(0xFFFFFE));
    oNum->ColorBorder = QColor(QRgb(0x64C2DC));
    oNum->ColorBorderSel = QColor(QRgb(0x64C2DC));
    oNum->ColorBorderDisable = QColor(QRgb(0x64C2DC));
    oNum->TextFont = QStringLiteral("Open Sans");
    oNum->TextSize = 13;
    // The board's second signal value is dropped; only the clicked number is passed on.
    connect(oNum, &Numbers55light::Action, this, [this](qint64 number, qint64) { oNum_Action(number); });

    picRis = AddCanvas(QStringLiteral("picRis"), {20, 432, 898, 204}, [this](QPainter& g) { picRis_Paint(g); });
    // The last argument colours each box's border, caption background and value text; the chart's
    // level lines later reuse ColorEtichettaBack, so a box and its line share a colour.
    oMedio = addBox(QStringLiteral("oMedio"), QStringLiteral("Ritardo Medio"), {566, 155, 170, 100}, 0xFDC301);
    oMassimo = addBox(QStringLiteral("oMassimo"), QStringLiteral("Ritardo Massimo"), {384, 155, 170, 100}, 0xCC66FE);
    oAttuale = addBox(QStringLiteral("oAttuale"), QStringLiteral("Ritardo Attuale"), {384, 267, 170, 100}, 0x74B243);
    oNumUscite = addBox(QStringLiteral("oNumUscite"), QStringLiteral("Numero Uscite"), {748, 155, 170, 100}, 0x333333);
    oPronostico = addBox(QStringLiteral("oPronostico"), QStringLiteral("Punto di Rottura"), {566, 267, 170, 100}, 0xFC6665);
    lblDescr1 = AddLabel(QStringLiteral("lblDescr1"), QString::fromUtf8(kBreakPointNote), {20, 375, 898, 40}, 14);

    // No values are read here: the boxes show the "0" set by addBox and m_ritardi stays empty
    // until the first click on the board.
    oNum_Open();
    SetColoriApertura();
}

BoxNumber* wStatsAndamentoRitardi::addBox(const QString& name, const QString& caption, const QRect& place, QRgb colour)
{
    auto* box = new BoxNumber(this);
    box->setObjectName(name);
    box->setGeometry(place);
    box->Etichetta = caption;
    box->Valore = QStringLiteral("0");
    box->TextSizeValore = 66;
    box->TextBoldValore = true;
    box->TextSizeEtichetta = 20;
    box->TextBoldEtichetta = false;
    box->Arco = 8;
    box->ColorValoreBack = QColor(QRgb(0xFFFFFE));
    box->ColorEtichettaText = QColor(QRgb(0xFFFFFE));
    box->ColorBorder = QColor(colour);
    box->ColorEtichettaBack = QColor(colour);
    box->ColorValoreText = QColor(colour);
    return box;
}

// Every number is picked in the blue of "Chiudi".
void wStatsAndamentoRitardi::oNum_Open()
{
    for (qint64 i = 1; i <= 55; ++i)
        oNum->ColorBackNumeri[i] = cmdClose->ColorBack;
}

// The click has toggled the number: every other one is freed, so at most one stays picked.
void wStatsAndamentoRitardi::oNum_Action(qint64 number)
{
    // Example: with 7 picked, a click on 12 toggles 12 on and this loop frees 7; a second click on
    // 12 toggles it off, leaving no pick, and the boxes are filled for number 0.
    for (qint64 i = 1; i <= 55; ++i) {
        if (i != number)
            oNum->Numeri[i] = NumberBoard::kFree;
    }
    RiDisegnaGrafico();
}

qint64 wStatsAndamentoRitardi::numeroSelezionato() const
{
    qint64 n = 0;
    // Keeps the last match, so the highest picked number wins; after oNum_Action at most one can
    // match.
    for (qint64 i = 1; i <= 55; ++i) {
        if (oNum->Numeri[i] == NumberBoard::kSelected)
            n = i;
    }
    return n;
}

void wStatsAndamentoRitardi::RiDisegnaGrafico()
{
    const qint64 n = numeroSelezionato();
    const DelayHistory::RitardiNumero valori = DelayHistory::Valori(m_db, n);
    // Each box is paired with its field, so one loop writes and repaints all five.
    const std::pair<BoxNumber*, qint64> boxes[] = {
        {oMedio, valori.Medio},
        {oMassimo, valori.Massimo},
        {oNumUscite, valori.NumUscite},
        {oPronostico, valori.PuntoRottura},
        {oAttuale, valori.Attuale},
    };
    for (const auto& [box, value] : boxes) {
        box->Valore = QString::number(value);
        box->RefreshPaint();
    }
    // The delay list is read apart from the summary values; the chart paints only from this list.
    m_ritardi = DelayHistory::Ritardi(m_db, n);
    picRis->update();
}

void wStatsAndamentoRitardi::picRis_Paint(QPainter& g)
{
    const QSize size = picRis->size();
    const QFont font = TrendChartPainting::ChartFont(picRis->font());
    const TrendChartGeometry geometry = DelayHistory::Geometry(
        size.width(), size.height(), TrendChartPainting::TextWidth(font, QStringLiteral("Estrazioni")), m_ritardi.size());
    TrendChartPainting::PaintFrame(g, size, geometry, *this, font, QStringLiteral("Ritardo"),
                                   QStringLiteral("Estrazioni"));

    const int left = TrendChartGeometry::kMargin;
    for (const DelayHistory::GridLine& line : DelayHistory::Grid(geometry)) {
        // Each grid line starts 2 pixels left of the vertical axis, so it also marks the axis like
        // a tick.
        PixelShapes::Line(g, left - 2, line.y, geometry.AxisEnd().x(), line.y, ColorGrafLineeLight);
        const QString label = QString::number(line.value);
        g.setPen(ColorGrafTextAnno);
        // The label is right-aligned 3 pixels left of the axis, its baseline 3 pixels under the
        // line.
        g.drawText(QPointF(left - TrendChartPainting::TextWidth(font, label) - 3, line.y + 3), label);
    }

    // oNumUscite is left out: its count is shown in its box but not drawn on the delay scale.
    for (const BoxNumber* box : {oAttuale, oMedio, oPronostico, oMassimo}) {
        // The level comes back from the box's text through TruncatedValue, so each line stands
        // exactly at the value the box displays.
        TrendChartPainting::PaintLevel(g, geometry, geometry.ValueY(TruncatedValue(box->Valore)),
                                       box->ColorEtichettaBack);
    }

    // With no delays no line is drawn; otherwise Polyline starts at the origin, so the first delay
    // rises from the axes' corner, in the picked number's board colour, which oNum_Open set to the
    // blue of "Chiudi".
    if (!m_ritardi.isEmpty())
        TrendChartPainting::PaintLine(g, geometry.Polyline(m_ritardi), oNum->ColorBackNumeri[numeroSelezionato()]);
}
