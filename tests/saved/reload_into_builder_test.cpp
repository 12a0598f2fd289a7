/*
 * Checks loading a saved system back into the system builder from the saved-systems page. Reload
 * wires a page to a Host whose builder is the target. It saves a header with one column through
 * userDB::Insert_SS01_SS02, selects it by key and pushes the load button. Panel snapshots
 * everything a saved system keeps, so a save-then-reload round trip can be compared as a whole.
 * The tests cover resetting conditions a system lacks, clamping stored values, refusing while
 * generating, and the stored column count being only a hint.
 */
#include "saved_fixture.h"

#include "builder/builder_result_grid.h"
#include "builder/cont_crea_sistema.h"
#include "saved/cont_sistemi_salvati.h"
#include "support/fake_dialogs.h"
#include "support/fake_file_dialogs.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/list_grid.h"
#include "ui/numbers55.h"
#include "saved_host.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Reload {
    UserDatabase db;
    FakeDialogs dialogs;
    Host host;
    contSistemiSalvati page;
    // Bound to the host's builder; it is valid here because host is declared, and so constructed,
    // before this reference.
    contCreaSistema& b = host.builder;

    Reload()
    {
        // The page and the host point at each other, so the load button reaches the builder and a
        // save from the builder shows up in this page's list.
        page.OpenPage();
        page.ParentWindow = &host;
        host.saved = &page;
    }

    // Saves the system, selects it and loads it into the builder.
    void load(const SS01_SISTEMI& header)
    {
        qint64 key = -1;
        // A failed ASSERT here only returns from this helper; the test records the failure and
        // carries on.
        ASSERT_TRUE(userDB::Insert_SS01_SS02(header, std::vector<ClsColonna>{ColonnaOrdinata(1, {1, 2, 3, 4, 5})}, &key));
        page.RefreshData(key);
        page.cmdCaricaSistema->Push();
    }

    QList<qint64> selected() const
    {
        QList<qint64> numbers = b.oNumeri->GetNumeriSelezionati();
        // Drops the leading entry of GetNumeriSelezionati, which the expectations leave out,
        // keeping only the chosen numbers.
        numbers.removeFirst();
        return numbers;
    }
};

// Everything of the builder that a saved system keeps, as text.
QStringList Panel(contCreaSistema& b)
{
    // Every part becomes a text line, enabled states included, so two snapshots compare equal only
    // if both the values and their availability match.
    QStringList panel;
    for (const qint64 n : b.oNumeri->GetNumeriSelezionati())
        panel << QString::number(n);
    panel << QStringLiteral("garanzia %1").arg(b.cboRiduzione->currentIndex());
    for (const contCheckBox* box :
         {b.chkSomme, b.chkPariDispari, b.chkPariDisp05, b.chkPariDisp14, b.chkPariDisp23, b.chkPariDisp32,
          b.chkPariDisp41, b.chkPariDisp50, b.chkDistanzaMin, b.chkDistanzaMax, b.chkGrp_01_11, b.chkGrp_12_22,
          b.chkGrp_23_33, b.chkGrp_34_44, b.chkGrp_45_55, b.chkGemelli, b.chkFissa1, b.chkFissa2, b.chkGrpNum1,
          b.chkGrpNum2, b.chkGrpNum3})
        panel << QStringLiteral("%1 %2 %3").arg(box->Caption()).arg(box->Value()).arg(box->isEnabled());
    for (const QLineEdit* field :
         {b.txtSommaMin, b.txtSommaMax, b.txtGrp01_11_Min, b.txtGrp01_11_Max, b.txtGrp12_22_Min, b.txtGrp12_22_Max,
          b.txtGrp23_33_Min, b.txtGrp23_33_Max, b.txtGrp34_44_Min, b.txtGrp34_44_Max, b.txtGrp45_55_Min,
          b.txtGrp45_55_Max, b.txtGemelliMin, b.txtGemelliMax, b.txtFissa1, b.txtFissa2})
        panel << field->text() + (field->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    panel << QString::number(b.sldDistanzaMin->value()) << QString::number(b.sldDistanzaMax->value());
    // Each group becomes its on flag, min, max and its numbers joined by '-'.
    const auto group = [](bool on, qint64 min, qint64 max, const QList<qint64>& numbers) {
        QStringList texts;
        for (const qint64 n : numbers)
            texts << QString::number(n);
        return QStringLiteral("%1 %2 %3 %4").arg(on).arg(min).arg(max).arg(texts.join(u'-'));
    };
    panel << group(b.bGrpNum1, b.GrpNum1Min, b.GrpNum1Max, b.GrpNums1)
          << group(b.bGrpNum2, b.GrpNum2Min, b.GrpNum2Max, b.GrpNums2)
          << group(b.bGrpNum3, b.GrpNum3Min, b.GrpNum3Max, b.GrpNums3);
    panel << QStringLiteral("flags %1 %2 %3").arg(b.bGemelli).arg(b.bUsaFissa1).arg(b.bUsaFissa2);
    for (qint64 i = 0; i < b.Ridotte().size(); ++i) {
        const ClsColonna c = b.Ridotte().At(i);
        panel << QStringLiteral("%1: %2 %3 %4 %5 %6").arg(c.ID).arg(c.Num1).arg(c.Num2).arg(c.Num3).arg(c.Num4).arg(c.Num5);
    }
    return panel;
}

// The header carries a name, a date, the given numbers text and guarantee index 1; no condition
// field is set here.
SS01_SISTEMI Header(const QString& numeri)
{
    SS01_SISTEMI header;
    header.SS01_NOME = QStringLiteral("Sistema");
    header.SS01_DATA = QDate(2024, 3, 5);
    header.SS01_NUMERI = numeri;
    header.SS01_IDX_GARANZIA = 1;
    return header;
}

}  // namespace

TEST(ReloadIntoBuilder, ASystemWithoutConditionsLeavesThemResetAndShowsTheBuilder)
{
    Reload r;
    // What the builder held before: a board in every state and conditions of its own.
    r.b.oNumeri->SelezionaNumero(9);
    r.b.oNumeri->DisabilitaNumero(10);
    r.b.chkSomme->SetValue(true);
    r.b.ScriviTesto(r.b.txtSommaMin, QStringLiteral("90"));
    r.b.chkPariDispari->SetValue(true);
    r.b.chkPariDisp14->SetValue(true);
    r.b.chkGrp_12_22->SetValue(true);
    r.b.ScriviTesto(r.b.txtGrp12_22_Max, QStringLiteral("4"));
    r.b.chkGrpNum2->SetValue(true);
    r.b.GrpNums2 = {7, 8};
    r.b.ImpostaDistanza(r.b.sldDistanzaMin, 9);
    // Cleared so that the load can be seen setting it back to true.
    r.b.bSistemaDaRiElaborare = false;

    // The load pushes the builder page once, selects 3, 17 and 40, clears the disabled numbers and
    // sets guarantee 1.
    r.load(Header(QStringLiteral("3,17,40")));

    EXPECT_EQ(r.host.pushed, QList<PageHost::Pagina>{PageHost::Pagina::CreaSistema});
    EXPECT_EQ(r.selected(), (QList<qint64>{3, 17, 40}));
    EXPECT_EQ(r.b.oNumeri->TotNumDisabilitati, 0);
    EXPECT_EQ(r.b.cboRiduzione->currentIndex(), 1);
    EXPECT_TRUE(r.b.bSistemaDaRiElaborare);
    for (contCheckBox* box : {r.b.chkSomme, r.b.chkPariDispari, r.b.chkDistanzaMin, r.b.chkDistanzaMax,
                              r.b.chkGrp_12_22, r.b.chkGemelli, r.b.chkFissa1, r.b.chkGrpNum2})
        EXPECT_FALSE(box->Value());
    EXPECT_FALSE(r.b.txtGrp12_22_Max->isEnabled());
    // The group fields return to 1 and 2, the second fixed number to 0, and the distance sliders
    // to 4 and 30.
    EXPECT_EQ(r.b.txtGrp12_22_Min->text(), QStringLiteral("1"));
    EXPECT_EQ(r.b.txtGrp12_22_Max->text(), QStringLiteral("2"));
    EXPECT_EQ(r.b.txtFissa2->text(), QStringLiteral("0"));
    EXPECT_EQ(r.b.sldDistanzaMin->value(), 4);
    EXPECT_EQ(r.b.sldDistanzaMax->value(), 30);
    // The sum fields and the splits keep what they held, disabled.
    EXPECT_EQ(r.b.txtSommaMin->text(), QStringLiteral("90"));
    EXPECT_FALSE(r.b.txtSommaMin->isEnabled());
    EXPECT_TRUE(r.b.chkPariDisp14->Value());
    EXPECT_FALSE(r.b.chkPariDisp14->isEnabled());
    // The number group is emptied and its limits become 0 and 1.
    EXPECT_FALSE(r.b.bGrpNum2);
    EXPECT_TRUE(r.b.GrpNums2.isEmpty());
    EXPECT_EQ(r.b.GrpNum2Min, 0);
    EXPECT_EQ(r.b.GrpNum2Max, 1);
}

TEST(ReloadIntoBuilder, EveryConditionThatWasOnComesBackWithItsValuesBroughtWithinLimits)
{
    Reload r;
    // The numbers 0, 56 and -2 are dropped, leaving 5, 12, 33 and 40.
    SS01_SISTEMI h = Header(QStringLiteral("5,12,0,33,56,-2,40"));
    // Guarantee 7 has no entry, so the combo ends at -1.
    h.SS01_IDX_GARANZIA = 7;
    h.SS01_SOMMA_MIN_MAX = 1;
    h.SS01_SOMMA_MIN_VAL = 120;
    // The stored maximum sum of 1200 is clamped to 999, while the minimum of 120 is kept.
    h.SS01_SOMMA_MAX_VAL = 1200;
    h.SS01_PARI_DISP = 1;
    h.SS01_PARI_DISP_23 = 1;
    h.SS01_PARI_DISP_32 = 1;
    // Only a flag of 1 ticks a split, so the 50 split with flag 2 stays unticked. The splits are
    // enabled because the parity condition is on.
    h.SS01_PARI_DISP_50 = 2;
    h.SS01_DISTANZA_MIN = 1;
    h.SS01_DISTANZA_MIN_VAL = 6;
    // A distance-maximum flag of 2 is off, so the slider stays at 30 and the stored 50 is ignored.
    h.SS01_DISTANZA_MAX = 2;
    h.SS01_DISTANZA_MAX_VAL = 50;
    h.SS01_Grp_01_11 = 1;
    // Group 01-11 minimum 7 becomes 5 and maximum -1 becomes 0. Group 45-55 keeps 3 and 1 although
    // the minimum exceeds the maximum.
    h.SS01_Grp_01_11_MIN = 7;
    h.SS01_Grp_01_11_MAX = -1;
    h.SS01_Grp_45_55 = 1;
    h.SS01_Grp_45_55_MIN = 3;
    h.SS01_Grp_45_55_MAX = 1;
    h.SS01_GEMELLI = 1;
    h.SS01_GEMELLI_MIN = 0;
    h.SS01_GEMELLI_MAX = 0;
    h.SS01_FISSA1 = 1;
    // Fixed number 60 is clamped to 55. The second fixed number, stored as -4, ends unticked and
    // shows 0.
    h.SS01_FISSA1_NUM = 60;
    h.SS01_FISSA2 = 1;
    h.SS01_FISSA2_NUM = -4;
    h.SS01_GRUPPO1 = 1;
    h.SS01_GRUPPO1_MIN = 3;
    h.SS01_GRUPPO1_MAX = 1;
    // From "33-5-5-0-99", the numbers 33, 5 and 5 are kept in order with the duplicate, while 0
    // and 99 are dropped. The limits 3 and 1 stay as stored.
    h.SS01_GRUPPO1_NUMS = QStringLiteral("33-5-5-0-99");
    // Group 3 is on but has no numbers text, so it ends with an empty list and keeps its limits.
    h.SS01_GRUPPO3 = 1;
    h.SS01_GRUPPO3_MIN = 1;
    h.SS01_GRUPPO3_MAX = 2;
    r.load(h);
    contCreaSistema& b = r.b;

    // Numbers outside 1..55 and an unknown guarantee are passed over.
    EXPECT_EQ(r.selected(), (QList<qint64>{5, 12, 33, 40}));
    EXPECT_EQ(b.lblNumSel->text(), QStringLiteral("Numeri selezionati: 4"));
    EXPECT_EQ(b.cboRiduzione->currentIndex(), -1);

    EXPECT_TRUE(b.chkSomme->Value());
    EXPECT_EQ(b.txtSommaMin->text(), QStringLiteral("120"));
    EXPECT_EQ(b.txtSommaMax->text(), QStringLiteral("999"));
    EXPECT_TRUE(b.txtSommaMax->isEnabled());

    EXPECT_TRUE(b.chkPariDispari->Value());
    const std::pair<contCheckBox*, bool> splits[] = {{b.chkPariDisp05, false}, {b.chkPariDisp14, false},
                                                     {b.chkPariDisp23, true},  {b.chkPariDisp32, true},
                                                     {b.chkPariDisp41, false}, {b.chkPariDisp50, false}};
    for (const auto& [split, ticked] : splits) {
        EXPECT_EQ(split->Value(), ticked);
        EXPECT_TRUE(split->isEnabled());
    }

    EXPECT_TRUE(b.chkDistanzaMin->Value());
    EXPECT_EQ(b.sldDistanzaMin->value(), 6);
    EXPECT_TRUE(b.sldDistanzaMin->isEnabled());
    EXPECT_TRUE(b.chkDistanzaMin->Caption().endsWith(QStringLiteral("6")));
    // A flag of 2 is off.
    EXPECT_FALSE(b.chkDistanzaMax->Value());
    EXPECT_EQ(b.sldDistanzaMax->value(), 30);

    EXPECT_EQ(b.txtGrp01_11_Min->text(), QStringLiteral("5"));
    EXPECT_EQ(b.txtGrp01_11_Max->text(), QStringLiteral("0"));
    EXPECT_EQ(b.txtGrp45_55_Min->text(), QStringLiteral("3"));
    EXPECT_EQ(b.txtGrp45_55_Max->text(), QStringLiteral("1"));
    EXPECT_FALSE(b.chkGrp_23_33->Value());
    EXPECT_TRUE(b.chkGemelli->Value());
    EXPECT_TRUE(b.bGemelli);
    EXPECT_EQ(b.txtGemelliMin->text(), QStringLiteral("0"));

    EXPECT_TRUE(b.chkFissa1->Value());
    EXPECT_TRUE(b.bUsaFissa1);
    EXPECT_EQ(b.txtFissa1->text(), QStringLiteral("55"));
    EXPECT_FALSE(b.chkFissa2->Value());
    EXPECT_EQ(b.txtFissa2->text(), QStringLiteral("0"));

    EXPECT_TRUE(b.chkGrpNum1->Value());
    EXPECT_TRUE(b.bGrpNum1);
    EXPECT_TRUE(b.cmdGrpNum1->isEnabled());
    EXPECT_EQ(b.GrpNums1, (QList<qint64>{33, 5, 5}));
    EXPECT_EQ(b.GrpNum1Min, 3);
    EXPECT_EQ(b.GrpNum1Max, 1);
    EXPECT_FALSE(b.bGrpNum2);
    EXPECT_FALSE(b.cmdGrpNum2->isEnabled());
    // A group on without numbers has none.
    EXPECT_TRUE(b.bGrpNum3);
    EXPECT_TRUE(b.GrpNums3.isEmpty());
    EXPECT_EQ(b.GrpNum3Max, 2);
}

TEST(ReloadIntoBuilder, IsRefusedWhileTheBuilderIsGenerating)
{
    Reload r;
    r.b.oNumeri->SelezionaNumero(9);
    // Disabling the builder's controls stands for a running generation. The load is refused with
    // one message, the builder keeps 9, and no page is pushed.
    r.b.AbilitaOggettiPerElaborazione(false);
    r.load(Header(QStringLiteral("3,17,40")));
    ASSERT_EQ(r.dialogs.calls.size(), 1);
    EXPECT_EQ(r.dialogs.calls[0].title, QStringLiteral("Elaborazione in corso"));
    EXPECT_EQ(r.selected(), QList<qint64>{9});
    EXPECT_TRUE(r.host.pushed.isEmpty());
}

TEST(ReloadIntoBuilder, ASystemSavedByTheBuilderComesBackWithEveryField)
{
    Reload r;
    contCreaSistema& b = r.b;
    // Six numbers and a condition of each kind are set through the builder's own methods. A
    // three-column system is then built and saved under a fixed name.
    for (const qint64 n : {3, 8, 17, 22, 40, 51})
        b.oNumeri->SelezionaNumero(n);
    b.AggiornaLabel();
    b.cboRiduzione->setCurrentIndex(2);
    b.chkSomme->SetValue(true);
    b.ScriviTesto(b.txtSommaMin, QStringLiteral("100"));
    b.ScriviTesto(b.txtSommaMax, QStringLiteral("180"));
    b.chkPariDispari->SetValue(true);
    b.chkPariDisp23->SetValue(true);
    b.chkPariDisp32->SetValue(true);
    b.chkDistanzaMin->SetValue(true);
    b.ImpostaDistanza(b.sldDistanzaMin, 3);
    b.chkDistanzaMax->SetValue(true);
    b.ImpostaDistanza(b.sldDistanzaMax, 40);
    b.chkGrp_12_22->SetValue(true);
    b.ScriviTesto(b.txtGrp12_22_Min, QStringLiteral("0"));
    b.chkGemelli->SetValue(true);
    b.ScriviTesto(b.txtGemelliMax, QStringLiteral("1"));
    b.chkFissa1->SetValue(true);
    b.ScriviTesto(b.txtFissa1, QStringLiteral("17"));
    b.chkGrpNum1->SetValue(true);
    b.GrpNum1Min = 1;
    b.GrpNum1Max = 2;
    b.GrpNums1 = {3, 8};
    b.chkGrpNum3->SetValue(true);
    b.GrpNums3 = {40, 51};
    // The built system: columns numbered from 1.
    ColonneCompatte built;
    for (const auto& c : std::vector<ColonneCompatte::Valori>{{3, 8, 17, 22, 40}, {3, 8, 17, 22, 51}, {8, 17, 22, 40, 51}})
        built.Append(c);
    ASSERT_TRUE(b.CaricaRidotte(built));
    // The name asker replaces the name dialog and returns the name at once.
    b.SetNameAsker([](const QString&) { return std::optional<QString>(QStringLiteral("Andata e ritorno")); });
    b.SalvaSistema();
    // The snapshot is taken after saving, when the page's list already holds the system.
    const QStringList saved = Panel(b);
    ASSERT_EQ(r.page.grdSistemi->RowCount(), 1);

    // Another system in the builder, then the saved one back.
    b.cmdAzzera->Push();
    b.cmdAzzeraCondizioni->Push();
    b.oNumeri->SelezionaNumero(1);
    b.cboRiduzione->setCurrentIndex(0);
    ASSERT_TRUE(b.CaricaRidotte(ColonneCompatte()));
    ASSERT_NE(Panel(b), saved);
    r.page.cmdCaricaSistema->Push();

    // The reload brings back every field and the three columns, and marks the system for
    // re-elaboration.
    EXPECT_EQ(Panel(b), saved);
    EXPECT_EQ(b.lblColRidottoNum->text(), QStringLiteral("3"));
    EXPECT_EQ(b.grdSistema->model()->rowCount(), 3);
    EXPECT_TRUE(b.bSistemaDaRiElaborare);
}

TEST(ReloadIntoBuilder, TheHeadersColumnCountIsOnlyAHintForSelectingReloadingAndExporting)
{
    // Nothing keeps SS01_TOT_COLONNE in step with the rows: a damaged count never ends the
    // program and the rows decide.
    for (const qint64 totale : {qint64(0), qint64(-1), qint64(3), qint64(3478761), qint64(9000000000000000),
                                std::numeric_limits<qint64>::max()}) {
        SCOPED_TRACE(totale);
        Reload r;
        TempFolder folder;
        FakeFileDialogs files(folder.file(QStringLiteral("colonne.csv")));
        SS01_SISTEMI header = Header(QStringLiteral("1,2,3,4,5,6"));
        header.SS01_TOT_COLONNE = totale;
        qint64 key = -1;
        ASSERT_TRUE(userDB::Insert_SS01_SS02(
            header, std::vector<ClsColonna>{ColonnaOrdinata(1, {1, 2, 3, 4, 5}), ColonnaOrdinata(2, {2, 3, 4, 5, 6})},
            &key));

        // Selecting, reloading and exporting each give two rows whatever the stored total: in the
        // column grid, in the builder, and in the CSV file counted by newlines.
        r.page.RefreshData(0);
        EXPECT_EQ(r.page.grdColonne->RowCount(), 2);
        r.page.cmdCaricaSistema->Push();
        EXPECT_EQ(r.b.Ridotte().size(), 2);
        EXPECT_EQ(r.b.grdSistema->model()->rowCount(), 2);
        r.page.cmdEsportaCSV->Push();
        EXPECT_EQ(FileBytes(files.answer).count('\n'), 2);
    }
}
