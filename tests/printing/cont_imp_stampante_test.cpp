/*
 * Tests the printer calibration page, contImpStampante. The page has a full layout and a compact
 * one that it switches to at a height of 680 pixels or less. Other tests cover captions, colours
 * and tab order, loading the stored calibration with each field's decimals, and saving with
 * per-field refusals. The rest cover failed writes, reset, the test print, and the guide drawn on
 * the slip picture for the focused field. The Page helper opens and shows the page at its design
 * size and sends focus events straight to the fields.
 */
#include "db/user_store.h"
#include "db/user_store_fixture.h"
#include "fake_print_dialogs.h"
#include "printing/cont_imp_stampante.h"
#include "printing/m_stampa.h"
#include "support/fake_dialogs.h"
#include "support/page_layout.h"
#include "support/temp_folder.h"
#include "support/widget_events.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/rectangle_shape.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The page as the main window shows it: opened and shown, so that it sees its resizes at once.
struct Page {
    Page()
    {
        page.OpenPage();
        page.resize(PageContainer::kDesignSize);
        page.show();
    }
    // Maps a control's origin to page coordinates, so nested controls compare with rectangles
    // measured from the page's corner.
    QRect onPage(const QWidget* control) const { return QRect(control->mapTo(&page, QPoint(0, 0)), control->size()); }
    QStringList texts() const
    {
        QStringList shown;
        for (const QLineEdit* field : page.Campi())
            shown.append(field->text());
        return shown;
    }
    void type(QLineEdit* field, const QString& text) { field->setText(text); }
    // The focus-in event is sent straight to the field, so the page reacts to it even when the
    // page's window is not active.
    void focus(QLineEdit* field)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &event);
    }

    contImpStampante page;
};

// The 19 shipped field texts, in Campi() order, each with its field's decimals. Zooms show four,
// offsets, slip, marker and extra fields show two, and column fields show one.
const QStringList kShipped = {"1.0111", "1.0011", "1.60", "1.30", "99.00", "220.00", "75.0", "22.5", "10.0", "30.0",
                              "24.5", "2.90", "1.70", "1.40", "1.60", "4.95", "3.50", "10.10", "10.60"};

}  // namespace

TEST(contImpStampante, FullAndCompactLayouts)
{
    Page p;
    const contImpStampante& page = p.page;
    const struct {
        const QWidget* control;
        QRect full;
        QRect compact;
    } places[] = {
        {page.rct(0), {5, 25, 690, 130}, {5, 25, 690, 125}},
        {page.rct(1), {5, 165, 690, 70}, {5, 155, 690, 65}},
        {page.rct(2), {5, 245, 690, 190}, {5, 225, 690, 185}},
        {page.rct(3), {5, 445, 690, 190}, {5, 415, 690, 185}},
        {page.cmdSalvaImpStampa, {5, 650, 225, 30}, {1019, 485, 210, 30}},
        {page.cmdStampaDiProva, {242, 650, 220, 30}, {1019, 525, 210, 30}},
        {page.cmdResetDefault, {474, 650, 220, 30}, {1019, 565, 210, 30}},
        {page.txtZoomX, {15, 53, 250, 28}, {15, 53, 250, 28}},
        {page.txtSchedAlt, {275, 193, 250, 28}, {275, 183, 250, 28}},
        {page.txtColDistY, {15, 395, 250, 28}, {15, 375, 250, 28}},
        {page.txtExtraIniY, {450, 595, 230, 28}, {450, 565, 230, 28}},
        {page.lbl(20), {450, 567, 230, 28}, {450, 537, 230, 28}},
        {page.lbl(0), {5, 0, 400, 20}, {5, 0, 400, 20}},
        {page.cnvSchedina, {707, 20, 300, 616}, {707, 20, 300, 616}},
    };
    // Checks every listed control against one column of the table, naming the control and the
    // layout on a mismatch.
    const auto expectLayout = [&](bool compact) {
        for (const auto& place : places)
            EXPECT_EQ(p.onPage(place.control), compact ? place.compact : place.full)
                << qPrintable(place.control->objectName()) << (compact ? " compact" : " full");
    };
    expectLayout(false);
    // A height of 680 gives the compact layout and 681 gives the full one. Going back and forth
    // twice shows that the switch works both ways, each time.
    for (int round = 0; round < 2; ++round) {
        p.page.resize(1260, 680);
        expectLayout(true);
        p.page.resize(1260, 681);
        expectLayout(false);
    }
    // The width moves nothing but the help text's right edge.
    p.page.resize(1500, 719);
    expectLayout(false);
    // At a width of 1500, the help text ends at 1480, which leaves 20 pixels to the page's right
    // edge.
    EXPECT_EQ(p.page.lbl(1)->geometry(), QRect(1019, 20, 461, 411));
}

TEST(contImpStampante, CaptionsColoursAndTabOrder)
{
    Page p;
    EXPECT_EQ(p.page.BackgroundColor(), mColor::WindowBackground());
    EXPECT_EQ(p.page.lbl(0)->palette().color(QPalette::WindowText), mColor::WindowBackText());
    EXPECT_EQ(p.page.lbl(1)->palette().color(QPalette::WindowText), mColor::WindowBackText());
    // Captions 2 to 20, inside the boxes, use the top-bar text colour. Captions 0 and 1 sit on the
    // window background.
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(p.page.lbl(i)->palette().color(QPalette::WindowText), mColor::WindowTopBarText()) << i;
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(p.page.rct(b)->FillColor(), mColor::WindowTopBarBack());
        EXPECT_EQ(p.page.rct(b)->BorderColor(), mColor::WindowBorder());
    }
    EXPECT_EQ(p.page.lbl(2)->text(), QStringLiteral("Zoom in larghezza (%)"));
    EXPECT_EQ(p.page.lbl(20)->text(), QStringLiteral("Extra - Dist. vert. da ini. colonna"));
    EXPECT_TRUE(p.page.lbl(1)->text().startsWith(QStringLiteral("Creare un nuovo formato di stampa")));
    EXPECT_TRUE(p.page.lbl(1)->text().contains(QStringLiteral("- Margine in basso: 0 mm")));
    EXPECT_EQ(p.page.cmdStampaDiProva->Caption(), QStringLiteral("Prova di stampa schedina"));

    // The 19 fields in the order Tab visits them, which is also the Campi() order used by texts().
    const QStringList order = {"txtZoomX",    "txtZoomY",    "txtOffsetX",   "txtOffsetY",   "txtSchedLarg",
                               "txtSchedAlt", "txtColLarg",  "txtColAlt",    "txtColIniX",   "txtColIniY",
                               "txtColDistY", "txtMarcLarg", "txtMarcAlt",   "txtMarcIniX",  "txtMarcIniY",
                               "txtMarcDistX", "txtMarcDistY", "txtExtraIniX", "txtExtraIniY"};
    QStringList visited;
    QWidget* w = p.page.txtZoomX;
    // Walks the focus chain from txtZoomX and keeps only line edits until the chain comes back
    // round. The cap of 40 ends a chain that never returns.
    do {
        if (qobject_cast<QLineEdit*>(w))
            visited.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != p.page.txtZoomX && visited.size() < 40);
    EXPECT_EQ(visited, order);
    EXPECT_EQ(p.page.cnvSchedina->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(p.page.lbl(5)->focusPolicy(), Qt::NoFocus);
    // A new page shows "0" in every field until LoadSettings is called.
    EXPECT_EQ(p.texts(), QStringList(19, QStringLiteral("0"))) << "nothing is loaded before the tab asks";
}

TEST(contImpStampante, LoadShowsTheStoredValuesWithTheirDecimals)
{
    UserDatabase database;
    Page p;
    p.page.LoadSettings();
    EXPECT_EQ(p.texts(), kShipped);

    // Stored values that need rounding: a zoom of 1.5 shows four decimals, and 1234567.25 in a
    // one-decimal field shows 1234567.3.
    database.Exec(QStringLiteral("update IM01_IMP_STAMPANTE set IM01_SCHED_LARGHEZZA = 99.26, IM01_EXTRA_X = -1.05, "
                                 "IM01_ZOOMX = 1.5, IM01_COL_ALTEZZA = 1234567.25"));
    // Focusing the marker height sets guide 9, which the reload must leave alone.
    p.focus(p.page.txtMarcAlt);
    p.page.LoadSettings();
    EXPECT_EQ(p.page.txtSchedLarg->text(), QStringLiteral("99.26"));
    EXPECT_EQ(p.page.txtExtraIniX->text(), QStringLiteral("-1.05"));
    EXPECT_EQ(p.page.txtZoomX->text(), QStringLiteral("1.5000"));
    EXPECT_EQ(p.page.txtColAlt->text(), QStringLiteral("1234567.3"));
    EXPECT_EQ(p.page.iCurrfocus, 9) << "loading leaves the guide as it was";

    // Without a calibration row the fields show the default values, which a save writes back.
    database.Exec(QStringLiteral("delete from IM01_IMP_STAMPANTE"));
    p.page.LoadSettings();
    EXPECT_EQ(p.texts(), kShipped);
    p.page.cmdSalvaImpStampa->Push();
    EXPECT_EQ(database.Count(QStringLiteral("IM01_IMP_STAMPANTE")), 1);
    p.page.LoadSettings();
    EXPECT_EQ(p.texts(), kShipped);
}

TEST(contImpStampante, SaveStoresNumbersAndRefusesWhatCannotPrint)
{
    const struct {
        QLineEdit* contImpStampante::*field;
        const char* typed;
        const char* column;
        std::optional<double> stored;  // none: refused, the stored value stays
        const char* shown;             // at the next load, or at once after a refusal
        const char* caption;           // of a refused field, as the message names it
        qint64 guide;                  // of a refused field, shown as it gets the focus back
        // A second field refused with the first, later in the order the save checks them: the
        // message names it too, and it shows its stored value again, but the focus stays first.
        QLineEdit* contImpStampante::*alsoRefused = nullptr;
        const char* alsoTyped = nullptr;
        const char* alsoShown = nullptr;
        const char* alsoCaption = nullptr;
    } cases[] = {
        {&contImpStampante::txtSchedLarg, "99.26", "IM01_SCHED_LARGHEZZA", 99.26, "99.26", nullptr, -1},
        {&contImpStampante::txtOffsetX, "1,5", "IM01_OFFSET_LEFT", 1.5, "1.50", nullptr, -1},
        {&contImpStampante::txtOffsetY, "-2", "IM01_OFFSET_TOP", -2, "-2.00", nullptr, -1},
        {&contImpStampante::txtZoomX, "1.012345", "IM01_ZOOMX", 1.0123, "1.0123", nullptr, -1},
        {&contImpStampante::txtColAlt, "22.46", "IM01_COL_ALTEZZA", 22.5, "22.5", nullptr, -1},
        {&contImpStampante::txtExtraIniY, " 0 ", "IM01_EXTRA_Y", 0, "0.00", nullptr, -1},
        {&contImpStampante::txtZoomY, "abc", "IM01_ZOOMY", std::nullopt, "1.0011", "Zoom in altezza (%)", 0},
        {&contImpStampante::txtZoomX, "0", "IM01_ZOOMX", std::nullopt, "1.0111", "Zoom in larghezza (%)", 0},
        {&contImpStampante::txtSchedAlt, "-220", "IM01_SCHED_ALTEZZA", std::nullopt, "220.00", "Altezza schedina (mm)", 2},
        {&contImpStampante::txtColLarg, "0.04", "IM01_COL_LARGHEZZA", std::nullopt, "75.0", "Larghezza colonna (mm)", 3},
        {&contImpStampante::txtMarcLarg, "2.5 mm", "IM01_MARC_LARGHEZZA", std::nullopt, "2.90",
         "Larghezza marcatore (mm)", 8},
        {&contImpStampante::txtMarcAlt, "", "IM01_MARC_ALTEZZA", std::nullopt, "1.70", "Altezza marcatore (mm)", 9},
        {&contImpStampante::txtMarcDistX, "1e5", "IM01_MARC_DIST_X", std::nullopt, "4.95",
         "Distanza marcatori orizzontale", 11},
        {&contImpStampante::txtColLarg, "-1", "IM01_COL_LARGHEZZA", std::nullopt, "75.0", "Larghezza colonna (mm)", 3,
         &contImpStampante::txtMarcDistX, "x", "4.95", "Distanza marcatori orizzontale"},
    };
    // Accepted inputs: a comma as the decimal point ("1,5" gives 1.5), a negative offset, padding
    // around 0, and extra decimals rounded to the field's own ("22.46" gives 22.5). Refused
    // inputs: words, units, an exponent, empty text, zero or a negative zoom, a negative slip
    // height, and 0.04 as a column width.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        UserDatabase database;
        FakeDialogs messages;
        Page p;
        p.page.LoadSettings();
        // The query reads the one column that the case's field is stored in.
        const QString stored = QStringLiteral("select ") + QLatin1String(c.column) + QStringLiteral(" from IM01_IMP_STAMPANTE");
        const double before = database.Scalar(stored).toDouble();
        // Another field's edit goes with the save, or stays unsaved in its field.
        p.type(p.page.txtColIniY, QStringLiteral("31"));
        if (c.alsoRefused)
            p.type(p.page.*c.alsoRefused, QString::fromUtf8(c.alsoTyped));
        p.type(p.page.*c.field, QString::fromUtf8(c.typed));
        // Focus is moved away first, so the later checks show that the refusal hands focus back to
        // the refused field.
        p.focus(p.page.txtColIniY);
        // The message that names a refused field holds the activation when it has just closed:
        // the field gets the focus back in a window that is not active.
        QWidget message;
        message.show();
        QApplication::setActiveWindow(&message);
        ASSERT_FALSE(p.page.isActiveWindow());
        p.page.cmdSalvaImpStampa->Push();
        const double colIniY = database.Scalar(QStringLiteral("select IM01_COL_INI_Y from IM01_IMP_STAMPANTE")).toDouble();
        if (c.stored) {
            EXPECT_DOUBLE_EQ(database.Scalar(stored).toDouble(), *c.stored);
            EXPECT_DOUBLE_EQ(colIniY, 31);
            EXPECT_TRUE(messages.calls.isEmpty());
            EXPECT_EQ((p.page.*c.field)->text(), QString::fromUtf8(c.typed)) << "the field keeps what was typed";
            // Reloading makes the final check compare the stored value as the page formats it.
            p.page.LoadSettings();
        } else {
            EXPECT_DOUBLE_EQ(database.Scalar(stored).toDouble(), before);
            EXPECT_DOUBLE_EQ(colIniY, 30) << "nothing is stored";
            ASSERT_EQ(messages.calls.size(), 1);
            EXPECT_EQ(messages.calls[0].message, QStringLiteral("Impostazioni non salvate"));
            EXPECT_TRUE(messages.calls[0].explanation.startsWith(QString::fromUtf8(c.caption) + QStringLiteral(": ")))
                << qPrintable(messages.calls[0].explanation);
            if (c.alsoRefused) {
                EXPECT_TRUE(messages.calls[0].explanation.contains(QLatin1Char('\n') + QString::fromUtf8(c.alsoCaption)
                                                                   + QStringLiteral(": ")))
                    << qPrintable(messages.calls[0].explanation);
                // The second refused field goes back to its stored value, even though focus goes
                // to the first.
                EXPECT_EQ((p.page.*c.alsoRefused)->text(), QString::fromUtf8(c.alsoShown));
            }
            EXPECT_EQ(p.page.txtColIniY->text(), QStringLiteral("31")) << "the other edits stay in their fields";
            // The refused field has the focus back, and the slip shows its guide, not the one of
            // the field that had the focus before.
            EXPECT_EQ(p.page.focusWidget(), p.page.*c.field);
            EXPECT_EQ(p.page.iCurrfocus, c.guide);
        }
        // The text shown: after a good save and reload, the stored value formatted; after a
        // refusal, the stored value put back.
        EXPECT_EQ((p.page.*c.field)->text(), QString::fromUtf8(c.shown));
    }
}

TEST(contImpStampante, AFailedWriteIsSaidAndThePageShowsWhatIsStored)
{
    // Both buttons are tried. The test print saves first, so the same failure must stop it before
    // any print dialog opens.
    for (const bool testPrint : {false, true}) {
        for (const ScritturaImpossibile& scrittura : kScrittureImpossibili) {
            SCOPED_TRACE(std::string(testPrint ? "test print, " : "save, ") + scrittura.nome);
            UserDatabase database;
            (database.*scrittura.forza)();
            TempFolder folder;
            FakePrintDialogs dialogs(folder.file(QStringLiteral("prova.pdf")), QPageLayout());
            FakeDialogs messages;
            Page p;
            p.page.LoadSettings();
            p.type(p.page.txtOffsetX, QStringLiteral("3.25"));
            (testPrint ? p.page.cmdStampaDiProva : p.page.cmdSalvaImpStampa)->Push();

            // 1.6 is the shipped left offset, so the typed 3.25 was not written.
            EXPECT_DOUBLE_EQ(database.Scalar(QStringLiteral("select IM01_OFFSET_LEFT from IM01_IMP_STAMPANTE")).toDouble(), 1.6);
            EXPECT_EQ(p.texts(), kShipped) << "the page shows what is stored";
            ASSERT_EQ(messages.calls.size(), 1);
            EXPECT_EQ(messages.calls[0].message, QStringLiteral("Salvataggio non riuscito"));
            EXPECT_TRUE(messages.calls[0].explanation.contains(QString::fromUtf8(scrittura.motivo)))
                << qPrintable(messages.calls[0].explanation);
            EXPECT_TRUE(dialogs.calls.isEmpty()) << "no test page with values that were not saved";
        }
    }
}

TEST(contImpStampante, ResetShowsTheDefaultsAndStoresNothing)
{
    UserDatabase database;
    database.Exec(QStringLiteral("update IM01_IMP_STAMPANTE set IM01_ZOOMX = 2, IM01_EXTRA_X = 0"));
    Page p;
    p.page.LoadSettings();
    // Reset shows the shipped values only in the fields. The database keeps 2, which a reload
    // shows as "2.0000", and 0 as "0.00".
    p.page.cmdResetDefault->Push();
    EXPECT_EQ(p.texts(), kShipped);
    EXPECT_DOUBLE_EQ(database.Scalar(QStringLiteral("select IM01_ZOOMX from IM01_IMP_STAMPANTE")).toDouble(), 2);
    p.page.LoadSettings();
    EXPECT_EQ(p.page.txtZoomX->text(), QStringLiteral("2.0000"));
    EXPECT_EQ(p.page.txtExtraIniX->text(), QStringLiteral("0.00"));
}

TEST(contImpStampante, TheTestPrintSavesFirstEvenWhenItIsCancelled)
{
    UserDatabase database;
    TempFolder folder;
    FakePrintDialogs dialogs(folder.file(QStringLiteral("prova.pdf")), QPageLayout());
    // The print dialog is cancelled, yet the save before it must already have happened.
    dialogs.acceptPrint = false;
    QWidget owner;
    // The owner is a local widget, so the pointer is cleared after the push and no later test sees
    // it.
    mStampa::wVirtualPrint = &owner;
    Page p;
    p.page.LoadSettings();
    p.page.cmdResetDefault->Push();
    // The reset comes first, so the only difference from the shipped values is the typed offset of
    // 3.25.
    p.type(p.page.txtOffsetX, QStringLiteral("3.25"));
    p.page.cmdStampaDiProva->Push();
    mStampa::wVirtualPrint = nullptr;

    EXPECT_DOUBLE_EQ(database.Scalar(QStringLiteral("select IM01_OFFSET_LEFT from IM01_IMP_STAMPANTE")).toDouble(), 3.25);
    EXPECT_DOUBLE_EQ(mStampa::Impostazioni().OffsetLeft, 3.25) << "the test page loaded what was saved";
    // Two dialog calls are expected: the first with no owner, the second owned by the widget set
    // above. Because the print was cancelled, no PDF file is written.
    ASSERT_EQ(dialogs.calls.size(), 2);
    EXPECT_EQ(dialogs.calls[0].owner, nullptr);
    EXPECT_EQ(dialogs.calls[1].owner, &owner);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("prova.pdf"))));
}

TEST(contImpStampante, TheFocusedFieldChoosesTheGuideOnTheSlip)
{
    Page p;
    // The guide code for each field, in Campi() order. Both zooms share 0. Marker X, marker Y and
    // extra X share 10. Marker vertical distance and extra Y share 12. Offsets X and Y have 13 and
    // 14.
    const QList<qint64> codes = {0, 0, 13, 14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 10, 12};
    // No guide is chosen until a field gets the focus.
    EXPECT_EQ(p.page.iCurrfocus, -1);
    EXPECT_EQ(WidgetEvents::Pixel(WidgetEvents::Render(p.page.cnvSchedina), 150, 540), 0xFFF6ECu) << "the slip's paper";
    for (int i = 0; i < 19; ++i) {
        p.focus(p.page.Campi()[static_cast<size_t>(i)]);
        EXPECT_EQ(p.page.iCurrfocus, codes[i]) << i;
    }

    // Black where a guide is drawn, the slip picture elsewhere; the pen lies right of and below its points.
    const auto black = [&](int x, int y) {
        return WidgetEvents::Pixel(WidgetEvents::Render(p.page.cnvSchedina), x, y) == 0x000000;
    };
    const struct {
        QLineEdit* contImpStampante::*field;
        QList<QPoint> drawn;
        QList<QPoint> clear;
    } guides[] = {
        {&contImpStampante::txtZoomY, {{150, 308}, {2, 2}, {296, 612}, {20, 2}}, {{150, 30}}},
        {&contImpStampante::txtSchedLarg, {{150, 32}, {2, 27}}, {{150, 308}}},
        {&contImpStampante::txtMarcIniX, {{28, 85}, {30, 87}}, {{32, 89}, {150, 308}}},
        {&contImpStampante::txtExtraIniX, {{28, 85}}, {{150, 308}}},
        {&contImpStampante::txtMarcDistY, {{34, 96}, {34, 138}}, {{28, 85}}},
        {&contImpStampante::txtMarcDistX, {{41, 90}, {238, 90}}, {{34, 96}}},
        {&contImpStampante::txtColDistY, {{21, 120}, {256, 120}}, {{41, 90}}},
        {&contImpStampante::txtOffsetX, {{2, 300}}, {{150, 2}}},
        {&contImpStampante::txtOffsetY, {{150, 2}}, {{2, 300}}},
    };
    for (const auto& g : guides) {
        // Focusing the field chooses its guide; the picture is checked at points where the guide
        // must be drawn and at points where it must not.
        p.focus(p.page.*g.field);
        for (const QPoint& at : g.drawn)
            EXPECT_TRUE(black(at.x(), at.y())) << qPrintable((p.page.*g.field)->objectName()) << " " << at.x() << "," << at.y();
        for (const QPoint& at : g.clear)
            EXPECT_FALSE(black(at.x(), at.y())) << qPrintable((p.page.*g.field)->objectName()) << " " << at.x() << "," << at.y();
    }

    // Typing, loading, resetting and resizing leave the guide as it is; a code of no guide draws nothing.
    p.page.txtMarcDistX->setText(QStringLiteral("7"));
    p.page.ResetDefaultSettings();
    p.page.resize(1260, 600);
    EXPECT_EQ(p.page.iCurrfocus, 14);
    EXPECT_TRUE(black(150, 2));
    // Codes with no guide (-1, 15 and 1000) draw neither the top-edge guide nor the mid-slip one.
    for (const qint64 code : {-1, 15, 1000}) {
        p.page.iCurrfocus = code;
        EXPECT_FALSE(black(150, 2)) << code;
        EXPECT_FALSE(black(150, 308)) << code;
    }
}

TEST(contImpStampante, TextsFitTheirRoomsDownToTheSmallestWindow)
{
    Page p;
    // A wrapped text is measured with word wrap within the room's width. A one-line caption is
    // measured by its width alone, with its height taken as 0.
    const auto fits = [](const QFont& font, const QString& text, const QSize& room, bool wrapped) {
        const QSizeF needed = wrapped ? QFontMetricsF(font).boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text).size()
                                      : QSizeF(QFontMetricsF(font).horizontalAdvance(text), 0);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // From the page at the main window's least size up; taller than 680 pixels, the full layout.
    const QSize least = PageLayout::LeastPageSize();
    // Sizes run from the least page size up to the full height, covering both the compact and full
    // layouts at several widths.
    for (const QSize size : {least, QSize(least.width(), 719), QSize(1180, 640), QSize(1260, 719), QSize(1260, 600)}) {
        SCOPED_TRACE(PageLayout::Where(size));
        p.page.resize(size);
        const QRect page(QPoint(0, 0), size);
        const QRect canvas = p.onPage(p.page.cnvSchedina);
        for (const CustButton* button : {p.page.cmdSalvaImpStampa, p.page.cmdStampaDiProva, p.page.cmdResetDefault}) {
            EXPECT_TRUE(page.contains(p.onPage(button))) << qPrintable(button->Caption());
            EXPECT_FALSE(canvas.intersects(p.onPage(button))) << qPrintable(button->Caption());
            // Each button's caption must fit within its own room at the button's text size.
            EXPECT_LE(button->CaptionWidth(button->TextSize), button->CaptionRoom()) << qPrintable(button->Caption());
        }
        const QLabel* help = p.page.lbl(1);
        EXPECT_TRUE(page.contains(help->geometry()));
        EXPECT_FALSE(canvas.intersects(help->geometry()));
        EXPECT_TRUE(fits(help->font(), help->text(), help->size(), true));
        // The picture starts no further left than the right edge of the last box.
        EXPECT_LE(p.onPage(p.page.rct(3)).right(), canvas.left()) << "the picture keeps clear of the boxes";
        // Every caption except the wrapped help text must fit on one line.
        for (int i = 0; i <= 20; ++i) {
            if (i != 1) {
                EXPECT_TRUE(fits(p.page.lbl(i)->font(), p.page.lbl(i)->text(), p.page.lbl(i)->size(), false)) << i;
            }
        }
    }

    // On a narrow page the picture is smaller and its guides follow it.
    p.page.resize(least);
    // On the narrowest page the picture is under 300 pixels wide, and its height keeps the 300 to
    // 616 shape to within 3 pixels.
    const QSize canvas = p.page.cnvSchedina->size();
    EXPECT_LT(canvas.width(), 300);
    EXPECT_NEAR(canvas.height() * 300.0 / canvas.width(), 616, 3) << "the picture keeps its shape";
    p.focus(p.page.txtOffsetX);
    const QImage drawn = WidgetEvents::Render(p.page.cnvSchedina);
    // The X offset guide runs along the left edge at half height, while the Y offset's top-edge
    // guide is absent.
    EXPECT_EQ(WidgetEvents::Pixel(drawn, 1, canvas.height() / 2), 0x000000u) << "the left-edge guide";
    EXPECT_NE(WidgetEvents::Pixel(drawn, canvas.width() / 2, 1), 0x000000u) << "no top-edge guide";
}
