/*
 * Drives the builder page's condition panel and checks the field values, enabled states and flags
 * that result. It acts as a user would, by typing and ticking, and as code does, through
 * ScriviTesto and ImpostaDistanza. Each test builds its own OpenedBuilderPage, so no state passes
 * from one test to the next. Many checks rest on bSistemaDaRiElaborare: a test clears it, acts,
 * then expects it set, or reads its Changes() counter before and after to show that a handler ran
 * even when nothing changed. The panel is read back through IsCondizionato and
 * CondizioniElaborazione, the copy of the conditions that a run uses.
 */
#include "builder/builder_result_grid.h"
#include "builder/cont_crea_sistema.h"
#include "builder_page.h"
#include "support/widget_events.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QTableView>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Types over the field's whole text, as the user would.
void Type(QLineEdit* field, const QString& text)
{
    // Selecting everything first makes the typed keys replace the field's text instead of adding
    // to it. An empty text needs the Delete key, because keyClicks with no characters sends no key
    // and the old text would stay.
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

}  // namespace

TEST(BuilderConditions, TypedValuesAreHeldWithinTheirFieldsLimits)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Each case ticks its own box first, because a field is enabled only while its box is ticked.
    // The text is checked after the field's handler has run on it. "-5" becomes "0". "1200" in the
    // sum maximum becomes "120", since the field takes three characters. "7" in a decade becomes
    // "5", and "56" or "99" in a fixed number becomes "55". Texts without a number, such as "abc",
    // or with a decimal point, such as "9.9", stay as typed.
    const struct {
        contCheckBox* box;
        QLineEdit* field;
        const char* typed;
        const char* expected;
    } cases[] = {
        {page.chkSomme, page.txtSommaMin, "-5", "0"},         {page.chkSomme, page.txtSommaMax, "1200", "120"},
        {page.chkSomme, page.txtSommaMax, "999", "999"},      {page.chkSomme, page.txtSommaMin, "abc", "abc"},
        {page.chkSomme, page.txtSommaMin, "9.9", "9.9"},      {page.chkGrp_23_33, page.txtGrp23_33_Max, "7", "5"},
        {page.chkGrp_23_33, page.txtGrp23_33_Min, "-1", "0"}, {page.chkGrp_23_33, page.txtGrp23_33_Max, "", ""},
        {page.chkGrp_45_55, page.txtGrp45_55_Max, "5", "5"},  {page.chkGrp_01_11, page.txtGrp01_11_Min, "0", "0"},
        {page.chkGemelli, page.txtGemelliMin, "9", "5"},      {page.chkGemelli, page.txtGemelliMax, "-2", "0"},
        {page.chkFissa1, page.txtFissa1, "56", "55"},         {page.chkFissa1, page.txtFissa1, "7", "7"},
        {page.chkFissa2, page.txtFissa2, "99", "55"},
    };
    for (const auto& c : cases) {
        c.box->SetValue(true);
        // The flag is cleared before every case, so the check below shows that this typing itself
        // set it.
        page.bSistemaDaRiElaborare = false;
        Type(c.field, QLatin1String(c.typed));
        EXPECT_EQ(c.field->text(), QLatin1String(c.expected)) << c.typed << " in " << qPrintable(c.field->objectName());
        EXPECT_TRUE(page.bSistemaDaRiElaborare) << qPrintable(c.field->objectName());
    }
    // Contradictory bounds stand.
    Type(page.txtSommaMin, QStringLiteral("300"));
    // The minimum keeps 300 after a maximum of 200 is typed: each field is clamped only to its own
    // range, never against the other bound.
    Type(page.txtSommaMax, QStringLiteral("200"));
    EXPECT_EQ(page.txtSommaMin->text(), QStringLiteral("300"));
}

TEST(BuilderConditions, WritesFromCodeAreClampedBeforeTheFieldCutsThem)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Unlike typing, ScriviTesto clamps the value before the text reaches the field. So "1200"
    // becomes "999", the top of the sum range, not the "120" that typing gives. Other out-of-range
    // values go to the nearest end: 17 in a decade becomes 5 and 120 in a fixed number becomes 55.
    // "abcd" is not a number and is only cut by the field's three-character limit.
    const struct {
        QLineEdit* field;
        const char* written;
        const char* expected;
    } cases[] = {
        {page.txtSommaMax, "1200", "999"}, {page.txtSommaMin, "-50", "0"},    {page.txtSommaMin, "87", "87"},
        {page.txtGrp12_22_Max, "17", "5"}, {page.txtGemelliMin, "-9", "0"},   {page.txtFissa1, "120", "55"},
        {page.txtFissa2, "-30", "0"},      {page.txtSommaMin, "abcd", "abc"},
    };
    for (const auto& c : cases) {
        page.ScriviTesto(c.field, QLatin1String(c.written));
        EXPECT_EQ(c.field->text(), QLatin1String(c.expected))
            << c.written << " in " << qPrintable(c.field->objectName());
    }
    // A write of the text the field already holds still runs its handler.
    const quint64 changes = page.bSistemaDaRiElaborare.Changes();
    page.ScriviTesto(page.txtSommaMax, page.txtSommaMax->text());
    EXPECT_EQ(page.bSistemaDaRiElaborare.Changes(), changes + 1);
}

TEST(BuilderConditions, AFixedNumberOfZeroOrLessSwitchesItsConditionOff)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Ticking Fissa1 sets bUsaFissa1 and enables its field, which starts at "0".
    page.chkFissa1->SetValue(true);
    EXPECT_TRUE(page.bUsaFissa1);
    EXPECT_TRUE(page.txtFissa1->isEnabled());
    EXPECT_EQ(page.txtFissa1->text(), QStringLiteral("0"));

    // Leaving the field without a number unticks the box again.
    QFocusEvent focusOut(QEvent::FocusOut);
    // Sending FocusOut straight to the field runs its leave handler without moving real focus.
    // With only "0" in the field, the box is unticked, the flag is cleared and the field is
    // disabled.
    QApplication::sendEvent(page.txtFissa1, &focusOut);
    EXPECT_FALSE(page.chkFissa1->Value());
    EXPECT_FALSE(page.bUsaFissa1);
    EXPECT_FALSE(page.txtFissa1->isEnabled());

    // Each value is typed after a valid 7, so the box is still on when the value arrives. "0" and
    // "-3" clamp to zero and "ab" holds no number. All three leave "0" and switch the condition
    // off, unlike the sum fields, where "abc" stays.
    for (const char* typed : {"0", "-3", "ab"}) {
        page.chkFissa1->SetValue(true);
        Type(page.txtFissa1, QStringLiteral("7"));
        // ASSERT stops the test if the 7 itself had switched the box off, because the checks that
        // follow would then show nothing.
        ASSERT_TRUE(page.chkFissa1->Value());
        Type(page.txtFissa1, QLatin1String(typed));
        EXPECT_EQ(page.txtFissa1->text(), QStringLiteral("0")) << typed;
        EXPECT_FALSE(page.chkFissa1->Value()) << typed;
        EXPECT_FALSE(page.bUsaFissa1) << typed;
        EXPECT_FALSE(page.txtFissa1->isEnabled()) << typed;
    }

    // Deleting the last digit leaves "0" and switches the condition off.
    page.chkFissa1->SetValue(true);
    Type(page.txtFissa1, QStringLiteral("7"));
    // Backspace on "7" empties the field, and the handler puts "0" back and unticks the box.
    QTest::keyClick(page.txtFissa1, Qt::Key_Backspace);
    EXPECT_EQ(page.txtFissa1->text(), QStringLiteral("0"));
    EXPECT_FALSE(page.chkFissa1->Value());

    // A number above zero survives leaving the field: Fissa2 stays ticked and keeps "12".
    page.chkFissa2->SetValue(true);
    Type(page.txtFissa2, QStringLiteral("12"));
    QApplication::sendEvent(page.txtFissa2, &focusOut);
    EXPECT_TRUE(page.chkFissa2->Value());
    EXPECT_EQ(page.txtFissa2->text(), QStringLiteral("12"));
}

TEST(BuilderConditions, EachBoxEnablesItsOwnInputsAndKeepsTheirValues)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Each box is listed with the inputs that it alone controls. `every` gathers all of those
    // inputs, so each tick can be checked to enable its own inputs and leave every other box's
    // inputs disabled.
    const struct {
        contCheckBox* box;
        QList<QWidget*> inputs;
    } cases[] = {
        {page.chkSomme, {page.txtSommaMin, page.txtSommaMax}},
        {page.chkPariDispari,
         {page.chkPariDisp05, page.chkPariDisp14, page.chkPariDisp23, page.chkPariDisp32, page.chkPariDisp41,
          page.chkPariDisp50}},
        {page.chkDistanzaMin, {page.sldDistanzaMin}},
        {page.chkDistanzaMax, {page.sldDistanzaMax}},
        {page.chkGrp_01_11, {page.txtGrp01_11_Min, page.txtGrp01_11_Max}},
        {page.chkGrp_12_22, {page.txtGrp12_22_Min, page.txtGrp12_22_Max}},
        {page.chkGrp_23_33, {page.txtGrp23_33_Min, page.txtGrp23_33_Max}},
        {page.chkGrp_34_44, {page.txtGrp34_44_Min, page.txtGrp34_44_Max}},
        {page.chkGrp_45_55, {page.txtGrp45_55_Min, page.txtGrp45_55_Max}},
        {page.chkGemelli, {page.txtGemelliMin, page.txtGemelliMax}},
        {page.chkFissa1, {page.txtFissa1}},
        {page.chkFissa2, {page.txtFissa2}},
        {page.chkGrpNum1, {page.cmdGrpNum1}},
        {page.chkGrpNum2, {page.cmdGrpNum2}},
        {page.chkGrpNum3, {page.cmdGrpNum3}},
    };
    QList<QWidget*> every;
    for (const auto& c : cases)
        every += c.inputs;
    // Boxes are ticked one at a time and unticked before the next one. At each tick, exactly that
    // box's inputs should be enabled among all those gathered.
    for (const auto& c : cases) {
        const QString name = c.box->objectName();
        page.bSistemaDaRiElaborare = false;
        c.box->SetValue(true);
        EXPECT_TRUE(page.bSistemaDaRiElaborare) << qPrintable(name);
        for (QWidget* input : every)
            EXPECT_EQ(input->isEnabled(), c.inputs.contains(input))
                << qPrintable(name) << " " << qPrintable(input->objectName());
        c.box->SetValue(false);
        for (QWidget* input : c.inputs)
            EXPECT_FALSE(input->isEnabled()) << qPrintable(name);
    }
    // Unticked, the splits keep their ticks; the flags follow their boxes.
    EXPECT_TRUE(page.chkPariDisp23->Value());
    EXPECT_FALSE(page.chkPariDisp05->Value());
    // The b flags copy their boxes: bGemelli and bGrpNum2 go true, and bGrpNum1 stays false
    // because its box was left unticked.
    page.chkGemelli->SetValue(true);
    page.chkGrpNum2->SetValue(true);
    EXPECT_TRUE(page.bGemelli);
    EXPECT_TRUE(page.bGrpNum2);
    EXPECT_FALSE(page.bGrpNum1);
}

TEST(BuilderConditions, TheSlidersWriteTheirCaptionsAndTheExample)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // A value set on the slider rewrites the box's caption and the example. The example lists five
    // numbers from 1, each the gap apart: a gap of 7 gives 1, 8, 15, 22, 29.
    page.sldDistanzaMin->setValue(7);
    EXPECT_TRUE(page.chkDistanzaMin->Caption().endsWith(QStringLiteral(": 7")));
    EXPECT_EQ(page.lblDistanzaEsemp->text(), QStringLiteral("Esempio ( 1 - 8 - 15 - 22 - 29 )"));
    // The gap is 16, the top of the least-gap slider, so the example becomes 1, 17, 33, 49, 65.
    page.ImpostaDistanza(page.sldDistanzaMin, 16);
    EXPECT_EQ(page.lblDistanzaEsemp->text(), QStringLiteral("Esempio ( 1 - 17 - 33 - 49 - 65 )"));
    // 16 is also the bottom of the max-gap slider, so it is taken as given.
    page.ImpostaDistanza(page.sldDistanzaMax, 16);
    EXPECT_EQ(page.sldDistanzaMax->value(), 16);
    page.ImpostaDistanza(page.sldDistanzaMax, 45);
    EXPECT_EQ(page.chkDistanzaMax->Caption(),
              QStringLiteral("Estrai solo le sestine con una Distanza Massima tra i numeri di: 45"));
    // Setting the largest gap to 45 leaves the example on 16: the example follows only the
    // least-gap slider.
    EXPECT_EQ(page.lblDistanzaEsemp->text(), QStringLiteral("Esempio ( 1 - 17 - 33 - 49 - 65 )"));
    // Out of range values stop at the slider's end; a write of the same value runs the handler.
    page.ImpostaDistanza(page.sldDistanzaMax, 120);
    // 120 stops at 84, the max-gap slider's top. Writing 84 again still counts one change.
    EXPECT_EQ(page.sldDistanzaMax->value(), 84);
    const quint64 changes = page.bSistemaDaRiElaborare.Changes();
    page.ImpostaDistanza(page.sldDistanzaMax, 84);
    EXPECT_EQ(page.bSistemaDaRiElaborare.Changes(), changes + 1);
}

TEST(BuilderConditions, APressOnTheExampleTogglesTheLeastGap)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // A press on the example label flips chkDistanzaMin, and its slider is enabled or disabled
    // with it. The second press at the same point undoes the first.
    WidgetEvents::Press(page.lblDistanzaEsemp, QPointF(5, 5));
    EXPECT_TRUE(page.chkDistanzaMin->Value());
    EXPECT_TRUE(page.sldDistanzaMin->isEnabled());
    WidgetEvents::Press(page.lblDistanzaEsemp, QPointF(5, 5));
    EXPECT_FALSE(page.chkDistanzaMin->Value());
    EXPECT_FALSE(page.sldDistanzaMin->isEnabled());
}

TEST(BuilderConditions, TheResetClearsConditionsAndGroupsButKeepsSumsAndSplits)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Ticks a spread of conditions and gives non-default values to fields, sliders, groups, the
    // number board and the reduction choice. The checks after the reset can then tell what it
    // restores and what it leaves alone.
    for (contCheckBox* box : {page.chkSomme, page.chkPariDispari, page.chkDistanzaMin, page.chkGrp_12_22,
                              page.chkGemelli, page.chkFissa2, page.chkGrpNum1, page.chkGrpNum3})
        box->SetValue(true);
    page.ScriviTesto(page.txtSommaMin, QStringLiteral("87"));
    page.ScriviTesto(page.txtGrp12_22_Max, QStringLiteral("4"));
    page.ScriviTesto(page.txtFissa2, QStringLiteral("9"));
    page.chkPariDisp05->SetValue(true);
    page.sldDistanzaMin->setValue(9);
    page.sldDistanzaMax->setValue(60);
    page.GrpNums1 = {3, 4};
    page.GrpNum1Min = 2;
    page.GrpNum3Max = 4;
    page.oNumeri->SelezionaNumero(8);
    page.cboRiduzione->setCurrentIndex(2);
    // Cleared so that the check after the push shows that the reset itself set it.
    page.bSistemaDaRiElaborare = false;

    page.cmdAzzeraCondizioni->Push();

    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    EXPECT_FALSE(page.IsCondizionato());
    for (const QWidget* input : std::initializer_list<const QWidget*>{
             page.txtSommaMin, page.chkPariDisp05, page.sldDistanzaMin, page.txtGrp12_22_Max, page.txtGemelliMin,
             page.txtFissa2, page.cmdGrpNum1, page.cmdGrpNum3})
        EXPECT_FALSE(input->isEnabled()) << qPrintable(input->objectName());
    // The sum text and the split ticks survive the reset, and so do the board selection and the
    // reduction choice. Decades go back to 1 and 2, twins back to a maximum of 2, fixed numbers
    // back to 0, and the sliders back to 4 and 30. Groups are emptied, with GrpNum1Min at 0 and
    // GrpNum3Max at 1.
    EXPECT_EQ(page.txtSommaMin->text(), QStringLiteral("87"));
    EXPECT_TRUE(page.chkPariDisp05->Value());
    EXPECT_EQ(page.txtGrp12_22_Min->text(), QStringLiteral("1"));
    EXPECT_EQ(page.txtGrp12_22_Max->text(), QStringLiteral("2"));
    EXPECT_EQ(page.txtGemelliMax->text(), QStringLiteral("2"));
    EXPECT_EQ(page.txtFissa2->text(), QStringLiteral("0"));
    EXPECT_EQ(page.sldDistanzaMin->value(), 4);
    EXPECT_EQ(page.sldDistanzaMax->value(), 30);
    EXPECT_TRUE(page.chkDistanzaMin->Caption().endsWith(QStringLiteral(": 4")));
    EXPECT_EQ(page.lblDistanzaEsemp->text(), QStringLiteral("Esempio ( 1 - 5 - 9 - 13 - 17 )"));
    EXPECT_TRUE(page.GrpNums1.isEmpty());
    EXPECT_EQ(page.GrpNum1Min, 0);
    EXPECT_EQ(page.GrpNum3Max, 1);
    EXPECT_FALSE(page.bGrpNum1 || page.bGrpNum3 || page.bGemelli || page.bUsaFissa2);
    EXPECT_EQ(page.oNumeri->Numeri[8], 1);
    EXPECT_EQ(page.cboRiduzione->currentIndex(), 2);

    // Pressed again on a reset panel, it still runs every handler.
    const quint64 changes = page.bSistemaDaRiElaborare.Changes();
    page.cmdAzzeraCondizioni->Push();
    // A second push on a panel that is already reset still adds more than 15 changes. So the reset
    // writes each control through its handler even when the control already holds its reset value.
    EXPECT_GT(page.bSistemaDaRiElaborare.Changes(), changes + 15);
}

TEST(BuilderConditions, EveryConditionBoxAloneMakesTheBuildConditioned)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // A fresh page has no condition. A sum of 300 and an extra split tick count for nothing while
    // their boxes stay unticked.
    EXPECT_FALSE(page.IsCondizionato());
    page.ScriviTesto(page.txtSommaMin, QStringLiteral("300"));
    page.chkPariDisp05->SetValue(true);
    EXPECT_FALSE(page.IsCondizionato());
    // Each box is ticked alone and unticked before the next, so a true IsCondizionato shows that
    // this box alone counts.
    for (contCheckBox* box :
         {page.chkFissa1, page.chkFissa2, page.chkSomme, page.chkPariDispari, page.chkDistanzaMin, page.chkDistanzaMax,
          page.chkGrp_01_11, page.chkGrp_12_22, page.chkGrp_23_33, page.chkGrp_34_44, page.chkGrp_45_55,
          page.chkGemelli, page.chkGrpNum1, page.chkGrpNum2, page.chkGrpNum3}) {
        box->SetValue(true);
        EXPECT_TRUE(page.IsCondizionato()) << qPrintable(box->objectName());
        box->SetValue(false);
    }
}

TEST(BuilderConditions, TheRunReadsThePanelAsItStands)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Each case writes a fixed number, a sum minimum and the fourth decade's maximum, then reads
    // the run's copy. The numbers in the copy are the integer part of the text, or 0 without a
    // leading digit: "9.9" gives 9, "2." gives 2, and "abc" or ".5" give 0. A ticked Fissa1
    // holding ".5" still counts as on. An unticked one is off but still carries its 7.
    struct Case {
        const char* fissa1;
        bool chkFissa1;
        bool usaFissa1;
        qint64 iFissa1;
        const char* sommaMin;
        qint64 iSommaMin;
        const char* grpMax;
        qint64 iGrpMax;
    };
    const Case cases[] = {
        {"7", true, true, 7, "9.9", 9, "3", 3},
        {"7", false, false, 7, "", 0, "", 0},
        {".5", true, true, 0, "abc", 0, "2.", 2},
        {"55", true, true, 55, "999", 999, "5", 5},
    };
    for (const Case& c : cases) {
        // Both boxes are ticked before the writes, and chkFissa1 takes the case's value only after
        // them, so every case starts from the same ticked state.
        page.chkFissa1->SetValue(true);
        page.chkSomme->SetValue(true);
        page.ScriviTesto(page.txtFissa1, QLatin1String(c.fissa1));
        page.chkFissa1->SetValue(c.chkFissa1);
        page.ScriviTesto(page.txtSommaMin, QLatin1String(c.sommaMin));
        page.ScriviTesto(page.txtGrp34_44_Max, QLatin1String(c.grpMax));
        const RunConditions r = page.CondizioniElaborazione();
        EXPECT_EQ(r.bUsaFissa1, c.usaFissa1) << c.fissa1;
        EXPECT_EQ(r.iFissaNum1, c.iFissa1) << c.fissa1;
        EXPECT_EQ(r.iSommaMin, c.iSommaMin) << c.sommaMin;
        EXPECT_EQ(r.decine[3].max, c.iGrpMax) << c.grpMax;
    }

    // A ticked box with no number in its field is off; the other copies follow their controls.
    page.AzzeraCondizioni();
    page.chkSomme->SetValue(true);
    page.chkFissa2->SetValue(true);
    page.chkPariDispari->SetValue(true);
    page.chkDistanzaMax->SetValue(true);
    page.chkGrp_01_11->SetValue(true);
    page.chkGemelli->SetValue(true);
    page.chkGrpNum2->SetValue(true);
    page.GrpNums2 = {5, 9, 40};
    page.GrpNum2Min = 1;
    page.GrpNum2Max = 2;
    page.ImpostaDistanza(page.sldDistanzaMin, 3);
    page.ImpostaDistanza(page.sldDistanzaMax, 50);
    page.ScriviTesto(page.txtSommaMax, QStringLiteral("180"));
    page.ScriviTesto(page.txtGemelliMax, QStringLiteral("3"));
    const RunConditions r = page.CondizioniElaborazione();
    // Fissa2 is ticked but holds "0" from the reset, so the run sees it off with 0. Fissa1 is
    // never ticked again here.
    EXPECT_FALSE(r.bUsaFissa2);
    EXPECT_EQ(r.iFissaNum2, 0);
    EXPECT_FALSE(r.bUsaFissa1);
    EXPECT_TRUE(r.bUsaSomme);
    EXPECT_EQ(r.iSommaMax, 180);
    EXPECT_TRUE(r.bUsaPariDispari);
    // The six split flags follow the boxes in order from 05 to 50. The default ticks on 23, 32 and
    // 41 fill indices 2 to 4.
    EXPECT_EQ(r.bUsaPariDisp, (std::array<bool, 6>{false, false, true, true, true, false}));
    // The least-gap box is unticked, so its condition is off, but the copy still carries the
    // slider's 3.
    EXPECT_FALSE(r.bUsaDistMin);
    EXPECT_EQ(r.iDistanzaMin, 3);
    EXPECT_TRUE(r.bUsaDistMax);
    EXPECT_EQ(r.iDistanzaMax, 50);
    // The first decade takes its limits 1 and 2 from the reset, and twins keep the reset minimum
    // of 1 with the written maximum of 3. The third group is off but still carries the reset
    // maximum of 1.
    EXPECT_TRUE(r.decine[0].on);
    EXPECT_EQ(r.decine[0].min, 1);
    EXPECT_EQ(r.decine[0].max, 2);
    EXPECT_FALSE(r.decine[1].on);
    EXPECT_TRUE(r.gemelli.on);
    EXPECT_EQ(r.gemelli.min, 1);
    EXPECT_EQ(r.gemelli.max, 3);
    EXPECT_FALSE(r.gruppi[0].on);
    EXPECT_TRUE(r.gruppi[1].on);
    EXPECT_EQ(r.gruppi[1].numbers, (QList<qint64>{5, 9, 40}));
    EXPECT_EQ(r.gruppi[1].min, 1);
    EXPECT_EQ(r.gruppi[1].max, 2);
    EXPECT_EQ(r.gruppi[2].max, 1);
}

TEST(BuilderConditions, EveryChangeOfThePanelCountsOneChangeOrMore)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // Covers a box tick, a split tick, a written field, a slider step, the two buttons and an
    // import. Each must add to the counter, and the index in the message names the one that did
    // not.
    const std::function<void()> changes[] = {
        [&] { page.chkSomme->SetValue(true); },
        [&] { page.chkPariDisp14->SetValue(true); },
        [&] { page.ScriviTesto(page.txtSommaMin, QStringLiteral("50")); },
        [&] { page.sldDistanzaMin->setValue(page.sldDistanzaMin->value() + 1); },
        [&] { page.cmdAzzeraCondizioni->Push(); },
        [&] { page.cmdInvertiSel->Push(); },
        [&] { page.ImportaNumeri({4}); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        const quint64 before = page.bSistemaDaRiElaborare.Changes();
        changes[i]();
        EXPECT_GT(page.bSistemaDaRiElaborare.Changes(), before) << "change " << i;
    }
}

TEST(BuilderConditions, LockingAndUnlockingRestoresTheEnabledStates)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    page.chkGemelli->SetValue(true);
    page.chkGrpNum2->SetValue(true);
    // Only the page's direct children are recorded. Gemelli and GrpNum2 are ticked first, so some
    // condition inputs start out enabled.
    const QList<QWidget*> controls = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QHash<QWidget*, bool> before;
    for (QWidget* control : controls)
        before.insert(control, control->isEnabled());

    // Passing false locks the page for a run: ElaborazioneInCorso turns true, cmdFerma is enabled,
    // and the listed controls of every area are disabled.
    page.AbilitaOggettiPerElaborazione(false);
    EXPECT_TRUE(page.ElaborazioneInCorso());
    EXPECT_TRUE(page.cmdFerma->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*>{
             page.oNumeri, page.cmdAzzera, page.cmdElabora, page.cboRiduzione, page.txtRitardatari, page.cboAlgoritmi,
             page.chkGemelli, page.txtGemelliMin, page.cmdGrpNum2, page.chkPariDisp23, page.cmdAzzeraCondizioni,
             page.cmdSalvaSistema})
        EXPECT_FALSE(control->isEnabled()) << qPrintable(control->objectName());
    // Labels, bars and the grid are left alone.
    for (QWidget* control : std::initializer_list<QWidget*>{page.lblDistanzaEsemp, page.prgInt, page.grdSistema})
        EXPECT_TRUE(control->isEnabled()) << qPrintable(control->objectName());

    page.AbilitaOggettiPerElaborazione(true);
    EXPECT_FALSE(page.ElaborazioneInCorso());
    // Unlocking returns each control to its recorded state, except cmdFerma, which ends disabled
    // even though it was enabled before the lock.
    for (QWidget* control : controls) {
        const bool expected = control == page.cmdFerma ? false : before.value(control);
        EXPECT_EQ(control->isEnabled(), expected) << qPrintable(control->objectName());
    }
    EXPECT_TRUE(page.chkPariDisp23->Value());

    // Unlocking again, or a page never locked, gives the same states.
    page.AbilitaOggettiPerElaborazione(true);
    EXPECT_TRUE(page.txtGemelliMin->isEnabled());
    EXPECT_FALSE(page.txtSommaMin->isEnabled());
    EXPECT_FALSE(page.chkPariDisp23->isEnabled());
}

TEST(BuilderConditions, TheArchivesSumPresetIsClampedAndSkippedWhileTheSumsAreOn)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    // The preset writes a range of 50 on either side of the value, clamped to the sum fields'
    // limits: 0 gives 0 to 50, and 980 gives 930 to 999. Once chkSomme is ticked the preset is
    // skipped, so 140 leaves 930.
    PresetBuilderSums(0, page);
    EXPECT_EQ(page.txtSommaMin->text(), QStringLiteral("0"));
    EXPECT_EQ(page.txtSommaMax->text(), QStringLiteral("50"));
    PresetBuilderSums(980, page);
    EXPECT_EQ(page.txtSommaMin->text(), QStringLiteral("930"));
    EXPECT_EQ(page.txtSommaMax->text(), QStringLiteral("999"));
    page.chkSomme->SetValue(true);
    PresetBuilderSums(140, page);
    EXPECT_EQ(page.txtSommaMin->text(), QStringLiteral("930"));
}
