/*
 * Tests the printing entry points of mStampa: slips, the test page, the A4 summary sheet, a
 * failing job and the confirmation asked before many slips. Each test builds a Printing fixture,
 * which installs FakePrintDialogs writing to a PDF in a temporary folder, makes its own widget the
 * dialogs' owner and clears the column list. A test must set mStampa::VirtualRidotte only after
 * the fixture exists, because the constructor resets it. Results are checked by rasterising the
 * PDF and testing whether pixels are dark at points that SlipGeometry or fixed sheet coordinates
 * give.
 */
#include "db/user_store.h"
#include "db/user_store_fixture.h"
#include "fake_print_dialogs.h"
#include "pdf_pages.h"
#include "printing/m_stampa.h"
#include "printing/print_job.h"
#include "printing/slip_geometry.h"
#include "support/fake_dialogs.h"
#include "support/temp_folder.h"
#include "ui/m_color.h"

#include <QFile>
#include <QPrinter>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Resolution for rasterising. Sheet points become pixels by multiplying by kDpi / 72.
constexpr int kDpi = 200;

QPageLayout slipLayout()
{
    // ExactMatch keeps the 99 × 220 mm custom size instead of letting QPageSize snap it to a
    // nearby standard paper.
    return QPageLayout(QPageSize(QSizeF(99, 220), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF());
}

// Builds one inclusive range of 1-based pages; pages(2, 3) selects the second and third page.
QPageRanges pages(int from, int to)
{
    QPageRanges range;
    range.addRange(from, to);
    return range;
}

// Column i gets the five consecutive numbers from 1 + i % 51, so every number stays in 1..55: i =
// 50 gives 51..55, and i = 51 starts again at 1..5.
QList<ClsColonna> columns(int count)
{
    QList<ClsColonna> colonne;
    for (int i = 0; i < count; ++i)
        colonne.append(ColonnaOrdinata(i + 1, {1 + i % 51, 2 + i % 51, 3 + i % 51, 4 + i % 51, 5 + i % 51}));
    return colonne;
}

QPageLayout a4Layout() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()); }

// A user database, a window that owns the dialogs and print dialogs that print to a PDF file.
struct Printing {
    // The dialogs are declared after folder because pdf() reads folder in this initialiser.
    // Members are destroyed in reverse, so the previous print dialogs come back before owner goes
    // away.
    explicit Printing(const QPageLayout& layout) : dialogs(pdf(), layout)
    {
        mStampa::wVirtualPrint = &owner;
        mStampa::VirtualRidotte = nullptr;
    }
    // Clears both globals so no print after the test sees a destroyed widget or column list.
    ~Printing()
    {
        mStampa::wVirtualPrint = nullptr;
        mStampa::VirtualRidotte = nullptr;
    }
    QString pdf() const { return folder.file(QStringLiteral("stampa.pdf")); }
    QList<QImage> pages() const { return RasterisePdf(pdf(), kDpi); }
    QStringList dialogsShown() const
    {
        QStringList shown;
        for (const FakePrintDialogs::Call& call : dialogs.calls)
            shown.append(call.dialog);
        return shown;
    }

    UserDatabase database;
    TempFolder folder;
    QWidget owner;
    FakePrintDialogs dialogs;
};

QPointF centre(const QRectF& rect) { return rect.center(); }

// Every numbered box of every panel of every page: dark exactly where the page's column has
// its number.
void expectSlips(const QList<QImage>& pages, const mStampa::SlipGeometry& slip, const QList<ClsColonna>& colonne,
                 const QList<qsizetype>& firsts)
{
    // Each page is one slip. firsts[s] is the index in colonne of the column shown in panel 1 of
    // page s.
    ASSERT_EQ(pages.size(), firsts.size());
    for (qsizetype s = 0; s < pages.size(); ++s) {
        for (int k = 1; k <= 5; ++k) {
            // Panel k shows column firsts[s] + k - 1. With 12 columns and firsts {0, 5, 10},
            // panels 3 to 5 of page 3 reach indexes 12 to 14, past the list, so none of their
            // boxes may be dark.
            const qsizetype index = firsts[s] + k - 1;
            QSet<qint64> marked;
            if (index < colonne.size()) {
                const ClsColonna& c = colonne[index];
                // Numbers outside 1..55, such as 0, 56 or -3, never match the loop below, so only
                // their in-range neighbours are expected dark.
                marked = {c.Num1, c.Num2, c.Num3, c.Num4, c.Num5};
            }
            for (qint64 n = 1; n <= 55; ++n)
                EXPECT_EQ(DarkAt(pages[s], centre(*slip.NumberBox(k, n)), kDpi), marked.contains(n))
                    << "page " << s + 1 << ", panel " << k << ", number " << n;
            EXPECT_FALSE(DarkAt(pages[s], centre(slip.Box(k, 1, 1)), kDpi)) << "a box of no number";
            EXPECT_FALSE(DarkAt(pages[s], centre(slip.Box(k, 0, 0)), kDpi)) << "no mark for a number outside 1..55";
            EXPECT_FALSE(DarkAt(pages[s], centre(slip.Extra(k)), kDpi)) << "the Extra box is never marked";
        }
    }
}

QList<ClsColonna> twelveColumns()
{
    // Twelve columns fill three slips of five panels. The fifth entry mixes the valid 1 and 7 with
    // 0, 56 and -3, which must leave no mark.
    const std::array<qint64, 5> numbers[] = {
        {1, 2, 3, 4, 5},      {6, 7, 8, 9, 10},     {11, 22, 33, 44, 55}, {3, 11, 25, 40, 55},
        {1, 0, 56, -3, 7},    {12, 13, 14, 15, 16}, {17, 28, 39, 50, 51}, {20, 30, 40, 50, 54},
        {21, 31, 41, 45, 46}, {5, 15, 25, 35, 45},  {2, 4, 6, 8, 10},     {49, 50, 51, 52, 53},
    };
    QList<ClsColonna> colonne;
    for (const auto& n : numbers) {
        ClsColonna c;
        c.ID = colonne.size() + 1;
        std::tie(c.Num1, c.Num2, c.Num3, c.Num4, c.Num5) = std::tuple(n[0], n[1], n[2], n[3], n[4]);
        colonne.append(c);
    }
    return colonne;
}

// Stores a saved system with count generated columns in the user database and returns the map that
// StampaProspettoSuA4 takes, keyed by the new record's ID.
QVariantMap savedSystem(int count)
{
    SS01_SISTEMI rec;
    rec.SS01_NOME = QStringLiteral("Prospetto");
    rec.SS01_NUMERI = QStringLiteral("1,2,3,4,5,6");
    qint64 key = 0;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(userDB::Insert_SS01_SS02(rec, columns(count), &key));
    QVariantMap sys;
    sys[QStringLiteral("SS01_ID")] = key;
    sys[QStringLiteral("SS01_DATA")] = QStringLiteral("2024-03-05");
    sys[QStringLiteral("SS01_NOME")] = rec.SS01_NOME;
    sys[QStringLiteral("SS01_NUMERI")] = rec.SS01_NUMERI;
    return sys;
}

}  // namespace

TEST(mStampaPrint, SlipsCarryFiveColumnsWithTheStoredCalibration)
{
    Printing printing(slipLayout());
    // Changes the stored calibration. stored repeats the same values with the seeded Extra
    // offsets, so the geometry below matches what the print reads from the store.
    printing.database.Exec(QStringLiteral("update IM01_IMP_STAMPANTE set IM01_OFFSET_LEFT = 6, IM01_ZOOMY = 0.98"));
    mStampa::Calibrazione stored;
    stored.OffsetLeft = 6;
    stored.ZoomY = 0.98;
    stored.ExtraX = 10.1;
    stored.ExtraY = 10.6;
    const QList<ClsColonna> colonne = twelveColumns();
    mStampa::VirtualRidotte = &colonne;
    // Starting at column 1 with all columns, 12 columns give three slips whose first columns are
    // indexes 0, 5 and 10.
    mStampa::StampaSchedine(1, true);

    EXPECT_EQ(printing.dialogsShown(), (QStringList{"PageSetup", "Print"}));
    for (const FakePrintDialogs::Call& call : printing.dialogs.calls)
        EXPECT_EQ(call.owner, &printing.owner);
    // In points: 99 × 220 mm is about 280.6 × 623.6, which toSize rounds to 281 × 624.
    const QSize sheet = slipLayout().fullRectPoints().size();
    // The fake print dialog writes Letter into the printer. A slip-sized PDF therefore shows the
    // print re-applies the page setup's layout after the print dialog.
    EXPECT_EQ(ReadPdfInfo(printing.pdf()).pageSize.toSize(), sheet) << "the page setup's paper, kept through the print dialog";
    expectSlips(printing.pages(), mStampa::SlipGeometry(stored, sheet.width(), sheet.height()), colonne, {0, 5, 10});
}

TEST(mStampaPrint, OneSlipFromAStartOrABlankSlipWithoutColumns)
{
    const QList<ClsColonna> colonne = twelveColumns();
    const QList<ClsColonna> none;
    const struct {
        const QList<ClsColonna>* list;
        qint64 start;
        bool all;
        QList<qsizetype> firsts;
    } cases[] = {
        {&colonne, 6, false, {5}},
        {&colonne, 1, false, {0}},
        {&colonne, 11, true, {10}},
        {&none, 1, true, {0}},
        {nullptr, 1, true, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Printing printing(slipLayout());
        mStampa::VirtualRidotte = c.list;
        mStampa::StampaSchedine(c.start, c.all);
        const QSize sheet = slipLayout().fullRectPoints().size();
        // Default calibration apart from the Extra offsets, which match the values the store is
        // seeded with.
        mStampa::Calibrazione seeded;
        seeded.ExtraX = 10.1;
        seeded.ExtraY = 10.6;
        expectSlips(printing.pages(), mStampa::SlipGeometry(seeded, sheet.width(), sheet.height()),
                    c.list ? *c.list : none, c.firsts);
    }
}

TEST(mStampaPrint, TheTestPageMarksEveryBoxAndEveryExtraBox)
{
    Printing printing(slipLayout());
    // The shipped 10.1 mm puts the Extra box beyond the right edge of a 99 mm sheet.
    printing.database.Exec(QStringLiteral("update IM01_IMP_STAMPANTE set IM01_EXTRA_X = 2"));
    // Without an owner, both dialogs of the test page must be shown with a null owner.
    mStampa::wVirtualPrint = nullptr;
    mStampa::AvviaTestDiStampa();
    ASSERT_EQ(printing.dialogs.calls.size(), 2);
    EXPECT_EQ(printing.dialogs.calls[0].owner, nullptr);
    EXPECT_EQ(printing.dialogs.calls[1].owner, nullptr) << "no print of the saved systems has set an owner yet";

    const QList<QImage> pages = printing.pages();
    ASSERT_EQ(pages.size(), 1);
    const QSize sheet = slipLayout().fullRectPoints().size();
    // Built from the stored settings, so it uses ExtraX = 2 as written above.
    const mStampa::SlipGeometry slip(mStampa::Impostazioni(), sheet.width(), sheet.height());
    EXPECT_DOUBLE_EQ(mStampa::Impostazioni().ExtraX, 2) << "loaded from the store";
    for (int k = 1; k <= 5; ++k) {
        for (int r = 1; r <= 6; ++r) {
            for (int c = 1; c <= 10; ++c) {
                EXPECT_TRUE(DarkAt(pages[0], centre(slip.Box(k, c, r)), kDpi)) << k << " " << c << " " << r;
                // Midpoint between box c and box c + 1 on the same row. Light there means the
                // boxes are drawn apart, not as one solid bar.
                const QPointF gap((slip.Box(k, c, r).right() + slip.Box(k, c + 1, r).left()) / 2, centre(slip.Box(k, c, r)).y());
                EXPECT_FALSE(DarkAt(pages[0], gap, kDpi)) << k << " " << c << " " << r;
            }
        }
        EXPECT_TRUE(DarkAt(pages[0], centre(slip.Extra(k)), kDpi)) << k;
        const QRectF panel = slip.Panel(k);
        // Points on the left edge and the bottom edge of the panel must be dark, which checks the
        // panel outline.
        EXPECT_TRUE(DarkAt(pages[0], QPointF(panel.left(), panel.center().y()), kDpi)) << "outline of panel " << k;
        EXPECT_TRUE(DarkAt(pages[0], QPointF(panel.center().x(), panel.bottom()), kDpi)) << "outline of panel " << k;
    }
}

TEST(mStampaPrint, CancellingADialogPrintsNothing)
{
    const QList<ClsColonna> colonne = twelveColumns();
    // The three print entry points, each run with the page setup refused, and then with it
    // accepted and the print refused.
    const std::function<void()> prints[] = {
        [] { mStampa::StampaSchedine(1, true); },
        [] { mStampa::AvviaTestDiStampa(); },
        [] { mStampa::StampaProspettoSuA4(QVariantMap{{QStringLiteral("SS01_ID"), 1}}, mColor::WindowBackground()); },
    };
    for (const auto& print : prints) {
        for (const bool pageSetup : {false, true}) {
            Printing printing(slipLayout());
            mStampa::VirtualRidotte = &colonne;
            printing.dialogs.acceptPageSetup = pageSetup;
            printing.dialogs.acceptPrint = false;
            print();
            // Refusing the page setup ends the print before the print dialog is shown. In neither
            // case may a PDF be written.
            EXPECT_EQ(printing.dialogsShown(), pageSetup ? QStringList({"PageSetup", "Print"}) : QStringList{"PageSetup"});
            EXPECT_FALSE(QFile::exists(printing.pdf()));
        }
    }
}

TEST(mStampaPrint, EveryPrintStartsFromADefaultPageSetup)
{
    Printing printing(slipLayout());
    // The layout a fresh high-resolution printer starts with.
    const QPageLayout defaults = QPrinter(QPrinter::HighResolution).pageLayout();
    mStampa::StampaSchedine(1, true);
    mStampa::StampaSchedine(1, true);
    ASSERT_EQ(printing.dialogs.calls.size(), 4);
    // calls[2] is the second print's page setup. It must offer the defaults, not the slip layout
    // accepted in the first print, so no layout carries over between prints.
    EXPECT_TRUE(printing.dialogs.calls[2].offered.isEquivalentTo(defaults));
    EXPECT_FALSE(printing.dialogs.calls[2].offered.isEquivalentTo(slipLayout()));
}

TEST(mStampaPrint, SummarySheetPagesRepeatTheHeaderAndCarryEveryColumn)
{
    // On A4 without margins a band holds 36 rows and a page 6 bands.
    const struct {
        int columns;
        int pages;
    } cases[] = {{0, 1}, {216, 1}, {217, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        Printing printing(a4Layout());
        const QVariantMap sys = savedSystem(c.columns);
        mStampa::StampaProspettoSuA4(sys, mColor::WindowBackground());
        for (const FakePrintDialogs::Call& call : printing.dialogs.calls)
            EXPECT_EQ(call.owner, &printing.owner);
        const QList<QImage> pages = printing.pages();
        ASSERT_EQ(pages.size(), c.pages);
        for (const QImage& page : pages) {
            // (5, 5) points is about (14, 14) pixels at 200 dpi. The header band there must be
            // near 0x7A 0xB1 0xC7.
            const QColor band = page.pixelColor((QPointF(5, 5) * kDpi / 72).toPoint());
            EXPECT_NEAR(band.red(), 0x7A, 8);
            EXPECT_NEAR(band.green(), 0xB1, 8);
            EXPECT_NEAR(band.blue(), 0xC7, 8);
            // 595 points is the A4 width, so x = 595 - 194 + 19 = 420 lies in the logo area. The
            // 0xF0F0F0 mask ignores small colour differences.
            const QColor logo = page.pixelColor((QPointF(595 - 194 + 19, 21) * kDpi / 72).toPoint());
            EXPECT_NE(logo.rgb() & 0xF0F0F0, band.rgb() & 0xF0F0F0) << "the logo stands on the band";
            // The first row's box, from x 10 to 90 and y 119 to 135, with its cell borders.
            EXPECT_EQ(DarkAt(page, QPointF(10, 127), kDpi), c.columns > 0);
            // x 26 falls on a border between cells, and (50, 119) on the box's top edge. Both are
            // drawn only when there are rows.
            EXPECT_EQ(DarkAt(page, QPointF(26, 127), kDpi), c.columns > 0);
            EXPECT_EQ(DarkAt(page, QPointF(50, 119), kDpi), c.columns > 0);
        }
        if (c.columns == 216) {
            // With 216 columns every one of the 6 × 36 rows is filled, including the bottom row of
            // the sixth band.
            EXPECT_TRUE(DarkAt(pages[0], QPointF(490, 835), kDpi)) << "the last row of the sixth band";
        }
        if (c.columns == 217) {
            // (106, 127) is where the second band's first row starts. On page 2 only one row
            // exists, so that spot stays light.
            EXPECT_FALSE(DarkAt(pages[1], QPointF(106, 127), kDpi)) << "page 2 holds one row";
        }
    }
}

TEST(mStampaPrint, OnlyTheSlipsOfThePrintDialogsRangeArePrinted)
{
    // Seven columns make two slips, firsts 0 and 5.
    const QList<ClsColonna> colonne = twelveColumns().mid(0, 7);
    const struct {
        QPageRanges range;
        QList<qsizetype> firsts;
    } cases[] = {
        {QPageRanges(), {0, 5}},
        {pages(2, 2), {5}},
        {pages(1, 1), {0}},
        {pages(1, 9), {0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.toString().toStdString());
        Printing printing(slipLayout());
        FakeDialogs messages;
        printing.dialogs.pages = c.range;
        mStampa::VirtualRidotte = &colonne;
        mStampa::StampaSchedine(1, true);
        const QSize sheet = slipLayout().fullRectPoints().size();
        mStampa::Calibrazione seeded;
        seeded.ExtraX = 10.1;
        seeded.ExtraY = 10.6;
        expectSlips(printing.pages(), mStampa::SlipGeometry(seeded, sheet.width(), sheet.height()), colonne, c.firsts);
        // A range that selects at least one slip prints without any message box.
        EXPECT_TRUE(messages.calls.isEmpty());
    }
}

TEST(mStampaPrint, TheSummarySheetPrintsThePagesOfTheRange)
{
    // 217 columns fill page 1 and put one row on page 2.
    const struct {
        QPageRanges range;
        bool secondBand;
    } cases[] = {{pages(1, 1), true}, {pages(2, 2), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.toString().toStdString());
        Printing printing(a4Layout());
        printing.dialogs.pages = c.range;
        mStampa::StampaProspettoSuA4(savedSystem(217), mColor::WindowBackground());
        const QList<QImage> pages = printing.pages();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(DarkAt(pages[0], QPointF(10, 127), kDpi)) << "the first row";
        EXPECT_EQ(DarkAt(pages[0], QPointF(106, 127), kDpi), c.secondBand);
    }
}

TEST(mStampaPrint, APrintThatPrintsNothingSaysWhy)
{
    const QList<ClsColonna> colonne = twelveColumns().mid(0, 7);
    const struct {
        std::function<void()> print;
        QPageRanges range;
        bool writable;
        const char* message;
    } cases[] = {
        {[] { mStampa::StampaSchedine(1, true); }, pages(3, 4), true, "Nessuna pagina da stampare"},
        {[] { mStampa::AvviaTestDiStampa(); }, pages(2, 2), true, "Nessuna pagina da stampare"},
        {[] { mStampa::StampaProspettoSuA4(savedSystem(0), mColor::WindowBackground()); }, pages(2, 5), true,
         "Nessuna pagina da stampare"},
        {[] { mStampa::StampaSchedine(1, true); }, QPageRanges(), false, "Stampa non riuscita"},
        {[] { mStampa::AvviaTestDiStampa(); }, QPageRanges(), false, "Stampa non riuscita"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Printing printing(slipLayout());
        // The "manca" subfolder is never created, so the PDF cannot be opened and the job must
        // fail, naming that file.
        const QString pdf = c.writable ? printing.pdf() : printing.folder.file(QStringLiteral("manca/stampa.pdf"));
        // Installed over the fixture's dialogs, so these answer. Being declared later, they are
        // removed first and restore the fixture's.
        FakePrintDialogs dialogs(pdf, slipLayout());
        dialogs.pages = c.range;
        FakeDialogs messages;
        mStampa::VirtualRidotte = &colonne;
        c.print();
        EXPECT_FALSE(QFile::exists(pdf));
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].message, QString::fromUtf8(c.message));
        if (!c.writable) {
            EXPECT_TRUE(messages.calls[0].explanation.contains(QStringLiteral("manca"))) << "names the file";
        }
    }
}

TEST(mStampaPrint, AJobWhoseDrawingFailedSaysWhyInsteadOfSucceeding)
{
    TempFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("prospetto.pdf")));
    FakeDialogs messages;
    // The job is driven directly: page 1 is accepted, then the drawing reports a failure.
    mStampa::LavoroDiStampa lavoro(printer, QStringLiteral("Prospetto"));
    ASSERT_TRUE(lavoro.Pagina(1));
    lavoro.Fallita(QStringLiteral("Le colonne non si sono potute leggere."));
    // After Fallita, Concluso reports the job as done.
    EXPECT_TRUE(lavoro.Concluso());
    // Termina shows exactly one message, with the failure text as its explanation.
    lavoro.Termina();
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].message, QStringLiteral("Stampa non riuscita"));
    EXPECT_EQ(messages.calls[0].explanation, QStringLiteral("Le colonne non si sono potute leggere."));
}

TEST(mStampaPrint, HundredsOfSlipsAreAskedForFirst)
{
    const struct {
        qint64 slips;
        bool answer;
        bool asked;
        bool goesOn;
    } cases[] = {
        {1, false, false, true}, {300, false, false, true}, {301, false, true, false}, {301, true, true, true},
        {695753, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slips);
        FakeDialogs messages(c.answer);
        EXPECT_EQ(mStampa::ConfermaSchedine(c.slips), c.goesOn);
        ASSERT_EQ(messages.calls.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(messages.calls[0].yesNo);
        }
    }
    FakeDialogs messages;
    mStampa::ConfermaSchedine(695753);
    // The count in the question is written with a dot between thousands.
    EXPECT_EQ(messages.calls.value(0).message, QStringLiteral("Stampare 695.753 schedine?"));

    // The slips counted are those of the print dialog's range.
    const QList<ClsColonna> colonne = columns(1501);
    for (const QPageRanges& range : {QPageRanges(), pages(2, 3)}) {
        SCOPED_TRACE(range.toString().toStdString());
        Printing printing(slipLayout());
        printing.dialogs.pages = range;
        // Answers no, so the unranged print must ask once, be refused and leave a PDF with no
        // pages. The ranged print asks nothing and prints 2 pages.
        FakeDialogs no(false);
        mStampa::VirtualRidotte = &colonne;
        mStampa::StampaSchedine(1, true);
        EXPECT_EQ(no.calls.size(), range.isEmpty() ? 1 : 0);
        EXPECT_EQ(ReadPdfInfo(printing.pdf()).pages, range.isEmpty() ? 0 : 2);
    }
}
