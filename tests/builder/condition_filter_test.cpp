/*
 * Tests the column filter for a generation run in three ways. FiltroCondizioni::Accetta is checked
 * one condition at a time at its limits on single columns. thrCondizionate_Run is then compared
 * column for column with Letterale::Condizionate over every five-number column of 1..20 under many
 * random condition mixes. The last tests check the stage's bookkeeping in StatoElaborazione: a
 * plain copy when nothing is on, a skip when no rebuild is asked, an empty input and a stop raised
 * before the first column.
 */
#include "builder/condition_filter.h"
#include "common/debug_log.h"
#include "generation_fixture.h"
#include "support/literal_generation.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using Valori = ColonneCompatte::Valori;

// One check: a name for the failure message, a change applied to default RunConditions, a
// five-number column and whether it should pass.
struct Caso {
    const char* nome;
    std::function<void(RunConditions&)> imposta;
    Valori colonna;
    bool passa;
};

// Builds an enabled group whose count of listed numbers in a column must lie between min and max.
RunConditions::NumberGroup gruppo(QList<qint64> numeri, qint64 min, qint64 max)
{
    RunConditions::NumberGroup g;
    g.on = true;
    g.numbers = std::move(numeri);
    g.min = min;
    g.max = max;
    return g;
}

// A random mix of conditions, each on about half of the time.
RunConditions condizioniACaso(const FonteCasuale& caso)
{
    // A fair coin: true when the source returns 1 out of 0..1.
    auto acceso = [&caso] { return caso(0, 1) == 1; };
    RunConditions c;
    // The fixed number is on about one trial in four, since only 0 out of 0..3 turns it on.
    c.bUsaFissa1 = caso(0, 3) == 0;
    c.iFissaNum1 = caso(1, 20);
    c.bUsaSomme = acceso();
    c.iSommaMin = caso(15, 50);
    // The maximum is built from the minimum plus a non-negative step, so it is never below it.
    c.iSommaMax = c.iSommaMin + caso(0, 40);
    c.bUsaPariDispari = acceso();
    for (bool& split : c.bUsaPariDisp)
        split = acceso();
    c.bUsaDistMin = acceso();
    c.iDistanzaMin = caso(1, 3);
    c.bUsaDistMax = acceso();
    c.iDistanzaMax = caso(3, 10);
    for (RunConditions::CountRange& d : c.decine) {
        d.on = caso(0, 3) == 0;
        d.min = caso(0, 2);
        d.max = d.min + caso(0, 3);
    }
    c.gemelli.on = acceso();
    c.gemelli.min = 0;
    c.gemelli.max = caso(0, 2);
    for (RunConditions::NumberGroup& g : c.gruppi) {
        g.on = caso(0, 3) == 0;
        // Zero to four numbers drawn from 1..20 with repeats allowed, so groups listing a number
        // twice are exercised too.
        for (qint64 i = caso(0, 4); i > 0; --i)
            g.numbers.append(caso(1, 20));
        g.min = caso(0, 1);
        g.max = g.min + caso(0, 2);
    }
    return c;
}

}  // namespace

TEST(ConditionFilter, EachConditionAtItsBounds)
{
    // Worked bounds: 1+2+3+4+5 is 15, exactly the sum limits, while 1+2+3+4+6 is 16; in 1,3,5,6,9
    // the gaps are 2,2,1,3, so the least gap is 1 and the largest is 3; {2,4,6,8,10} has five
    // evens and passes only when split 5 is ticked.
    const Caso casi[] = {
        {"nothing on", [](RunConditions&) {}, {1, 2, 3, 4, 5}, true},
        {"fixed 1 held", [](RunConditions& c) { c.bUsaFissa1 = true; c.iFissaNum1 = 4; }, {1, 2, 3, 4, 5}, true},
        {"fixed 1 missing", [](RunConditions& c) { c.bUsaFissa1 = true; c.iFissaNum1 = 6; }, {1, 2, 3, 4, 5}, false},
        {"fixed 1 off", [](RunConditions& c) { c.iFissaNum1 = 6; }, {1, 2, 3, 4, 5}, true},
        {"fixed 2 missing", [](RunConditions& c) { c.bUsaFissa2 = true; c.iFissaNum2 = 55; }, {1, 2, 3, 4, 5}, false},
        {"fixed 2 held", [](RunConditions& c) { c.bUsaFissa2 = true; c.iFissaNum2 = 55; }, {1, 2, 3, 4, 55}, true},
        {"group within", [](RunConditions& c) { c.gruppi[0] = gruppo({2, 4, 9}, 1, 2); }, {1, 2, 3, 4, 5}, true},
        {"group above", [](RunConditions& c) { c.gruppi[1] = gruppo({2, 4, 5}, 1, 2); }, {1, 2, 3, 4, 5}, false},
        {"group below", [](RunConditions& c) { c.gruppi[2] = gruppo({9}, 1, 1); }, {1, 2, 3, 4, 5}, false},
        {"group listing a number twice counts it twice",
         [](RunConditions& c) { c.gruppi[0] = gruppo({7, 7}, 0, 1); }, {1, 2, 3, 4, 7}, false},
        {"empty group with 0 allowed", [](RunConditions& c) { c.gruppi[0] = gruppo({}, 0, 1); }, {1, 2, 3, 4, 5}, true},
        {"empty group needing 1", [](RunConditions& c) { c.gruppi[0] = gruppo({}, 1, 1); }, {1, 2, 3, 4, 5}, false},
        {"group off", [](RunConditions& c) { c.gruppi[0] = gruppo({9}, 1, 1); c.gruppi[0].on = false; },
         {1, 2, 3, 4, 5}, true},
        {"sum at both bounds", [](RunConditions& c) { c.bUsaSomme = true; c.iSommaMin = 15; c.iSommaMax = 15; },
         {1, 2, 3, 4, 5}, true},
        {"sum above", [](RunConditions& c) { c.bUsaSomme = true; c.iSommaMin = 15; c.iSommaMax = 15; },
         {1, 2, 3, 4, 6}, false},
        {"sum max below min", [](RunConditions& c) { c.bUsaSomme = true; c.iSommaMin = 20; c.iSommaMax = 10; },
         {1, 2, 3, 4, 9}, false},
        {"five even only through 5/0", [](RunConditions& c) { c.bUsaPariDispari = true; c.bUsaPariDisp[5] = true; },
         {2, 4, 6, 8, 10}, true},
        {"five even refused by 2/3", [](RunConditions& c) { c.bUsaPariDispari = true; c.bUsaPariDisp[2] = true; },
         {2, 4, 6, 8, 10}, false},
        {"two even through 2/3", [](RunConditions& c) { c.bUsaPariDispari = true; c.bUsaPariDisp[2] = true; },
         {1, 2, 3, 4, 5}, true},
        {"even/odd with no split ticked", [](RunConditions& c) { c.bUsaPariDispari = true; }, {1, 2, 3, 4, 5}, false},
        {"splits without the condition", [](RunConditions& c) { c.bUsaPariDisp = {}; }, {1, 2, 3, 4, 5}, true},
        {"least gap 1", [](RunConditions& c) { c.bUsaDistMin = true; c.iDistanzaMin = 1; }, {1, 3, 5, 6, 9}, true},
        {"least gap 2", [](RunConditions& c) { c.bUsaDistMin = true; c.iDistanzaMin = 2; }, {1, 3, 5, 6, 9}, false},
        {"largest gap 3", [](RunConditions& c) { c.bUsaDistMax = true; c.iDistanzaMax = 3; }, {1, 3, 5, 6, 9}, true},
        {"largest gap 2", [](RunConditions& c) { c.bUsaDistMax = true; c.iDistanzaMax = 2; }, {1, 3, 5, 6, 9}, false},
        {"11 lies in 1..11", [](RunConditions& c) { c.decine[0] = {true, 1, 1}; }, {11, 12, 30, 40, 50}, true},
        {"12 lies in 12..22", [](RunConditions& c) { c.decine[1] = {true, 2, 2}; }, {11, 12, 22, 40, 50}, true},
        {"23..33 needs two", [](RunConditions& c) { c.decine[2] = {true, 2, 5}; }, {11, 12, 23, 40, 50}, false},
        {"34..44 at most none", [](RunConditions& c) { c.decine[3] = {true, 0, 0}; }, {11, 12, 23, 44, 50}, false},
        {"55 lies in 45..55", [](RunConditions& c) { c.decine[4] = {true, 2, 2}; }, {11, 12, 23, 45, 55}, true},
        {"twins 11 and 55", [](RunConditions& c) { c.gemelli = {true, 2, 2}; }, {11, 12, 23, 45, 55}, true},
        {"twins at most one", [](RunConditions& c) { c.gemelli = {true, 0, 1}; }, {11, 12, 23, 45, 55}, false},
        {"twins at least one", [](RunConditions& c) { c.gemelli = {true, 1, 5}; }, {1, 12, 23, 45, 54}, false},
    };
    // Each case starts from default-constructed conditions, so only what its setter turns on is
    // checked.
    for (const Caso& caso : casi) {
        RunConditions c;
        caso.imposta(c);
        EXPECT_EQ(FiltroCondizioni(c).Accetta(caso.colonna.data()), caso.passa) << caso.nome;
    }
}

TEST(ConditionFilter, MatchesTheTestsOneByOneOverManyMixedConditions)
{
    // The nested bounds keep p1<p2<p3<p4<p5≤20, so every five-number column of 1..20 is listed
    // once, in ascending order.
    StatoElaborazione stato;
    const DatiElaborazione dati = Dati(PrimiNumeri(20));
    for (qint64 p1 = 1; p1 <= 16; ++p1)
        for (qint64 p2 = p1 + 1; p2 <= 17; ++p2)
            for (qint64 p3 = p2 + 1; p3 <= 18; ++p3)
                for (qint64 p4 = p3 + 1; p4 <= 19; ++p4)
                    for (qint64 p5 = p4 + 1; p5 <= 20; ++p5)
                        stato.Integrali.Append({quint8(p1), quint8(p2), quint8(p3), quint8(p4), quint8(p5)});
    const std::vector<ClsColonna> integrali = Record(stato.Integrali);
    // A fixed seed makes every trial repeat the same condition mixes.
    const FonteCasuale caso = FonteCasualeConSeme(2024);
    for (int prova = 0; prova < 40; ++prova) {
        // A fresh copy of the data and an emptied output each trial, so neither conditions nor
        // columns carry over from one trial to the next.
        DatiElaborazione conCondizioni = dati;
        conCondizioni.Condizioni = condizioniACaso(caso);
        stato.Condizionate.Clear();
        thrCondizionate_Run(stato, conCondizioni);
        const std::vector<ClsColonna> attese = Letterale::Condizionate(integrali, conCondizioni.Condizioni);
        // Stops at the first trial whose output differs, in ids or in numbers.
        ASSERT_EQ(Campi(Record(stato.Condizionate)), Campi(attese)) << "trial " << prova;
        EXPECT_EQ(stato.iTotRowCondizionati, static_cast<qint64>(attese.size()));
        // The stage visits every integral column, whatever it keeps.
        EXPECT_EQ(stato.iCurrCond, static_cast<qint64>(integrali.size()));
    }
}

TEST(ConditionFilter, StageCopiesTheIntegralListWhenNothingIsOnAndSkipsWithoutRebuild)
{
    StatoElaborazione stato;
    stato.Integrali.Append({3, 9, 17, 40, 55});
    stato.Integrali.Append({1, 2, 3, 4, 5});
    DebugLogCapture log;
    thrCondizionate_Run(stato, Dati({}));
    // With nothing on, both columns are kept in order and renumbered 1 and 2.
    EXPECT_EQ(Campi(Record(stato.Condizionate)),
              (std::vector<std::array<qint64, 6>>{{1, 3, 9, 17, 40, 55}, {2, 1, 2, 3, 4, 5}}));
    EXPECT_EQ(stato.iCurrCond, 2);
    EXPECT_EQ(stato.iTotRowCondizionati, 2);
    EXPECT_TRUE(stato.bFineElabCondizionate);
    // Exactly one log line, the stage's name, is written.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("thrCondizionate")});

    DatiElaborazione senzaRebuild = Dati({});
    // Without a rebuild, the sums condition just turned on is not applied: the two earlier columns
    // stay.
    senzaRebuild.bSistemaDaRiElaborare = false;
    senzaRebuild.Condizioni.bUsaSomme = true;
    // Cleared so the check below shows the skipped run still sets it.
    stato.bFineElabCondizionate = false;
    thrCondizionate_Run(stato, senzaRebuild);
    EXPECT_EQ(stato.Condizionate.size(), 2);
    EXPECT_EQ(stato.iCurrCond, 2);
    EXPECT_TRUE(stato.bFineElabCondizionate);
}

TEST(ConditionFilter, EmptyIntegralListAndAStopBeforeTheFirstColumn)
{
    StatoElaborazione vuoto;
    thrCondizionate_Run(vuoto, Dati({}));
    EXPECT_TRUE(vuoto.Condizionate.isEmpty());
    EXPECT_EQ(vuoto.iCurrCond, 0);
    EXPECT_TRUE(vuoto.bFineElabCondizionate);

    StatoElaborazione fermato;
    fermato.Integrali.Append({1, 2, 3, 4, 5});
    fermato.bFerma = true;
    // A stop raised before the first column leaves nothing copied, no column visited and the stage
    // not marked done.
    thrCondizionate_Run(fermato, Dati({}));
    EXPECT_TRUE(fermato.Condizionate.isEmpty());
    EXPECT_EQ(fermato.iCurrCond, 0);
    EXPECT_FALSE(fermato.bFineElabCondizionate);
}
