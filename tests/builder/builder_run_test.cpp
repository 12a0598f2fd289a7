/*
 * Drives the system builder page as a user would and checks what it leaves behind: messages
 * recorded in FakeDialogs, the stage labels and counts, progress bars, timers, database rows and
 * grid pixels. Each test builds its page through PaginaConNumeri or OpenedBuilderPage, which open
 * it inside a fake host window, presses buttons, and waits for the run with AttendiFine before
 * checking the end state. Expected columns come from Letterale given the same seeded random
 * source, so both sides see the same shuffle. The helpers below collect dialog messages, the four
 * count and stage labels, single grid pixels, and whatever under the page still animates or times.
 */
#include "builder/builder_result_grid.h"
#include "builder/cont_crea_sistema.h"
#include "builder/generation_run.h"
#include "builder/system_grid_model.h"
#include "builder_page.h"
#include "db/user_store_fixture.h"
#include "generation_fixture.h"
#include "support/fake_dialogs.h"
#include "support/literal_generation.h"
#include "support/widget_events.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QAbstractAnimation>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Keeps only the message of each recorded dialog, in call order, so a test can compare the whole
// sequence at once; titles and explanations are checked on their own.
QStringList messaggi(const FakeDialogs& dialogs)
{
    QStringList testi;
    for (const FakeDialogs::Call& call : dialogs.calls)
        testi.append(call.message);
    return testi;
}

// Texts of the four labels in the order given, to compare with lists built in the same order.
QStringList testi(const std::array<QLabel*, 4>& etichette)
{
    QStringList t;
    for (const QLabel* l : etichette)
        t.append(l->text());
    return t;
}

// Count labels in stage order (matrix, integral, conditioned, reduced); the expected lists in the
// tests follow this order.
std::array<QLabel*, 4> conteggi(const contCreaSistema& p)
{
    return {p.lblColMatriceNum, p.lblColIntegraliNum, p.lblColCondizionateNum, p.lblColRidottoNum};
}

// The stage title labels, in the same order as conteggi; after a run each carries its elapsed time
// in parentheses.
std::array<QLabel*, 4> fasi(const contCreaSistema& p)
{
    return {p.lblColSistMat, p.lblColSistInt, p.lblColSistCond, p.lblColSistRid};
}

// The pixel at (x, y) of a grid cell, (0, 0) being the cell's top-left corner.
QRgb pixel(GrigliaSistema* griglia, const QImage& immagine, int riga, int colonna, int x, int y)
{
    const int cx = griglia->columnViewportPosition(colonna) + x;
    // Rows past the model's last one have no viewport position, so their top is taken as riga *
    // 24; with two rows loaded, row 5 starts at y 120, which lets a test read the empty area under
    // the rows.
    const int cy = (riga < griglia->Modello()->rowCount() ? griglia->rowViewportPosition(riga) : riga * 24) + y;
    // Masking drops the alpha byte so the result compares directly with the RGB constants in the
    // tests.
    return immagine.pixel(cx, cy) & 0xFFFFFF;
}

QImage dipinta(GrigliaSistema* griglia)
{
    // The grab is a snapshot of the viewport's painting, so a test must grab again after changing
    // the selection or the conditions.
    return griglia->viewport()->grab().toImage();
}

// What under the page keeps the window's thread working: running animations and active timers.
QStringList inMoto(const QWidget& pagina)
{
    QStringList nomi;
    // Animations are found recursively and named by their parent, so the progress bar's animation
    // reads "animazione di prgMat".
    for (const QAbstractAnimation* animazione : pagina.findChildren<QAbstractAnimation*>())
        if (animazione->state() == QAbstractAnimation::Running)
            nomi.append(QStringLiteral("animazione di ") + animazione->parent()->objectName());
    // Timers are named by their own object name; an unnamed active timer still makes the list
    // non-empty.
    for (const QTimer* timer : pagina.findChildren<QTimer*>())
        if (timer->isActive())
            nomi.append(timer->objectName());
    return nomi;
}

}  // namespace

TEST(BuilderRun, TooFewNumbersOrNoGuaranteeIsRefusedWithoutLocking)
{
    // Four numbers are too few, and only the shortage message appears: the -4 in the fixed field
    // gets no message of its own.
    PaginaConNumeri pagina({3, 8, 15, 40});
    contCreaSistema& page = pagina.page;
    FakeDialogs dialogs;
    page.txtFissa1->setText(QStringLiteral("-4"));
    page.cmdElabora->Push();
    EXPECT_EQ(messaggi(dialogs), QStringList{QStringLiteral("Numeri insufficienti")});
    // A refused press locks nothing: both the page's flag and the run object stay idle and the
    // elaborate button stays enabled.
    EXPECT_FALSE(page.ElaborazioneInCorso());
    EXPECT_FALSE(page.Elaborazione()->InCorso());
    EXPECT_TRUE(page.cmdElabora->isEnabled());

    // A fifth number clears the shortage, so the next refusal comes from the reduction box with no
    // entry chosen (index -1).
    page.oNumeri->SelezionaNumero(50);
    page.AggiornaLabel();
    page.cboRiduzione->setCurrentIndex(-1);
    page.cmdElabora->Push();
    EXPECT_EQ(dialogs.calls.last().message, QStringLiteral("Riduzione non scelta"));
    EXPECT_EQ(dialogs.calls.last().title, QStringLiteral("Elaborazione sistema"));
    EXPECT_FALSE(page.ElaborazioneInCorso());
    EXPECT_TRUE(page.cmdElabora->isEnabled());
}

TEST(BuilderRun, ACompleteRunShowsItsCountsUnlocksAndLeavesTheGridEmptyUntilShown)
{
    const QList<qint64> numeri{2, 9, 11, 17, 23, 30, 38, 44, 51, 55};
    PaginaConNumeri pagina(numeri, 21);
    contCreaSistema& page = pagina.page;
    // Reduction index 1 matches the 1 passed to Dati below.
    page.cboRiduzione->setCurrentIndex(1);
    // A system shown before goes at the start of the run.
    ColonneCompatte vecchio;
    // A one-column system is shown first so the test can see the run clear the grid.
    vecchio.Append({1, 2, 3, 4, 5});
    ASSERT_TRUE(page.CaricaRidotte(vecchio));
    page.VisualizzaRidotto();
    ASSERT_EQ(page.grdSistema->Modello()->rowCount(), 1);

    FakeDialogs dialogs;
    page.cmdElabora->Push();
    // These hold right after the press, before any event is processed: the page is locked and the
    // grid already empty.
    EXPECT_TRUE(page.ElaborazioneInCorso());
    EXPECT_TRUE(page.cmdFerma->isEnabled());
    EXPECT_FALSE(page.cmdElabora->isEnabled());
    EXPECT_FALSE(page.cmdSalvaSistema->isEnabled());
    EXPECT_EQ(page.grdSistema->Modello()->rowCount(), 0);
    EXPECT_EQ(page.lblColSistMat->text(), QStringLiteral("Matrice: (00:00:00)"));
    // A maximum of 0 puts the bar in its busy mode.
    EXPECT_EQ(page.prgMat->maximum(), 0);
    EXPECT_TRUE(page.prgMat->isEnabled());
    ASSERT_TRUE(pagina.AttendiFine(dialogs));

    ASSERT_EQ(dialogs.calls.size(), 1);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Elaborazione sistema"));
    EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("Elaborazione terminata"));
    EXPECT_EQ(dialogs.calls[0].explanation, QStringLiteral("Il sistema è stato elaborato correttamente."));
    // Letterale computes the expected result from the same numbers, reduction and seed 21; equal
    // columns show the run used the source it was given.
    DatiElaborazione dati = Dati(numeri, 1);
    const Letterale::Risultato atteso = Letterale::Genera(dati, FonteCasualeConSeme(21));
    EXPECT_EQ(Campi(Record(page.Ridotte())), Campi(atteso.Ridotte));
    // 10 numbers taken 5 at a time give 10!/(5!·5!) = 252 columns; the integral and conditioned
    // stages keep all 252 here.
    EXPECT_EQ(testi(conteggi(page)), (QStringList{QStringLiteral("252"), QStringLiteral("252"), QStringLiteral("252"),
                                                  QString::number(atteso.Ridotte.size())}));
    for (const QLabel* etichetta : fasi(page))
        EXPECT_TRUE(etichetta->text().endsWith(QStringLiteral(")"))) << qPrintable(etichetta->text());
    // The reduced stage's time label shows the run ended within its first minute.
    EXPECT_TRUE(page.lblColSistRid->text().startsWith(QStringLiteral("Sistema ridotto: (00:00:")));
    for (const QProgressBar* barra : {page.prgMat, page.prgInt, page.prgCond, page.prgRid})
        EXPECT_EQ(barra->value(), 0) << qPrintable(barra->objectName());
    // Once done, the bar leaves busy mode: maximum back to 100 and disabled.
    EXPECT_EQ(page.prgMat->maximum(), 100);
    EXPECT_FALSE(page.prgMat->isEnabled());
    EXPECT_FALSE(page.bSistemaDaRiElaborare);
    EXPECT_FALSE(page.ElaborazioneInCorso());
    EXPECT_FALSE(page.cmdFerma->isEnabled());
    EXPECT_TRUE(page.cmdSalvaSistema->isEnabled());
    EXPECT_TRUE(page.cmdVisualRidotto->isEnabled());
    for (const QTimer* timer : {page.tmrMatrice, page.tmrIntegrali, page.tmrCondizionate, page.tmrRidotte})
        EXPECT_FALSE(timer->isActive()) << qPrintable(timer->objectName());
    // Results are not shown by themselves at the end of a run.
    EXPECT_EQ(page.grdSistema->Modello()->rowCount(), 0);

    // Two presses still give one row per reduced column, so showing replaces the rows instead of
    // appending; the first number cell reads "1°".
    page.cmdVisualRidotto->Push();
    page.cmdVisualRidotto->Push();
    EXPECT_EQ(page.grdSistema->Modello()->rowCount(), static_cast<int>(atteso.Ridotte.size()));
    EXPECT_EQ(page.grdSistema->Modello()->data(page.grdSistema->Modello()->index(0, 0)).toString(),
              QStringLiteral("1°"));
}

// The busy bar moves while the matrix stage runs; once a run has ended or been stopped, nothing
// under the page moves on, and the next run's bar moves again.
TEST(BuilderRun, NothingOnThePageMovesOnceARunHasEndedOrBeenStopped)
{
    PaginaConNumeri pagina(PrimiNumeri(10));
    contCreaSistema& page = pagina.page;
    // The window must be shown and exposed for the bar to paint and start its animation; the
    // repaint below paints it at once.
    pagina.host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pagina.host.window));
    FakeDialogs dialogs;
    // Ended, stopped, ended: the third pass shows a stop leaves the next run's bar able to move
    // again.
    for (const bool fermata : {false, true, false}) {
        SCOPED_TRACE(fermata ? "stopped" : "ended");
        page.cmdElabora->Push();
        page.prgMat->repaint();
        EXPECT_TRUE(inMoto(page).contains(QStringLiteral("animazione di prgMat")))
            << qPrintable(inMoto(page).join(", "));
        if (fermata)
            page.cmdFerma->Push();
        ASSERT_TRUE(pagina.AttendiFine(dialogs));
        EXPECT_EQ(dialogs.calls.last().message, fermata ? QStringLiteral("Elaborazione annullata")
                                                        : QStringLiteral("Elaborazione terminata"));
        page.repaint();
        // The short wait lets late events run before checking that nothing under the page still
        // moves.
        QTest::qWait(50);
        EXPECT_TRUE(inMoto(page).isEmpty()) << qPrintable(inMoto(page).join(", "));
        EXPECT_FALSE(page.prgMat->isEnabled());
    }
}

TEST(BuilderRun, FixedNumbersWithoutAValueAreClearedAndOnlyTheGuaranteeRedoesTheReduction)
{
    PaginaConNumeri pagina({4, 7, 12, 19, 26, 33, 41, 48});
    contCreaSistema& page = pagina.page;
    FakeDialogs dialogs;
    page.chkFissa1->SetValue(true);
    page.chkFissa2->SetValue(true);
    // Box 2 is ticked with its field untouched and field 1 holds text that is not a number; the
    // press sets field 1 to 0 and unticks both boxes.
    page.txtFissa1->setText(QStringLiteral("abc"));
    page.cmdElabora->Push();
    EXPECT_EQ(page.txtFissa1->text(), QStringLiteral("0"));
    EXPECT_FALSE(page.chkFissa1->Value());
    EXPECT_FALSE(page.chkFissa2->Value());
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    // A completed run clears the rebuild mark.
    EXPECT_FALSE(page.bSistemaDaRiElaborare);

    // Both fields at 0: every press rebuilds, even with nothing changed.
    page.cmdElabora->Push();
    // The mark is set as soon as the press is made, though nothing changed since the last run.
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    ASSERT_TRUE(pagina.AttendiFine(dialogs));

    // Fixed numbers 7 and 12 on and only the guarantee changed: the first three lists stay.
    page.chkFissa1->SetValue(true);
    page.ScriviTesto(page.txtFissa1, QStringLiteral("7"));
    page.chkFissa2->SetValue(true);
    page.ScriviTesto(page.txtFissa2, QStringLiteral("12"));
    page.cmdElabora->Push();
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    // Shuffle and conditioned columns from the run with 7 and 12 fixed, kept to compare after only
    // the reduction changes.
    const QList<qint64> mescolati = page.Elaborazione()->Stato().NumeriMescolati;
    const auto condizionate = Campi(Record(page.Elaborazione()->Stato().Condizionate));
    page.cboRiduzione->setCurrentIndex(3);
    page.cmdElabora->Push();
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    EXPECT_EQ(page.Elaborazione()->Stato().NumeriMescolati, mescolati);
    EXPECT_EQ(Campi(Record(page.Elaborazione()->Stato().Condizionate)), condizionate);
    EXPECT_EQ(page.lblColCondizionateNum->text(), QString::number(condizionate.size()));
    // The reduced columns are recomputed by Letterale from the kept conditioned columns and
    // shuffle, with 8 numbers and guarantee 3, so only the last stage was redone.
    EXPECT_EQ(Campi(Record(page.Ridotte())),
              Campi(Letterale::Ridotte(Record(page.Elaborazione()->Stato().Condizionate), mescolati, 8, true, 3)));
}

TEST(BuilderRun, AStopSaysSoOnceResetsTheStagesAndKeepsShowAndSaveOffUntilARunCompletes)
{
    PaginaConNumeri pagina(PrimiNumeri(20));
    contCreaSistema& page = pagina.page;
    // The stop comes while the integral stage shuffles the numbers.
    ElaborazioneSistema* run = page.Elaborazione();
    // The first random draw stops the run and returns the lower bound, keeping the draw inside its
    // range.
    run->SetFonteCasuale([run](qint64 low, qint64) {
        run->Ferma();
        return low;
    });
    FakeDialogs dialogs;
    page.cmdElabora->Push();
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    EXPECT_EQ(messaggi(dialogs), QStringList{QStringLiteral("Elaborazione annullata")});
    EXPECT_EQ(dialogs.calls[0].explanation, QStringLiteral("Il sistema è annullato durante l'elaborazione."));
    // After the stop all four counts read 0 and the stage labels lose their times.
    EXPECT_EQ(testi(conteggi(page)), QStringList(4, QStringLiteral("0")));
    EXPECT_EQ(testi(fasi(page)), (QStringList{QStringLiteral("Matrice:"), QStringLiteral("Colonne integrale:"),
                                              QStringLiteral("Colonne condizionato:"),
                                              QStringLiteral("Colonne ridotto:")}));
    EXPECT_FALSE(page.prgMat->isEnabled());
    EXPECT_EQ(page.prgMat->maximum(), 100);
    EXPECT_TRUE(page.cmdElabora->isEnabled());
    EXPECT_FALSE(page.cmdFerma->isEnabled());
    EXPECT_FALSE(page.cmdSalvaSistema->isEnabled());
    EXPECT_FALSE(page.cmdVisualRidotto->isEnabled());
    // The mark stays set, so the next press starts again from the matrix stage.
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    // Pushing the disabled show button leaves the grid empty.
    page.cmdVisualRidotto->Push();
    EXPECT_EQ(page.grdSistema->Modello()->rowCount(), 0);
    for (const QTimer* timer : {page.tmrMatrice, page.tmrIntegrali, page.tmrCondizionate, page.tmrRidotte})
        EXPECT_FALSE(timer->isActive());

    // The next press starts again from the first stage and completes.
    run->SetFonteCasuale(FonteCasualeConSeme(3));
    page.cmdElabora->Push();
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    EXPECT_EQ(dialogs.calls.last().message, QStringLiteral("Elaborazione terminata"));
    // 20 numbers in fives give 15504 columns, shown with a group separator.
    EXPECT_EQ(page.lblColMatriceNum->text(), QStringLiteral("15,504"));
    EXPECT_TRUE(page.cmdSalvaSistema->isEnabled());
    EXPECT_TRUE(page.cmdVisualRidotto->isEnabled());
}

TEST(BuilderRun, AChangeMadeWhileRunningKeepsTheRebuildMark)
{
    PaginaConNumeri pagina(PrimiNumeri(12));
    contCreaSistema& page = pagina.page;
    FakeDialogs dialogs;
    page.cmdElabora->Push();
    // The gap example is not locked: a click on it ticks its box during the run.
    WidgetEvents::Press(page.lblDistanzaEsemp, QPointF(2, 2));
    EXPECT_TRUE(page.chkDistanzaMin->Value());
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    EXPECT_EQ(dialogs.calls.last().message, QStringLiteral("Elaborazione terminata"));
    // The change came after the run took its settings, so the mark stays set; the conditioned
    // count of 792 is 12 numbers in fives, the full set with the gap condition not applied.
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    // The run worked on the conditions as they stood at the press.
    EXPECT_EQ(page.Elaborazione()->Stato().Condizionate.size(), 792);
}

TEST(BuilderRun, SavingStoresHeaderAndColumnsOrNothing)
{
    UserDatabase database;
    PaginaConNumeri pagina({5, 10, 15, 20, 25, 30, 35});
    contCreaSistema& page = pagina.page;
    // Index 2 appears as "G3" in the proposed name below.
    page.cboRiduzione->setCurrentIndex(2);
    FakeDialogs dialogs;
    page.cmdElabora->Push();
    ASSERT_TRUE(pagina.AttendiFine(dialogs));
    const qint64 colonne = page.Ridotte().size();

    QStringList proposti;
    std::optional<QString> risposta;
    page.SetNameAsker([&](const QString& proposto) {
        proposti.append(proposto);
        return risposta;
    });
    // The asker returns no name, so nothing is stored.
    page.cmdSalvaSistema->Push();
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 0);

    risposta = QStringLiteral("Il mio G3");
    page.cmdSalvaSistema->Push();
    // Both presses ask, each time proposing numbers count, guarantee and column count.
    EXPECT_EQ(proposti, QStringList(2, QStringLiteral("7N - G3 - C%1").arg(colonne)));
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_NOME from SS01_SISTEMI")), QStringLiteral("Il mio G3"));
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_NUMERI from SS01_SISTEMI")),
              QStringLiteral("5,10,15,20,25,30,35"));
    EXPECT_EQ(database.Scalar(QStringLiteral("select SS01_TOT_COLONNE from SS01_SISTEMI")), colonne);
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), colonne);

    // The trigger aborts every insert into the column table, so the third save fails.
    database.Exec(QStringLiteral("create trigger rifiuta before insert on SS02_COLONNE "
                                 "begin select raise(abort, 'no'); end;"));
    page.cmdSalvaSistema->Push();
    EXPECT_EQ(dialogs.calls.last().message, QStringLiteral("Il sistema non è stato salvato."));
    // The failed save adds neither a header nor columns: header and columns are stored together or
    // not at all.
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 1);
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), colonne);
}

TEST(BuilderRun, GridPaintsColumnGroupsSelectionMarksAndDividers)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    page.resize(PageContainer::kDesignSize);
    ColonneCompatte colonne;
    // Row 0 holds 1, 2, 7, 22, 40 and row 1 holds 3, 21, 22, 33, 50, so 22 sits in column 3 of row
    // 1 and 40 in column 5 of row 0.
    colonne.Append({1, 2, 7, 22, 40});
    colonne.Append({3, 21, 22, 33, 50});
    ASSERT_TRUE(page.CaricaRidotte(colonne));
    page.VisualizzaRidotto();
    GrigliaSistema* g = page.grdSistema;
    opened.host.window.show();
    // Wide enough for every column.
    g->resize(700, 300);
    // Lets the resize and the show take effect before the grab.
    QCoreApplication::processEvents();

    QImage img = dipinta(g);
    // Rows alternate backgrounds; columns 0 and 8 have their own pair of shades.
    EXPECT_EQ(pixel(g, img, 0, 3, 20, 12), 0xFFFFFFu);
    EXPECT_EQ(pixel(g, img, 1, 3, 20, 12), 0xFFFBECu);
    EXPECT_EQ(pixel(g, img, 0, 0, 30, 12), 0xEEEEEEu);
    EXPECT_EQ(pixel(g, img, 1, 0, 30, 12), 0xDDDDDDu);
    EXPECT_EQ(pixel(g, img, 0, 8, 30, 12), 0xFEFEFEu);
    EXPECT_EQ(pixel(g, img, 1, 8, 30, 12), 0xEDEDEDu);
    // The dividers, on the rows and below them.
    for (int riga : {0, 1, 5})
        for (int colonna = 0; colonna < ModelloSistema::kColonne; ++colonna) {
            // Dividers sit at the left edge of these columns, both on the rows and in the empty
            // area below them (row 5).
            const bool divisa = colonna == 1 || colonna == 6 || colonna == 7 || colonna == 9 || colonna == 10
                                || colonna == 12;
            EXPECT_EQ(pixel(g, img, riga, colonna, 0, 12) == 0xC0C0C0u, divisa) << riga << ", " << colonna;
        }
    // No mark while the conditions are off.
    EXPECT_EQ(pixel(g, img, 1, 3, 7, 5), 0xFFFBECu);

    // Row 1 is selected and twins, groups 1 and 3 and fixed number 21 are turned on; group 2 gets
    // numbers but its box stays off.
    g->selectRow(1);
    page.chkGemelli->SetValue(true);
    page.chkGrpNum1->SetValue(true);
    page.chkGrpNum3->SetValue(true);
    page.GrpNums1 = {22};
    page.GrpNums3 = {22, 40};
    page.GrpNums2 = {22};
    page.chkFissa1->SetValue(true);
    page.ScriviTesto(page.txtFissa1, QStringLiteral("21"));
    img = dipinta(g);
    // Cells of the selected row take the selection colour in place of the alternating shades.
    EXPECT_EQ(pixel(g, img, 1, 3, 20, 12), 0x0F7FFEu);
    EXPECT_EQ(pixel(g, img, 1, 0, 30, 12), 0x808080u);
    EXPECT_EQ(pixel(g, img, 1, 8, 30, 12), 0xCCCCCCu);
    // 22 and 33 are twins: two strokes at the top left; 50 is not.
    EXPECT_EQ(pixel(g, img, 1, 3, 7, 5), 0xC0C0C0u);
    EXPECT_EQ(pixel(g, img, 1, 4, 7, 5), 0xC0C0C0u);
    EXPECT_EQ(pixel(g, img, 1, 5, 7, 5), 0x0F7FFEu);
    // Groups 1 and 3 hold 22 and are on; group 2 is off.
    EXPECT_EQ(pixel(g, img, 1, 3, 8, 21), 0x0080FFu);
    EXPECT_EQ(pixel(g, img, 1, 3, 16, 21), 0x0F7FFEu);
    EXPECT_EQ(pixel(g, img, 1, 3, 24, 21), 0x00FF80u);
    // Row 0's 40 is only in group 3, so only the third strip shows there.
    EXPECT_EQ(pixel(g, img, 0, 5, 24, 21), 0x00FF80u);
    EXPECT_EQ(pixel(g, img, 0, 5, 8, 21), 0xFFFFFFu);
    // The fixed number 21 gets its outline.
    EXPECT_EQ(pixel(g, img, 1, 2, 6, 12), 0xC0C0C0u);
    EXPECT_EQ(pixel(g, img, 1, 3, 6, 12), 0x0F7FFEu);
    // The text colours by column on the selected row.
    EXPECT_EQ(g->ColoreTesto(1, 0).rgb() & 0xFFFFFF, 0xFDC301u);
    EXPECT_EQ(g->ColoreTesto(1, 4).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(g->ColoreTesto(1, 9).rgb() & 0xFFFFFF, 0x222222u);
    EXPECT_EQ(g->ColoreTesto(0, 4).rgb() & 0xFFFFFF, 0x222222u);
    EXPECT_EQ(g->ColoreTesto(0, 0).rgb() & 0xFFFFFF, 0x808080u);
}

TEST(BuilderRun, TheColumnNumberCellFitsTheLongestNumberOfTheSystemShown)
{
    OpenedBuilderPage opened;
    contCreaSistema& page = opened.page;
    GrigliaSistema* g = page.grdSistema;
    // Builds a system whose columns carry the given numbers, each with the same five values.
    const auto numerate = [](std::initializer_list<qint64> id) {
        ColonneCompatte colonne;
        for (const qint64 n : id)
            colonne.AppendColonna(ColonnaOrdinata(n, {1, 2, 3, 4, 5}));
        return colonne;
    };
    const struct {
        const char* nome;
        ColonneCompatte colonne;
        // Index of the case's row whose number is widest once shown.
        int piuLunga;  // the row whose number is the longest
    } casi[] = {
        {"the integral system of 55 numbers", numerate({3478760, 3478761}), 1},
        {"a reloaded system numbered out of order", numerate({12, 3478761, 5}), 1},
        {"ten thousand columns and more", numerate({10025, 10026}), 1},
        {"a few columns", numerate({1, 2, 26}), 2},
    };
    for (const auto& caso : casi) {
        ASSERT_TRUE(page.CaricaRidotte(caso.colonne));
        page.VisualizzaRidotto();
        const QString testo = g->Modello()->data(g->Modello()->index(caso.piuLunga, 0)).toString();
        // The cell's text keeps 2 pixels from each edge.
        EXPECT_LE(g->fontMetrics().horizontalAdvance(testo), g->columnWidth(0) - 4) << caso.nome;
        EXPECT_EQ(g->columnWidth(1), ModelloSistema::kLarghezze[1]) << caso.nome;
    }
    // A short number keeps the designed width.
    EXPECT_EQ(g->columnWidth(0), ModelloSistema::kLarghezze[0]);
}
