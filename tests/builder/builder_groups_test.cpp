/*
 * Tests the group dialog wGruppiNumeri on its own and as opened from the builder page's group
 * buttons. WithDialog schedules its steps on a zero-delay timer before calling the show, because
 * the modal show does not return until the dialog closes. The steps find the dialog as the active
 * modal widget, act on it, and reject it if it is still open. Results are read after the show
 * returns: from the dialog's Nums, PresenzaMinima, PresenzaMassima and bDaSalvare, or from the
 * page's group lists and limits.
 */
#include "builder/cont_crea_sistema.h"
#include "builder/w_gruppi_numeri.h"
#include "builder_page.h"
#include "support/colour_contrast.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"
#include "ui/numbers55_light.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

// Runs the steps on the group dialog once it shows, then calls `show`, which returns when
// the dialog has closed.
void WithDialog(const std::function<void(wGruppiNumeri&)>& steps, const std::function<void()>& show)
{
    // `seen` shows that the timer found the dialog and ran the steps. Without it, a show that
    // never opened a modal dialog would pass.
    bool seen = false;
    // The zero-delay timer fires once the modal loop inside `show` is running, which is when
    // activeModalWidget returns the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<wGruppiNumeri*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        steps(*dialog);
        // Rejecting a dialog that the steps left open lets `show` return instead of waiting
        // forever.
        if (dialog->isVisible())
            dialog->reject();
    });
    show();
    EXPECT_TRUE(seen);
}

void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

TEST(wGruppiNumeriDialog, ShowsTheGroupAndKeepsItsFieldsWithin0To6)
{
    wGruppiNumeri dialog;
    // 9 is in both lists and opens disabled. A PresenzaMassima of 8 opens as 6, the top the fields
    // keep.
    dialog.Nums = {4, 9, 30};
    dialog.DisNums = {9, 50};
    dialog.PresenzaMinima = 2;
    dialog.PresenzaMassima = 8;
    WithDialog(
        [](wGruppiNumeri& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleziona i numeri"));
            EXPECT_EQ(d.size(), QSize(340, 430));
            EXPECT_EQ(d.txtMin->text(), QStringLiteral("2"));
            EXPECT_EQ(d.txtMax->text(), QStringLiteral("6"));
            EXPECT_EQ(d.oNum->Numeri[4], 1);
            EXPECT_EQ(d.oNum->Numeri[9], -1);  // in both lists: disabled
            EXPECT_EQ(d.oNum->Numeri[50], -1);
            const struct {
                const char* typed;
                const char* expected;
            } cases[] = {{"-3", "0"}, {"9", "6"}, {"12", "6"}, {"6", "6"}, {"ab", "ab"}, {"123", "6"}};
            for (const auto& c : cases) {
                Type(d.txtMin, QLatin1String(c.typed));
                EXPECT_EQ(d.txtMin->text(), QLatin1String(c.expected)) << c.typed;
            }
            d.oNum->SelezionaNumero(44);
            d.oNum->SelezionaNumero(2);
            // A minimum of 5 and a maximum of 2 are saved as typed, so the dialog does not order
            // the two bounds. Nums comes back sorted, with the selected 2 and 44 joining 4 and 30.
            // The disabled 9 is dropped.
            Type(d.txtMin, QStringLiteral("5"));
            Type(d.txtMax, QStringLiteral("2"));
            d.cmdSalva->Push();
        },
        [&] { dialog.ShowModalWithin(nullptr); });
    EXPECT_TRUE(dialog.bDaSalvare);
    EXPECT_EQ(dialog.Nums, (QList<qint64>{2, 4, 30, 44}));
    EXPECT_EQ(dialog.PresenzaMinima, 5);
    EXPECT_EQ(dialog.PresenzaMassima, 2);
}

TEST(wGruppiNumeriDialog, EveryNumberReadsOnItsCellWhateverItsState)
{
    wGruppiNumeri dialog;
    dialog.oNum->SelezionaNumero(1);
    dialog.oNum->DisabilitaNumero(2);
    // Draws the board into an image and finds cells by pixel. The cell width is the board width
    // less 2 pixels, split over 11 columns, and the height is split over 5 rows.
    const QImage board = dialog.oNum->grab().toImage();
    // Numbers 1 to 11 stand in the first row, one cell each.
    const int cw = (dialog.oNum->width() - 2) / 11;
    const int ch = (dialog.oNum->height() - 2) / 5;
    const struct {
        const char* state;
        int number;
        double least;
    } cases[] = {{"free", 3, 4.5}, {"selected", 1, 3.0}, {"disabled", 2, 1.5}};
    // The fill is read 3 pixels in from the cell's top-left corner. The label is the pixel inside
    // the cell's margins that differs most from it. Starting at 1 means a cell with no differing
    // pixel fails each state's least ratio.
    for (const auto& c : cases) {
        const int left = (c.number - 1) * cw;
        const QColor fill = board.pixelColor(left + 3, 3);
        // The label: the cell's pixel that stands out most from its fill.
        double label = 1;
        for (int x = left + 3; x < left + cw - 2; ++x)
            for (int y = 3; y < ch - 2; ++y)
                label = std::max(label, ColourContrast::Ratio(board.pixelColor(x, y), fill));
        EXPECT_GE(label, c.least) << c.state;
    }
}

TEST(wGruppiNumeriDialog, AzzeraFreesTheSelectionAndCancellingKeepsTheGroup)
{
    // Runs twice, closing with the Close button and then with Escape. Both ways must leave the
    // dialog's group untouched and bDaSalvare false.
    for (bool escape : {false, true}) {
        wGruppiNumeri dialog;
        dialog.Nums = {4, 9};
        dialog.DisNums = {20};
        dialog.PresenzaMinima = 1;
        dialog.PresenzaMassima = 3;
        WithDialog(
            [&](wGruppiNumeri& d) {
                // Azzera frees the selected numbers but keeps 20 disabled, and sets the fields
                // back to 0 and 1.
                d.cmdAzzera->Push();
                EXPECT_EQ(d.oNum->Numeri[4], 0);
                EXPECT_EQ(d.oNum->Numeri[20], -1);
                EXPECT_EQ(d.txtMin->text(), QStringLiteral("0"));
                EXPECT_EQ(d.txtMax->text(), QStringLiteral("1"));
                if (escape)
                    QTest::keyClick(&d, Qt::Key_Escape);
                else
                    d.cmdClose->Push();
                EXPECT_FALSE(d.isVisible());
            },
            [&] { dialog.ShowModalWithin(nullptr); });
        EXPECT_FALSE(dialog.bDaSalvare);
        EXPECT_EQ(dialog.Nums, (QList<qint64>{4, 9}));
        EXPECT_EQ(dialog.PresenzaMinima, 1);
        EXPECT_EQ(dialog.PresenzaMassima, 3);
    }
}

TEST(wGruppiNumeriDialog, SavingWithNothingSelectedGivesAnEmptyGroup)
{
    wGruppiNumeri dialog;
    WithDialog(
        [](wGruppiNumeri& d) {
            // ".5" has no leading digit and saves as 0. With nothing selected, Nums is empty and
            // the maximum keeps its 1.
            d.txtMin->setText(QStringLiteral(".5"));
            d.cmdSalva->Push();
        },
        [&] { dialog.ShowModalWithin(nullptr); });
    EXPECT_TRUE(dialog.bDaSalvare);
    EXPECT_TRUE(dialog.Nums.isEmpty());
    EXPECT_EQ(dialog.PresenzaMinima, 0);
    EXPECT_EQ(dialog.PresenzaMassima, 1);
}

TEST(BuilderGroups, EachButtonEditsOnlyItsOwnGroupAmongTheSelectedNumbers)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // The board has 3, 14, 25 and 36 selected and 40 disabled. Group 2 holds 14 and 50, and 50 is
    // not selected on the board.
    for (qint64 n : {3, 14, 25, 36})
        page.oNumeri->SelezionaNumero(n);
    page.oNumeri->DisabilitaNumero(40);
    page.GrpNums2 = {14, 50};
    page.GrpNum2Min = 1;
    page.GrpNum2Max = 2;
    page.chkGrpNum2->SetValue(true);
    ASSERT_TRUE(page.cmdGrpNum2->isEnabled());

    WithDialog(
        [&](wGruppiNumeri& d) {
            EXPECT_EQ(d.lblTitolo->text(), QStringLiteral("Seleziona i numeri per il 2° Gruppo"));
            EXPECT_EQ(d.parentWidget(), &opened.host.window);
            EXPECT_EQ(d.txtMin->text(), QStringLiteral("1"));
            EXPECT_EQ(d.txtMax->text(), QStringLiteral("2"));
            EXPECT_EQ(d.oNum->Numeri[14], 1);
            // Every number not selected on the board is disabled, a group number among them.
            EXPECT_EQ(d.oNum->Numeri[50], -1);
            EXPECT_EQ(d.oNum->Numeri[40], -1);
            EXPECT_EQ(d.oNum->Numeri[1], -1);
            EXPECT_EQ(d.oNum->Numeri[36], 0);
            // Selecting 36 and saving a maximum of 4 replace GrpNums2 with 14 and 36. 50 was
            // disabled in the dialog and is dropped. The other groups keep their empty lists and
            // default limits.
            d.oNum->SelezionaNumero(36);
            d.txtMax->setText(QStringLiteral("4"));
            d.cmdSalva->Push();
        },
        [&] { page.cmdGrpNum2->Push(); });
    EXPECT_EQ(page.GrpNums2, (QList<qint64>{14, 36}));
    EXPECT_EQ(page.GrpNum2Min, 1);
    EXPECT_EQ(page.GrpNum2Max, 4);
    EXPECT_TRUE(page.GrpNums1.isEmpty());
    EXPECT_EQ(page.GrpNum1Max, 1);
    EXPECT_TRUE(page.GrpNums3.isEmpty());

    // Cancelling marks the page and changes nothing; unticking keeps the group.
    page.bSistemaDaRiElaborare = false;
    // Closing without saving still marks the page for a new run and leaves the group as it was.
    // Unticking clears bGrpNum2 and disables the button, but keeps the group and its limits.
    WithDialog([](wGruppiNumeri& d) { d.cmdClose->Push(); }, [&] { page.cmdGrpNum2->Push(); });
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(page.GrpNums2, (QList<qint64>{14, 36}));
    page.chkGrpNum2->SetValue(false);
    EXPECT_FALSE(page.bGrpNum2);
    EXPECT_FALSE(page.cmdGrpNum2->isEnabled());
    EXPECT_EQ(page.GrpNum2Max, 4);
}

TEST(BuilderGroups, WithNothingSelectedTheDialogShowsEveryNumberDisabled)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    page.chkGrpNum3->SetValue(true);
    WithDialog(
        [](wGruppiNumeri& d) {
            EXPECT_EQ(d.lblTitolo->text(), QStringLiteral("Seleziona i numeri per il 3° Gruppo"));
            // With nothing selected on the board, all 55 numbers open disabled. Saving still keeps
            // the typed minimum, which gives an empty group with a minimum of 2.
            for (qint64 n = 1; n <= 55; ++n)
                EXPECT_EQ(d.oNum->Numeri[n], -1) << n;
            d.txtMin->setText(QStringLiteral("2"));
            d.cmdSalva->Push();
        },
        [&] { page.cmdGrpNum3->Push(); });
    EXPECT_TRUE(page.GrpNums3.isEmpty());
    EXPECT_EQ(page.GrpNum3Min, 2);
}
