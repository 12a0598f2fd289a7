/*
 * Drives the contCreaSistema page through its buttons and a click on the number board. Each tool
 * button changes the states in oNumeri, sets bSistemaDaRiElaborare and refreshes the three counter
 * labels. Counters joins those labels so one comparison checks all three.
 */
#include "builder/cont_crea_sistema.h"
#include "support/widget_events.h"
#include "ui/cust_button.h"
#include "ui/m_funz.h"
#include "ui/numbers55.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace
{

QString Counters(const contCreaSistema& page)
{
    return page.lblNumSel->text() + QStringLiteral(", ") + page.lblNumDesel->text() + QStringLiteral(", ") +
           page.lblNumDis->text();
}

}  // namespace

TEST(BuilderBoard, EachToolButtonChangesTheBoardMarksThePageAndRefreshesTheCounters)
{
    const struct {
        // A pointer to the button member, so one loop can push each button on its own page.
        CustButton* contCreaSistema::*button;
        const char* counters;          // from 1, 11 selected and 3, 33 disabled
        std::array<qint64, 4> states;  // of 1, 2, 3, 22 afterwards
    } cases[] = {
        {&contCreaSistema::cmdAzzera, "0 55 0", {0, 0, 0, 0}},
        {&contCreaSistema::cmdSelTutti, "53 0 2", {1, 1, -1, 1}},
        {&contCreaSistema::cmdSelAbilitati, "53 0 2", {1, 1, -1, 1}},
        {&contCreaSistema::cmdDeselAbilitati, "0 53 2", {0, 0, -1, 0}},
        {&contCreaSistema::cmdInvertiSel, "51 2 2", {0, 1, -1, 1}},
        {&contCreaSistema::cmdAbilitaTutti, "2 53 0", {1, 0, 0, 0}},
        {&contCreaSistema::cmdDisabSel, "0 51 4", {-1, 0, -1, 0}},
        {&contCreaSistema::cmdSelGemelli, "5 48 2", {1, 0, -1, 1}},
    };
    // States here read 1 selected, 0 free, -1 disabled. Inverting selects the 51 other free
    // numbers, and Sel. gemelli adds 22, 44 and 55 to 1 and 11.
    for (const auto& c : cases) {
        // A fresh page per case, so no button sees another case's changes.
        contCreaSistema page;
        page.oNumeri->SelezionaNumero(1);
        page.oNumeri->SelezionaNumero(11);
        page.oNumeri->DisabilitaNumero(3);
        page.oNumeri->DisabilitaNumero(33);
        (page.*c.button)->Push();
        const QStringList counts = QString::fromLatin1(c.counters).split(u' ');
        const QString name = (page.*c.button)->objectName();
        EXPECT_EQ(Counters(page), QStringLiteral("Numeri selezionati: %1, Numeri liberi: %2, Numeri disabilitati: %3")
                                      .arg(counts[0], counts[1], counts[2]))
            << qPrintable(name);
        const qint64 watched[] = {1, 2, 3, 22};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(page.oNumeri->Numeri[watched[i]], c.states[i]) << qPrintable(name) << " " << watched[i];
        EXPECT_TRUE(page.bSistemaDaRiElaborare) << qPrintable(name);
    }
}

TEST(BuilderBoard, AToolThatChangesNothingStillMarksThePage)
{
    contCreaSistema page;
    page.cmdAbilitaTutti->Push();
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    // Changes() shows the flag was set exactly once, even though no number changed.
    EXPECT_EQ(page.bSistemaDaRiElaborare.Changes(), 1u);
}

TEST(BuilderBoard, RandomNumbersSelectOnlyFreeNumbers)
{
    mFunz::SeedRandomNumber(3);
    contCreaSistema page;
    for (qint64 n = 1; n <= 50; ++n)
        page.oNumeri->DisabilitaNumero(n);
    page.cmdNumeriCasuali->Push();
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    for (qint64 n = 1; n <= 50; ++n)
        EXPECT_EQ(page.oNumeri->Numeri[n], -1) << n;
    // Recomputes TotNumSelezionati so the label can be checked against the random count.
    page.oNumeri->GetNumeriStats();
    EXPECT_EQ(page.lblNumSel->text(), QStringLiteral("Numeri selezionati: %1").arg(page.oNumeri->TotNumSelezionati));
    EXPECT_EQ(page.lblNumDis->text(), QStringLiteral("Numeri disabilitati: 50"));
}

TEST(BuilderBoard, AClickOnANumberRefreshesTheCountersAtOnce)
{
    contCreaSistema page;
    WidgetEvents::Click(page.oNumeri, QPointF(43, 45));  // the cell of number 1
    // The click alone must refresh the counters, with no button pushed.
    EXPECT_EQ(page.oNumeri->Numeri[1], 1);
    EXPECT_EQ(page.lblNumSel->text(), QStringLiteral("Numeri selezionati: 1"));
    EXPECT_EQ(page.lblNumDesel->text(), QStringLiteral("Numeri liberi: 54"));
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
}
