// The number and delay trend windows: their controls, the picks, the values they read and
// the charts they paint.
#include "common/web_site.h"
#include "stats/w_stats_andamento_numeri.h"
#include "stats/w_stats_andamento_ritardi.h"
#include "chart_archives.h"
#include "support/colour_contrast.h"
#include "support/recording_url_opener.h"
#include "support/widget_events.h"
#include "ui/box_number.h"
#include "ui/cust_button.h"
#include "ui/numbers55_light.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using WidgetEvents::Pixel;

// The centre of the board cell of number n.
QPointF cellCentre(const Numbers55light& board, qint64 n)
{
    const int cw = (board.width() - 2) / 11;
    const int ch = (board.height() - 2) / 5;
    return QPointF(((n - 1) % 11) * cw + cw / 2.0, ((n - 1) / 11) * ch + ch / 2.0);
}

QList<qint64> picked(const Numbers55light& board)
{
    QList<qint64> numbers;
    for (qint64 n = 1; n <= 55; ++n) {
        if (board.Numeri[n] == NumberBoard::kSelected)
            numbers.append(n);
    }
    return numbers;
}

QImage chart(QWidget* canvas) { return canvas->grab().toImage(); }

void expectFixedSize(const QWidget& window, const QSize& size)
{
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
}

void expectOpeningColours(const ColoriGrafico& colori)
{
    EXPECT_EQ(colori.ColorGrafBack, QColor(QRgb(0xFFFFFE)));
    for (const QColor& colour :
         {colori.ColorGrafBorder, colori.ColorGrafTextAnno, colori.ColorGrafLinee, colori.ColorGrafLineeLight})
        EXPECT_EQ(colour, QColor(QRgb(0x333333)));
}

// Escape and "Chiudi" close the window; "Guida" opens its help page and leaves it open.
template <typename Window>
void expectHelpAndClosing(DbSQLite& db, const QString& helpPath)
{
    RecordingUrlOpener browser;
    for (const bool escape : {true, false}) {
        Window window(db);
        window.show();
        window.cmdGuida->Push();
        EXPECT_TRUE(window.isVisible());
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            WidgetEvents::Click(window.cmdClose, QPointF(5, 5));
        EXPECT_FALSE(window.isVisible()) << escape;
    }
    EXPECT_EQ(browser.addresses, (QStringList{WebSite::Address(helpPath), WebSite::Address(helpPath)}));
}

// Draws of this year: 7 and 8 in January, 7 on three days of March, 9 in June, 7 in
// December; 7 once in June of last year.
struct NumberTrend : ::testing::Test {
    StatsArchive archive;
    const int year = QDate::currentDate().year();
    void SetUp() override
    {
        archive.AddDraw(QDate(year - 1, 6, 1), QStringLiteral("20:00:00"), {7, 20, 30, 40, 50});
        archive.AddDraw(QDate(year, 1, 5), QStringLiteral("20:00:00"), {7, 8, 30, 40, 50});
        for (int day : {2, 3, 4})
            archive.AddDraw(QDate(year, 3, day), QStringLiteral("20:00:00"), {7, 21, 31, 41, 51});
        archive.AddDraw(QDate(year, 6, 1), QStringLiteral("20:00:00"), {9, 22, 32, 42, 52});
        archive.AddDraw(QDate(year, 12, 1), QStringLiteral("20:00:00"), {7, 23, 33, 43, 53});
    }
};

TEST_F(NumberTrend, OpensOnTheCurrentYearWithNoNumberPicked)
{
    wStatsAndamentoNumeri window(archive.db());
    expectFixedSize(window, QSize(960, 480));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Andamento dei numeri nel tempo"));
    EXPECT_EQ(window.cboAnno->count(), year - 2017);
    EXPECT_EQ(window.cboAnno->currentIndex(), 0);
    EXPECT_EQ(window.cboAnno->currentText(), QString::number(year));
    EXPECT_EQ(window.cboAnno->itemText(window.cboAnno->count() - 1), QStringLiteral("2018"));
    EXPECT_TRUE(picked(*window.oNum).isEmpty());
    EXPECT_EQ(window.Conteggi()[7][3], 3);
    expectOpeningColours(window);
    // Each number's line and picked cell show on the chart's white and behind the white number.
    for (qint64 n = 1; n <= 55; ++n) {
        EXPECT_GE(ColourContrast::Ratio(window.oNum->ColorBackNumeri[n], window.ColorGrafBack), 3.0) << n;
        EXPECT_GE(ColourContrast::Ratio(window.oNum->ColorBackNumeri[n], window.oNum->ColorTextSel), 3.0) << n;
    }
}

TEST_F(NumberTrend, PicksAndYearChooseWhatIsCharted)
{
    wStatsAndamentoNumeri window(archive.db());
    window.show();
    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 7));
    EXPECT_EQ(picked(*window.oNum), QList<qint64>{7});
    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 7));
    EXPECT_TRUE(picked(*window.oNum).isEmpty());

    window.cmdSelTutti->Push();
    EXPECT_EQ(picked(*window.oNum).size(), 55);
    window.cmdAzzera->Push();
    EXPECT_TRUE(picked(*window.oNum).isEmpty());

    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 7));
    const std::array<qint64, 13> thisYear{0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(window.Conteggi()[7], thisYear);
    // Another year: the picks stay, the counts are that year's.
    window.cboAnno->setCurrentIndex(1);
    EXPECT_EQ(window.Anno(), year - 1);
    EXPECT_EQ(picked(*window.oNum), QList<qint64>{7});
    const std::array<qint64, 13> lastYear{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(window.Conteggi()[7], lastYear);
    EXPECT_EQ(window.Conteggi()[8], (std::array<qint64, 13>{}));
}

TEST_F(NumberTrend, ChartDrawsEachPickedNumberInItsBoardColour)
{
    wStatsAndamentoNumeri window(archive.db());
    window.show();
    // 9 came out once, in June: flat on the month axis up to May.
    window.oNum->ColorBackNumeri[9] = QColor(QRgb(0xE01020));
    const TrendChartGeometry g = MonthlyAppearances::Geometry(
        524, 230, TrendChartPainting::TextWidth(TrendChartPainting::ChartFont(window.picRis->font()), QStringLiteral("Mesi")));
    const int axis = g.Origin().y();
    const int between = (g.ColumnX(2) + g.ColumnX(3)) / 2;
    const int gridRow = g.UnitFromTopY(6);

    QImage image = chart(window.picRis);
    EXPECT_EQ(Pixel(image, 0, 0), 0x333333u);
    EXPECT_EQ(Pixel(image, between, gridRow + 3), 0xFFFFFEu);
    EXPECT_EQ(Pixel(image, between, gridRow), 0x333333u);
    EXPECT_EQ(Pixel(image, g.ColumnX(4), gridRow + 3), 0x333333u);
    EXPECT_EQ(Pixel(image, between, axis), 0x333333u);
    EXPECT_EQ(Pixel(image, between, axis - 1), 0xFFFFFEu);

    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 9));
    image = chart(window.picRis);
    EXPECT_EQ(Pixel(image, between, axis), 0xE01020u);
    EXPECT_EQ(Pixel(image, between, axis - 1), 0xE01020u);
    EXPECT_EQ(Pixel(image, between, gridRow + 3), 0xFFFFFEu);

    // A year in which it never came out draws it flat all along.
    window.cboAnno->setCurrentIndex(2);
    image = chart(window.picRis);
    EXPECT_EQ(Pixel(image, (g.ColumnX(6) + g.ColumnX(7)) / 2, axis), 0xE01020u);
}

TEST_F(NumberTrend, HelpAndClosing)
{
    expectHelpAndClosing<wStatsAndamentoNumeri>(archive.db(), QStringLiteral("/andamento-numeri/"));
}

struct DelayTrend : ::testing::Test {
    StatsArchive archive;
    void SetUp() override { ChartArchives::AddDelayHistories(archive); }
};

QStringList boxValues(const wStatsAndamentoRitardi& window)
{
    return {window.oMassimo->Valore, window.oMedio->Valore, window.oNumUscite->Valore, window.oAttuale->Valore,
            window.oPronostico->Valore};
}

TEST_F(DelayTrend, OpensWithNoNumberAndEveryBoxAtZero)
{
    wStatsAndamentoRitardi window(archive.db());
    expectFixedSize(window, QSize(938, 700));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Andamento dei ritardi per numero"));
    EXPECT_TRUE(picked(*window.oNum).isEmpty());
    EXPECT_EQ(boxValues(window), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(window.picRis->geometry(), QRect(20, 432, 898, 204));
    EXPECT_EQ(window.cmdClose->geometry(), QRect(20, 648, 200, 32));
    for (qint64 n = 1; n <= 55; ++n)
        EXPECT_EQ(window.oNum->ColorBackNumeri[n], QColor(QRgb(0x0F7FFE))) << n;
    expectOpeningColours(window);
}

TEST_F(DelayTrend, OnePickAtATimeFillsTheFiveBoxes)
{
    wStatsAndamentoRitardi window(archive.db());
    window.show();
    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 17));
    EXPECT_EQ(picked(*window.oNum), QList<qint64>{17});
    EXPECT_EQ(boxValues(window), (QStringList{"0", "0", "0", "43", "0"}));

    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 40));
    EXPECT_EQ(picked(*window.oNum), QList<qint64>{40});
    EXPECT_EQ(boxValues(window), (QStringList{"2", "2", "1", "39", "2"}));

    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 7));
    EXPECT_EQ(picked(*window.oNum), QList<qint64>{7});
    EXPECT_EQ(boxValues(window), (QStringList{"21", "9", "4", "4", "15"}));
    EXPECT_EQ(window.Ritardi(), (QList<qint64>{2, 4, 9, 21}));

    // The picked number clicked again: no number, and an unknown current delay.
    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 7));
    EXPECT_TRUE(picked(*window.oNum).isEmpty());
    EXPECT_EQ(boxValues(window), (QStringList{"0", "0", "0", "-1", "0"}));
    EXPECT_TRUE(window.Ritardi().isEmpty());
}

TEST_F(DelayTrend, ChartDrawsTheHistoryOverTheBoxesLines)
{
    wStatsAndamentoRitardi window(archive.db());
    window.show();
    const QFont font = TrendChartPainting::ChartFont(window.picRis->font());
    const double titleWidth = TrendChartPainting::TextWidth(font, QStringLiteral("Estrazioni"));
    const int axis = DelayHistory::Geometry(898, 204, titleWidth, 0).Origin().y();
    const int plotEnd = DelayHistory::Geometry(898, 204, titleWidth, 0).AxisEnd().x();

    // Before a pick the four lines lie on the draw axis, the largest delay's on top.
    QImage image = chart(window.picRis);
    EXPECT_EQ(Pixel(image, 400, axis - 1), 0xCC66FEu);
    EXPECT_EQ(Pixel(image, 400, axis - 2), 0xFFFFFEu);
    EXPECT_EQ(Pixel(image, 0, 0), 0x333333u);

    // Number 3 was out in every draw: its history lies flat on the axis, over the lines,
    // and ends one step short of the axis's end.
    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 3));
    ASSERT_EQ(window.Ritardi().size(), 44);
    image = chart(window.picRis);
    EXPECT_EQ(Pixel(image, 400, axis - 1), 0x0F7FFEu);
    EXPECT_EQ(Pixel(image, plotEnd - 3, axis - 1), 0xCC66FEu);

    // Number 7: a line at each box's value in the box's colour, and the grid line of 140.
    WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, 7));
    const TrendChartGeometry g = DelayHistory::Geometry(898, 204, titleWidth, 4);
    image = chart(window.picRis);
    const int x = plotEnd - 20;
    struct Case {
        qint64 value;
        QRgb colour;
    };
    for (const Case c : {Case{21, 0xCC66FE}, Case{9, 0xFDC301}, Case{15, 0xFC6665}, Case{4, 0x74B243}}) {
        EXPECT_EQ(Pixel(image, x, g.ValueY(c.value) - 1), c.colour) << c.value;
        EXPECT_EQ(Pixel(image, x, g.ValueY(c.value)), c.colour) << c.value;
    }
    EXPECT_EQ(Pixel(image, x, DelayHistory::Grid(g).first().y), 0x333333u);
    EXPECT_EQ(Pixel(image, x, DelayHistory::Grid(g).first().y + 2), 0xFFFFFEu);
    // Its line runs from the third delay to the fourth and ends there.
    const int x3 = g.ColumnX(3);
    const int x4 = g.ColumnX(4);
    const int middle = (x3 + x4) / 2;
    const double y = g.ValueY(9) + (g.ValueY(21) - g.ValueY(9)) * (middle + 0.5 - x3) / (x4 - x3);
    EXPECT_EQ(Pixel(image, middle, static_cast<int>(std::floor(y))), 0x0F7FFEu);
    EXPECT_EQ(Pixel(image, x4 + 4, g.ValueY(21) - 1), 0xCC66FEu);
}

// Number 3 is drawn 1,001 times and 55 only in the first draw: a count of finished delays
// and a current delay of four digits, as in an archive of 20,000 draws. Each box shows its
// value and caption whole, nothing of them within its margins.
TEST(DelayTrendBoxes, FourDigitValuesStayInsideTheirBoxes)
{
    StatsArchive archive;
    QDate day(2020, 1, 1);
    archive.AddDraw(day, QStringLiteral("20:00:00"), {1, 2, 3, 4, 55});
    for (int draw = 1; draw <= 1000; ++draw)
        archive.AddDraw(day.addDays(draw), QStringLiteral("20:00:00"), {1, 2, 3, 4, 5 + draw % 50});
    wStatsAndamentoRitardi window(archive.db());
    window.show();

    for (const qint64 n : {3, 55}) {
        WidgetEvents::Click(window.oNum, cellCentre(*window.oNum, n));
        EXPECT_TRUE(boxValues(window).contains(QStringLiteral("1000"))) << n;
        for (BoxNumber* box : window.findChildren<BoxNumber*>()) {
            const qreal room = box->width() - 2 * BoxNumber::kMargineTesto;
            EXPECT_LE(QFontMetricsF(box->FontValore()).horizontalAdvance(box->Valore), room) << n;
            EXPECT_LE(QFontMetricsF(box->FontEtichetta()).horizontalAdvance(box->Etichetta), room) << n;
            const QImage image = box->grab().toImage();
            const int strip = box->height() / 4;
            for (int y = strip + 4; y < box->height() - 4; ++y) {
                for (const int x : {2, 4, box->width() - 5, box->width() - 3})
                    ASSERT_EQ(Pixel(image, x, y), 0xFFFFFEu) << n << " " << box->Valore.toStdString() << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(DelayTrend, HelpAndClosing)
{
    expectHelpAndClosing<wStatsAndamentoRitardi>(archive.db(), QStringLiteral("/andamento-ritardi/"));
}

}  // namespace
