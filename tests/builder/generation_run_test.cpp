/*
 * Drives ElaborazioneSistema through whole runs and checks them against the step-by-step reference
 * in Letterale. Esegui runs all four stages to the end. Avvia starts them in the background,
 * AttendiFase waits for the current stage, and TickFase reports its counts, seconds and outcome,
 * moving on to the next stage until Terminata; later ticks answer Inattiva. Ferma raises a stop
 * that the next tick reports as Fermata. A hand-moved clock and seeded random sources make times
 * and columns repeatable.
 */
#include "builder/generation_run.h"
#include "common/debug_log.h"
#include "generation_fixture.h"
#include "support/literal_generation.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Fase = ElaborazioneSistema::Fase;
using Esito = ElaborazioneSistema::Esito;

// A clock the test moves by hand, in seconds.
struct Orologio {
    // Shared, so every copy of the clock function sees the value the test writes.
    std::shared_ptr<qint64> secondi = std::make_shared<qint64>(0);
    ElaborazioneSistema::Orologio funzione() const
    {
        // Returns secondi times one million plus 999, a fraction short of the next second, so
        // tick.secondi must come out as the whole seconds written.
        return [s = secondi] { return *s * 1000000 + 999; };
    }
};

}  // namespace

TEST(GenerationRun, ARunGivesTheColumnsOfTheStepByStepRun)
{
    // Guarantee indexes 0 to 3 are tried. The same seed on both sides makes the shuffle, and so
    // every list, comparable with the reference.
    for (qint64 garanzia = 0; garanzia <= 3; ++garanzia) {
        ElaborazioneSistema run;
        run.SetFonteCasuale(FonteCasualeConSeme(31));
        const DatiElaborazione dati = Dati({1, 5, 9, 12, 18, 22, 30, 33, 41, 47, 52, 55}, garanzia);
        EXPECT_EQ(run.Esegui(dati), Esito::Terminata);
        EXPECT_FALSE(run.InCorso());
        const Letterale::Risultato atteso = Letterale::Genera(dati, FonteCasualeConSeme(31));
        EXPECT_EQ(Campi(Record(run.Stato().Matrice)), Campi(atteso.Matrice));
        EXPECT_EQ(Campi(Record(run.Stato().Integrali)), Campi(atteso.Integrali));
        EXPECT_EQ(Campi(Record(run.Stato().Condizionate)), Campi(atteso.Condizionate));
        EXPECT_EQ(Campi(Record(run.Stato().Ridotte)), Campi(atteso.Ridotte)) << garanzia;
    }
}

TEST(GenerationRun, TicksShowCountsAndTimesAndChainTheStages)
{
    ElaborazioneSistema run;
    Orologio orologio;
    run.SetOrologio(orologio.funzione());
    run.SetFonteCasuale(FonteCasualeConSeme(2));
    DebugLogCapture log;
    run.Avvia(Dati(PrimiNumeri(10), 1));
    EXPECT_EQ(run.FaseCorrente(), Fase::Matrice);

    struct Passo {
        qint64 secondi;
        Fase fase;
        Esito esito;
        qint64 secondiMostrati;
    };
    // The matrix and integral stages count from the start of the run; the conditioned and
    // reduced stages from their own start.
    const Passo passi[] = {
        {7, Fase::Matrice, Esito::FaseSeguente, 7},
        {9, Fase::Integrali, Esito::FaseSeguente, 9},
        {12, Fase::Condizionate, Esito::FaseSeguente, 3},
        {3725 + 12, Fase::Ridotte, Esito::Terminata, 3725},
    };
    // Each step waits for the stage to end, sets the clock, then ticks. The reduced stage starts
    // at 12 seconds, so 3737 on the clock shows 3725.
    for (const Passo& passo : passi) {
        run.AttendiFase();
        *orologio.secondi = passo.secondi;
        const ElaborazioneSistema::Tick tick = run.TickFase();
        EXPECT_EQ(tick.fase, passo.fase);
        EXPECT_EQ(tick.esito, passo.esito);
        EXPECT_EQ(tick.secondi, passo.secondiMostrati);
    }
    // After Terminata no stage runs, so a further tick reports Inattiva. Ten numbers give C(10,5)
    // = 252 columns in each of the first three lists.
    const ElaborazioneSistema::Tick dopo = run.TickFase();
    EXPECT_EQ(dopo.esito, Esito::Inattiva);
    EXPECT_EQ(run.Stato().Matrice.size(), 252);
    EXPECT_EQ(run.Stato().Integrali.size(), 252);
    EXPECT_EQ(run.Stato().Condizionate.size(), 252);
    EXPECT_TRUE(log.contains(QStringLiteral("tmrMatrice - end")));
    EXPECT_TRUE(log.contains(QStringLiteral("tmrRidotte - end")));
    // Each stage writes one line starting with thr when it begins, so the filtered log lists the
    // four stages in order, each once.
    const QStringList avvii = log.lines().filter(QStringLiteral("thr"));
    EXPECT_EQ(avvii, (QStringList{QStringLiteral("thrMatrice"), QStringLiteral("thrIntegrali"),
                                  QStringLiteral("thrCondizionate"), QStringLiteral("thrRidotte")}));
}

TEST(GenerationRun, TickOfAnEndedStageReportsItsFinalCountsAndProgress)
{
    ElaborazioneSistema run;
    run.Avvia(Dati(PrimiNumeri(9), 2));
    run.AttendiFase();
    ElaborazioneSistema::Tick tick = run.TickFase();
    // Nine numbers give C(9,5) = 126. elementi holds one count per stage, indexed by stage, and
    // still reports the count of an ended stage.
    EXPECT_EQ(tick.elementi[0], 126);
    run.AttendiFase();
    tick = run.TickFase();
    EXPECT_EQ(tick.fase, Fase::Integrali);
    // Both presi and elementiIngresso equal the matrix count fed into the integral stage.
    EXPECT_EQ(tick.presi, 126);
    EXPECT_EQ(tick.elementiIngresso, 126);
    EXPECT_EQ(tick.elementi[1], 126);
    run.AttendiFase();
    run.TickFase();
    run.AttendiFase();
    tick = run.TickFase();
    EXPECT_EQ(tick.fase, Fase::Ridotte);
    EXPECT_EQ(tick.esito, Esito::Terminata);
    EXPECT_EQ(tick.presi, 126);
    EXPECT_EQ(tick.elementi[3], run.Stato().Ridotte.size());
}

TEST(GenerationRun, AStopIsSeenAtTheNextTickOfWhicheverStageRuns)
{
    // Stops the run at each of the four stages in turn, after letting the earlier stages end with
    // FaseSeguente.
    for (int fase = 0; fase < 4; ++fase) {
        ElaborazioneSistema run;
        run.SetFonteCasuale(FonteCasualeConSeme(4));
        run.Avvia(Dati(PrimiNumeri(40), 1));
        for (int f = 0; f < fase; ++f) {
            run.AttendiFase();
            ASSERT_EQ(run.TickFase().esito, Esito::FaseSeguente);
        }
        ASSERT_EQ(static_cast<int>(run.FaseCorrente()), fase);
        run.Ferma();
        // A stop wins over a stage that has ended meanwhile.
        run.AttendiFase();
        const ElaborazioneSistema::Tick tick = run.TickFase();
        EXPECT_EQ(static_cast<int>(tick.fase), fase);
        EXPECT_EQ(tick.esito, Esito::Fermata);
        EXPECT_FALSE(run.InCorso());
        EXPECT_EQ(run.TickFase().esito, Esito::Inattiva);

        // The next run starts again from the matrix, the stop flag cleared.
        EXPECT_EQ(run.Esegui(Dati(PrimiNumeri(8), 1)), Esito::Terminata);
        // Eight numbers give C(8,5) = 56 matrix columns.
        EXPECT_EQ(run.Stato().Matrice.size(), 56);
        EXPECT_FALSE(run.Stato().bFerma);
    }
}

TEST(GenerationRun, ARunWithoutRebuildRedoesOnlyTheReduction)
{
    ElaborazioneSistema run;
    run.SetFonteCasuale(FonteCasualeConSeme(12));
    const DatiElaborazione dati = Dati({2, 6, 11, 15, 19, 24, 28, 33, 37, 40, 44, 48, 51, 55}, 0);
    ASSERT_EQ(run.Esegui(dati), Esito::Terminata);
    const auto integrali = Campi(Record(run.Stato().Integrali));
    const QList<qint64> mescolati = run.Stato().NumeriMescolati;

    DatiElaborazione g3 = dati;
    // With no rebuild, the matrix, integral and conditioned lists must stay, and only the
    // reduction is redone with guarantee index 2.
    g3.bSistemaDaRiElaborare = false;
    g3.iGaranziaRidotto = 2;
    DebugLogCapture log;
    ASSERT_EQ(run.Esegui(g3), Esito::Terminata);
    // No iRndNumber line means no shuffle took place, so NumeriMescolati and the integral columns
    // are those of the first run.
    EXPECT_FALSE(log.contains(QStringLiteral("iRndNumber")));
    EXPECT_EQ(Campi(Record(run.Stato().Integrali)), integrali);
    EXPECT_EQ(run.Stato().NumeriMescolati, mescolati);
    // The reference reduction gets the kept conditioned columns, the kept shuffle and the count of
    // picked numbers.
    const Letterale::Colonne attese = Letterale::Ridotte(Record(run.Stato().Condizionate), mescolati,
                                                         dati.TotNumSelezionati(), false, 2);
    EXPECT_EQ(Campi(Record(run.Stato().Ridotte)), Campi(attese));

    // The same guarantee again keeps the same columns in the same order.
    const auto ridotte = Campi(Record(run.Stato().Ridotte));
    ASSERT_EQ(run.Esegui(g3), Esito::Terminata);
    EXPECT_EQ(Campi(Record(run.Stato().Ridotte)), ridotte);
}

TEST(GenerationRun, EachEndedStageIsAnnouncedOnTheOwnersThread)
{
    ElaborazioneSistema run;
    int annunci = 0;
    QEventLoop loop;
    // The slot runs on the loop's thread. It ticks to move the run on and quits on an end or a
    // stop, so four announcements mean one per stage.
    QObject::connect(&run, &ElaborazioneSistema::FaseConclusa, &loop, [&] {
        ++annunci;
        const ElaborazioneSistema::Tick tick = run.TickFase();
        if (tick.esito == Esito::Terminata || tick.esito == Esito::Fermata)
            loop.quit();
    });
    // Quits after 30 seconds if no end is announced, so a hang fails the count instead of blocking
    // the test.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    run.Avvia(Dati(PrimiNumeri(15), 1));
    loop.exec();
    EXPECT_EQ(annunci, 4);
    EXPECT_FALSE(run.InCorso());
}

TEST(GenerationRun, FewerThanFivePickedNumbersEndWithEmptyLists)
{
    ElaborazioneSistema run;
    // Four numbers make no five-number column, yet the run still ends as Terminata.
    EXPECT_EQ(run.Esegui(Dati({3, 9, 27, 44}, 1)), Esito::Terminata);
    EXPECT_TRUE(run.Stato().Matrice.isEmpty());
    EXPECT_TRUE(run.Stato().Integrali.isEmpty());
    EXPECT_TRUE(run.Stato().Ridotte.isEmpty());
}
