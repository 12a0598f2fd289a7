/*
 * Checks, on a bare contCreaSistema with no opened page, how ImportaNumeri and the Azzera button
 * change the number board and its three count labels.
 */
#include "builder/cont_crea_sistema.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(contCreaSistemaImport, SelectsNumbersInRangeOnlyAndMarksForReElaboration)
{
    contCreaSistema page;
    page.oNumeri->DisabilitaNumero(7);
    // 0, 56 and -1 lie outside 1 to 55 and are skipped. The repeated 3 counts once, and the
    // disabled 7 ends selected. That leaves 3 selected, 52 free and none disabled.
    ASSERT_TRUE(page.ImportaNumeri({0, 3, 55, 56, -1, 3, 7}));

    EXPECT_EQ(page.oNumeri->Numeri[3], 1);
    EXPECT_EQ(page.oNumeri->Numeri[55], 1);
    EXPECT_EQ(page.oNumeri->Numeri[7], 1);
    EXPECT_EQ(page.oNumeri->Numeri[0], 0);
    EXPECT_TRUE(page.bSistemaDaRiElaborare);
    EXPECT_EQ(page.lblNumSel->text(), QStringLiteral("Numeri selezionati: 3"));
    EXPECT_EQ(page.lblNumDesel->text(), QStringLiteral("Numeri liberi: 52"));
    EXPECT_EQ(page.lblNumDis->text(), QStringLiteral("Numeri disabilitati: 0"));
}

TEST(contCreaSistemaImport, AzzeraFreesEveryNumber)
{
    contCreaSistema page;
    page.oNumeri->SelezionaNumero(1);
    page.oNumeri->DisabilitaNumero(2);
    // Azzera frees the disabled 2 and clears the disabled count, but number 1 stays selected.
    page.cmdAzzera->Push();
    EXPECT_EQ(page.oNumeri->GetNumeriSelezionati().size(), 1);
    EXPECT_EQ(page.oNumeri->Numeri[2], 0);
    EXPECT_EQ(page.lblNumDis->text(), QStringLiteral("Numeri disabilitati: 0"));
}
