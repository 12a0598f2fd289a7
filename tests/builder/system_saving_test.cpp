/*
 * Tests how a finished system becomes a saved record. IntestazioneSistema copies the builder
 * settings, the column count and a date into an SS01_SISTEMI header. NomeSistemaProposto derives a
 * default name from that header. SalvaColonneSistema writes the header and its columns to the user
 * database and writes the new key back into the header. The database tests reread every field and
 * column, and check that a failed save leaves nothing behind.
 */
#include "builder/system_saving.h"
#include "db/user_store.h"
#include "db/user_store_fixture.h"
#include "generation_fixture.h"

#include <gtest/gtest.h>

namespace {

// Every setting different from the others and from its default.
ImpostazioniSistema impostazioniPiene()
{
    // The 0 at the front must be dropped from SS01_NUMERI. The flags mix true and false so that a
    // field read from the wrong switch shows up.
    ImpostazioniSistema s;
    s.NumeriSelezionati = {0, 3, 17, 40, 41, 42, 55};
    s.TotNumSelezionati = 6;
    s.IdxGaranzia = 2;
    RunConditions& c = s.Condizioni;
    c.bUsaFissa1 = true;
    c.iFissaNum1 = 17;
    c.bUsaFissa2 = false;
    c.iFissaNum2 = 41;
    // Each group is on, minimum, maximum and its numbers. The third group is on but holds no
    // numbers, which must give an empty SS01_GRUPPO3_NUMS.
    c.gruppi[0] = {true, 1, 2, {5, 12, 33}};
    c.gruppi[1] = {false, 3, 4, {7}};
    c.gruppi[2] = {true, 0, 1, {}};
    c.bUsaSomme = true;
    c.iSommaMin = 90;
    c.iSommaMax = 210;
    c.bUsaPariDispari = true;
    c.bUsaPariDisp = {true, false, true, false, false, true};
    c.bUsaDistMin = false;
    c.iDistanzaMin = 3;
    c.bUsaDistMax = true;
    c.iDistanzaMax = 29;
    // Each range is on, minimum, maximum, matching the SS01_Grp_* columns in order from 1-11 to
    // 45-55.
    c.decine = {{{true, 1, 2}, {false, 0, 3}, {true, 2, 4}, {false, 1, 5}, {true, 0, 1}}};
    c.gemelli = {true, 0, 2};
    return s;
}

}  // namespace

TEST(SystemSaving, HeaderTakesEverySettingAndProposesAName)
{
    // IdxGaranzia 2 maps to SS01_GARANZIA_DEL 3 and SS01_GARANZIA_CON 5. The name reads numbers N,
    // G with the DEL value, C with the column count, then the Condizionato suffix when
    // ConCondizioni is set.
    const SS01_SISTEMI r = IntestazioneSistema(impostazioniPiene(), 25, QDate(2026, 5, 4));
    EXPECT_EQ(r.SS01_DATA, QDate(2026, 5, 4));
    EXPECT_EQ(r.SS01_NUMERI, QStringLiteral("3,17,40,41,42,55"));
    EXPECT_EQ(r.SS01_TOT_NUMERI, 6);
    EXPECT_EQ(r.SS01_IDX_GARANZIA, 2);
    EXPECT_EQ(r.SS01_GARANZIA_DEL, 3);
    EXPECT_EQ(r.SS01_GARANZIA_CON, 5);
    EXPECT_EQ(r.SS01_TOT_COLONNE, 25);
    EXPECT_EQ(r.SS01_GRUPPO1_NUMS, QStringLiteral("5-12-33"));
    EXPECT_EQ(r.SS01_GRUPPO2_NUMS, QStringLiteral("7"));
    EXPECT_EQ(r.SS01_GRUPPO3_NUMS, QString());
    EXPECT_TRUE(r.ConCondizioni);
    EXPECT_EQ(NomeSistemaProposto(r), QStringLiteral("6N - G3 - C25 - Condizionato"));
}

TEST(SystemSaving, WhatCountsAsBuiltWithConditionsAndTheGuaranteeFields)
{
    // Default settings put G5 in the name, index 3 gives G2, and -1 gives G0. Setting every
    // bUsaPariDisp entry alone does not mark a system as conditioned, while one user group or one
    // range does.
    const struct {
        const char* nome;
        std::function<void(ImpostazioniSistema&)> imposta;
        const char* atteso;
    } casi[] = {
        {"nothing", [](ImpostazioniSistema&) {}, "0N - G5 - C0"},
        {"splits alone", [](ImpostazioniSistema& s) { s.Condizioni.bUsaPariDisp = {true, true, true, true, true, true}; },
         "0N - G5 - C0"},
        {"a user group alone", [](ImpostazioniSistema& s) { s.Condizioni.gruppi[1].on = true; },
         "0N - G5 - C0 - Condizionato"},
        {"a range alone", [](ImpostazioniSistema& s) { s.Condizioni.decine[4].on = true; },
         "0N - G5 - C0 - Condizionato"},
        {"no guarantee chosen", [](ImpostazioniSistema& s) { s.IdxGaranzia = -1; }, "0N - G0 - C0"},
        {"G2", [](ImpostazioniSistema& s) { s.IdxGaranzia = 3; }, "0N - G2 - C0"},
    };
    for (const auto& caso : casi) {
        ImpostazioniSistema s;
        caso.imposta(s);
        const SS01_SISTEMI r = IntestazioneSistema(s, 0, QDate(2026, 1, 1));
        EXPECT_EQ(NomeSistemaProposto(r), QString::fromLatin1(caso.atteso)) << caso.nome;
        // With no numbers chosen, the list is an empty string.
        EXPECT_EQ(r.SS01_NUMERI, QString()) << caso.nome;
    }
    ImpostazioniSistema senza;
    senza.IdxGaranzia = -1;
    const SS01_SISTEMI r = IntestazioneSistema(senza, 0, QDate(2026, 1, 1));
    EXPECT_EQ(r.SS01_IDX_GARANZIA, -1);
    EXPECT_EQ(r.SS01_GARANZIA_DEL, 0);
    EXPECT_EQ(r.SS01_GARANZIA_CON, 0);
}

TEST(SystemSaving, EveryHeaderFieldAndColumnComesBackFromTheDatabase)
{
    UserDatabase database;
    ColonneCompatte colonne;
    colonne.Append({3, 17, 40, 41, 42});
    colonne.Append({17, 40, 41, 42, 55});
    colonne.Append({3, 40, 41, 42, 55});
    SS01_SISTEMI r = IntestazioneSistema(impostazioniPiene(), colonne.size(), QDate(2026, 5, 4));
    r.SS01_NOME = QStringLiteral("6N - G3 - C3 - l'ultimo");
    // The key written back into r must equal the last SS01 id that the store reports.
    ASSERT_TRUE(SalvaColonneSistema(r, colonne));
    EXPECT_EQ(r.SS01_ID, userDB::GetRs_LastSS01());

    std::optional<RecordSet> rs = userDB::GetRs_SS01(0);
    ASSERT_TRUE(rs);
    // The header has 57 columns and campi names each one, so a table column without a check here
    // makes the count differ.
    ASSERT_EQ(rs->ColumnCount(), 57);
    const std::pair<const char*, QVariant> campi[] = {
        {"SS01_ID", r.SS01_ID},
        {"SS01_DATA", QStringLiteral("2026-05-04")},
        {"SS01_NOME", r.SS01_NOME},
        {"SS01_TOT_NUMERI", 6},
        {"SS01_NUMERI", QStringLiteral("3,17,40,41,42,55")},
        {"SS01_IDX_GARANZIA", 2},
        {"SS01_GARANZIA_DEL", 3},
        {"SS01_GARANZIA_CON", 5},
        {"SS01_TOT_COLONNE", 3},
        {"SS01_SOMMA_MIN_MAX", 1},
        {"SS01_SOMMA_MIN_VAL", 90},
        {"SS01_SOMMA_MAX_VAL", 210},
        {"SS01_PARI_DISP", 1},
        {"SS01_PARI_DISP_05", 1},
        {"SS01_PARI_DISP_14", 0},
        {"SS01_PARI_DISP_23", 1},
        {"SS01_PARI_DISP_32", 0},
        {"SS01_PARI_DISP_41", 0},
        {"SS01_PARI_DISP_50", 1},
        {"SS01_DISTANZA_MIN", 0},
        {"SS01_DISTANZA_MIN_VAL", 3},
        {"SS01_DISTANZA_MAX", 1},
        {"SS01_DISTANZA_MAX_VAL", 29},
        {"SS01_Grp_01_11", 1},
        {"SS01_Grp_01_11_MIN", 1},
        {"SS01_Grp_01_11_MAX", 2},
        {"SS01_Grp_12_22", 0},
        {"SS01_Grp_12_22_MIN", 0},
        {"SS01_Grp_12_22_MAX", 3},
        {"SS01_Grp_23_33", 1},
        {"SS01_Grp_23_33_MIN", 2},
        {"SS01_Grp_23_33_MAX", 4},
        {"SS01_Grp_34_44", 0},
        {"SS01_Grp_34_44_MIN", 1},
        {"SS01_Grp_34_44_MAX", 5},
        {"SS01_Grp_45_55", 1},
        {"SS01_Grp_45_55_MIN", 0},
        {"SS01_Grp_45_55_MAX", 1},
        {"SS01_GEMELLI", 1},
        {"SS01_GEMELLI_MIN", 0},
        {"SS01_GEMELLI_MAX", 2},
        {"SS01_FISSA1", 1},
        {"SS01_FISSA1_NUM", 17},
        {"SS01_FISSA2", 0},
        {"SS01_FISSA2_NUM", 41},
        {"SS01_GRUPPO1", 1},
        {"SS01_GRUPPO1_MIN", 1},
        {"SS01_GRUPPO1_MAX", 2},
        {"SS01_GRUPPO1_NUMS", QStringLiteral("5-12-33")},
        {"SS01_GRUPPO2", 0},
        {"SS01_GRUPPO2_MIN", 3},
        {"SS01_GRUPPO2_MAX", 4},
        {"SS01_GRUPPO2_NUMS", QStringLiteral("7")},
        {"SS01_GRUPPO3", 1},
        {"SS01_GRUPPO3_MIN", 0},
        {"SS01_GRUPPO3_MAX", 1},
        {"SS01_GRUPPO3_NUMS", QString()},
    };
    EXPECT_EQ(std::size(campi), 57U);
    // Values compare as text. Flags read back as 1 or 0, the date as yyyy-MM-dd, and the
    // apostrophe in the name comes back unchanged.
    for (const auto& [nome, valore] : campi)
        EXPECT_EQ(rs->Value(QString::fromLatin1(nome)).toString(), valore.toString()) << nome;

    std::vector<ClsColonna> lette;
    // Reads the columns through the SS02 cursor until it passes the last row, then compares them
    // field by field with the list that was saved.
    for (auto cursor = userDB::GetRs_SS02(r.SS01_ID, 0); cursor && !cursor->AfterLastRow(); cursor->MoveNext())
        lette.push_back(cursor->Colonna());
    EXPECT_EQ(Campi(lette), Campi(Record(colonne)));
}

TEST(SystemSaving, ASecondSaveGetsItsOwnKeyAndAFailureLeavesNothing)
{
    UserDatabase database;
    ColonneCompatte colonne;
    colonne.Append({1, 2, 3, 4, 5});
    colonne.Append({6, 7, 8, 9, 10});
    SS01_SISTEMI primo = IntestazioneSistema(ImpostazioniSistema(), colonne.size(), QDate(2026, 1, 1));
    SS01_SISTEMI secondo = primo;
    ASSERT_TRUE(SalvaColonneSistema(primo, colonne));
    ASSERT_TRUE(SalvaColonneSistema(secondo, colonne));
    EXPECT_NE(primo.SS01_ID, secondo.SS01_ID);
    // Two saves of two columns each leave four SS02 rows, one set per header.
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 4);

    // The trigger aborts the insert of column 2, so the save fails part way. The counts below show
    // that neither a third header nor any of its columns remains.
    database.Exec(QStringLiteral("create trigger rifiuta before insert on SS02_COLONNE when new.SS02_NCOL = 2 "
                                 "begin select raise(abort, 'no'); end;"));
    SS01_SISTEMI terzo = primo;
    // The copy carries primo's key, so it is reset to 0 to show that a failed save leaves the key
    // untouched.
    terzo.SS01_ID = 0;
    EXPECT_FALSE(SalvaColonneSistema(terzo, colonne));
    EXPECT_EQ(terzo.SS01_ID, 0);
    EXPECT_EQ(database.Count(QStringLiteral("SS01_SISTEMI")), 2);
    EXPECT_EQ(database.Count(QStringLiteral("SS02_COLONNE")), 4);
}
