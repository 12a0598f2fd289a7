/*
 * Checks SviluppaMatrice, which turns a matrix's columns of positions into columns of picked
 * numbers or refuses with an explanation. Also checks IntestazioneSviluppo, which builds the
 * saved-system header for a development, including how it maps the guarantee. The last test covers
 * the position helpers LimitaPosizione, PosizioniRipetute and ControllaPosizioni.
 */
#include "matrices/matrix_columns.h"
#include "matrices/matrix_development.h"
#include "matrices/matrix_positions.h"

#include <gtest/gtest.h>

namespace {

using Riga = std::array<qint64, 5>;

// Reads a developed column back as its five numbers, in their order.
Riga numeri(const ClsColonna& c) { return {c.Num1, c.Num2, c.Num3, c.Num4, c.Num5}; }

// A matrix's columns as the page holds them, stored at positions 1, 2, 3 ...
ColonneMatrice matrice(const std::vector<PosizioniColonna>& colonne)
{
    ColonneMatrice result;
    for (const PosizioniColonna& p : colonne) {
        SS04_MATRICE rec;
        // The key comes from the size before the append, so the columns get keys 1, 2, 3 and
        // matching positions.
        rec.SS04_ID = result.size() + 1;
        rec.SS04_POS = static_cast<double>(rec.SS04_ID);
        ImpostaPosizioni(rec, p);
        result.Append(rec);
    }
    return result;
}

// Seven picked numbers; position p stands for the p-th of them.
const QList<qint64> kScelti{3, 8, 15, 22, 30, 41, 50};
// Picked numbers to take the first ones of.
const QList<qint64> kMolti{3, 8, 15, 22, 30, 41, 50, 52, 55};

}  // namespace

TEST(MatrixDevelopment, PositionsBecomeThePickedNumbersInTheColumnsOrder)
{
    // Each position picks from kScelti by its place: {1,2,3,4,7} gives 3, 8, 15, 22, 50. The third
    // column, {5,3,1,2,4}, gives 30, 15, 3, 8, 22, so the column's order is kept and not sorted.
    const EsitoSviluppo esito =
        SviluppaMatrice(7, kScelti, matrice({{1, 2, 3, 4, 7}, {2, 4, 5, 6, 7}, {5, 3, 1, 2, 4}}));
    ASSERT_TRUE(esito.sviluppo) << qPrintable(esito.spiegazione);
    const SviluppoMatrice& s = *esito.sviluppo;
    EXPECT_EQ(s.numeri, kScelti);
    ASSERT_EQ(s.colonne.size(), 3);
    EXPECT_EQ(numeri(s.colonne.At(0)), (Riga{3, 8, 15, 22, 50}));
    EXPECT_EQ(numeri(s.colonne.At(1)), (Riga{8, 22, 30, 41, 50}));
    EXPECT_EQ(numeri(s.colonne.At(2)), (Riga{30, 15, 3, 8, 22}));
    // The developed columns are numbered 1 to n.
    for (qint64 i = 0; i < 3; ++i)
        EXPECT_EQ(s.colonne.ID(i), i + 1);

    // A total of zero with no numbers and no columns is accepted and gives an empty development,
    // not a refusal.
    const EsitoSviluppo vuoto = SviluppaMatrice(0, {}, ColonneMatrice());
    ASSERT_TRUE(vuoto.sviluppo);
    EXPECT_TRUE(vuoto.sviluppo->colonne.isEmpty());
}

TEST(MatrixDevelopment, RefusesAWrongCountAndNamesTheFirstBadColumn)
{
    // The total is a double, so 7.5 can never equal a count of picked numbers. The first bad
    // column is named by its ordinal. A position out of the range 1 to total is reported before a
    // repeat in the same column.
    const struct {
        double totNumeri;
        qint64 picked;
        std::vector<PosizioniColonna> colonne;
        const char* fragment;  // in the explanation
    } cases[] = {
        {7, 6, {{1, 2, 3, 4, 5}}, "non corrisponde al totale numeri del sistema"},
        {7, 8, {{1, 2, 3, 4, 5}}, "non corrisponde al totale numeri del sistema"},
        {7.5, 7, {{1, 2, 3, 4, 5}}, "non corrisponde al totale numeri del sistema"},
        {56, 7, {}, "non corrisponde al totale numeri del sistema"},
        {7, 7, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 8}}, "La colonna 2° usa la posizione 8, fuori dalle posizioni da 1 a 7."},
        {7, 7, {{0, 2, 3, 4, 5}}, "La colonna 1° usa la posizione 0,"},
        {7, 7, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, -3, 3, 4, 5}}, "La colonna 3° usa la posizione -3,"},
        {7, 7, {{1, 2, 4, 4, 5}}, "La colonna 1° usa più volte la posizione 4."},
        // Out of range is told before a repeat in the same column.
        {7, 7, {{2, 2, 3, 4, 9}}, "usa la posizione 9,"},
    };
    for (const auto& c : cases) {
        // first(n) takes the first n numbers of kMolti, so the picked count varies per case.
        const EsitoSviluppo esito = SviluppaMatrice(c.totNumeri, kMolti.first(c.picked), matrice(c.colonne));
        EXPECT_FALSE(esito.sviluppo) << c.fragment;
        EXPECT_TRUE(esito.spiegazione.contains(QString::fromUtf8(c.fragment))) << qPrintable(esito.spiegazione);
    }
    // The whole explanation for a count mismatch is two sentences separated by a blank line.
    EXPECT_EQ(SviluppaMatrice(6, kScelti, ColonneMatrice()).spiegazione,
              QStringLiteral("Il totale numeri selezionati non corrisponde al totale numeri del sistema.\n\n"
                             "Selezionare un totale di numeri uguale al sistema."));
}

TEST(MatrixDevelopment, SavedHeaderCarriesTheDevelopmentAndNoCondition)
{
    const EsitoSviluppo esito = SviluppaMatrice(7, kScelti, matrice({{1, 2, 3, 4, 7}, {2, 4, 5, 6, 7}}));
    ASSERT_TRUE(esito.sviluppo);
    const QDate oggi(2024, 5, 17);
    // The guarantee is 3 with 5, the name is "Mia" and the date is fixed, so each header field can
    // be checked exactly.
    const SS01_SISTEMI rec = IntestazioneSviluppo(*esito.sviluppo, 3, 5, QStringLiteral("Mia"), oggi);
    EXPECT_EQ(rec.SS01_DATA, oggi);
    EXPECT_EQ(rec.SS01_NOME, QStringLiteral("Mia"));
    EXPECT_EQ(rec.SS01_TOT_NUMERI, 7);
    // The picked numbers are joined by commas with no spaces, in the order they were picked.
    EXPECT_EQ(rec.SS01_NUMERI, QStringLiteral("3,8,15,22,30,41,50"));
    EXPECT_EQ(rec.SS01_TOT_COLONNE, 2);
    EXPECT_FALSE(rec.ConCondizioni);
    // Every condition switch is off (0), while the value fields behind them carry the fixed
    // defaults checked below.
    const qint64 conditionsOff[] = {rec.SS01_SOMMA_MIN_MAX, rec.SS01_PARI_DISP,  rec.SS01_DISTANZA_MIN,
                                    rec.SS01_DISTANZA_MAX,  rec.SS01_Grp_01_11,  rec.SS01_Grp_12_22,
                                    rec.SS01_Grp_23_33,     rec.SS01_Grp_34_44,  rec.SS01_Grp_45_55,
                                    rec.SS01_GEMELLI,       rec.SS01_FISSA1,     rec.SS01_FISSA2,
                                    rec.SS01_GRUPPO1,       rec.SS01_GRUPPO2,    rec.SS01_GRUPPO3,
                                    rec.SS01_FISSA1_NUM,    rec.SS01_FISSA2_NUM, rec.SS01_PARI_DISP_05,
                                    rec.SS01_PARI_DISP_14,  rec.SS01_PARI_DISP_41, rec.SS01_PARI_DISP_50};
    for (const qint64 value : conditionsOff)
        EXPECT_EQ(value, 0);
    EXPECT_EQ(rec.SS01_SOMMA_MIN_VAL, 100);
    EXPECT_EQ(rec.SS01_SOMMA_MAX_VAL, 200);
    EXPECT_EQ(rec.SS01_PARI_DISP_23, 1);
    EXPECT_EQ(rec.SS01_PARI_DISP_32, 1);
    EXPECT_EQ(rec.SS01_DISTANZA_MIN_VAL, 5);
    EXPECT_EQ(rec.SS01_DISTANZA_MAX_VAL, 15);
    const std::pair<qint64, qint64> bounds[] = {
        {rec.SS01_Grp_01_11_MIN, rec.SS01_Grp_01_11_MAX}, {rec.SS01_Grp_12_22_MIN, rec.SS01_Grp_12_22_MAX},
        {rec.SS01_Grp_23_33_MIN, rec.SS01_Grp_23_33_MAX}, {rec.SS01_Grp_34_44_MIN, rec.SS01_Grp_34_44_MAX},
        {rec.SS01_Grp_45_55_MIN, rec.SS01_Grp_45_55_MAX}, {rec.SS01_GEMELLI_MIN, rec.SS01_GEMELLI_MAX},
        {rec.SS01_GRUPPO1_MIN, rec.SS01_GRUPPO1_MAX},     {rec.SS01_GRUPPO2_MIN, rec.SS01_GRUPPO2_MAX},
        {rec.SS01_GRUPPO3_MIN, rec.SS01_GRUPPO3_MAX},
    };
    // Each group and twin bound pair comes out as 1 to 2.
    for (const auto& [minimo, massimo] : bounds)
        EXPECT_EQ(std::make_pair(minimo, massimo), std::make_pair(qint64(1), qint64(2)));
    EXPECT_TRUE(rec.SS01_GRUPPO1_NUMS.isEmpty() && rec.SS01_GRUPPO2_NUMS.isEmpty() && rec.SS01_GRUPPO3_NUMS.isEmpty());

    // The guarantee: its index in the builder's popup, or none outside 2..5; its winning
    // numbers from the guaranteed hit up to 5, or none.
    const struct {
        qint64 garanzia, con;
        qint64 idx, del, conSalvato;
    } garanzie[] = {{5, 5, 0, 5, 5},  {4, 4, 1, 4, 4},   {3, 5, 2, 3, 5},   {3, 3, 2, 3, 3},  {3, 2, 2, 3, 0},
                    {3, 6, 2, 3, 0},  {2, 0, 3, 2, 0},   {1, 5, -1, 0, 0},  {0, 5, -1, 0, 0}, {6, 6, -1, 0, 0}};
    // For a guarantee of 2 to 5, the index is 5 minus the guarantee, for example 3 gives 2. The
    // "with" value is kept only from the guarantee up to 5: 3 with 2 and 3 with 6 both save 0. A
    // guarantee of 1, 0 or 6 gives index -1 and zeros.
    for (const auto& g : garanzie) {
        SCOPED_TRACE(testing::Message() << "del " << g.garanzia << " con " << g.con);
        // An empty development gives no numbers and no columns, whatever the guarantee.
        const SS01_SISTEMI r = IntestazioneSviluppo(SviluppoMatrice(), g.garanzia, g.con, QString(), oggi);
        EXPECT_EQ(r.SS01_IDX_GARANZIA, g.idx);
        EXPECT_EQ(r.SS01_GARANZIA_DEL, g.del);
        EXPECT_EQ(r.SS01_GARANZIA_CON, g.conSalvato);
        EXPECT_EQ(r.SS01_NUMERI, QString());
        EXPECT_EQ(r.SS01_TOT_COLONNE, 0);
    }
}

TEST(MatrixPositions, FieldsAreHeldWithinTheTotalAndRepeatsFound)
{
    const struct {
        qint64 valore, totNumeri, atteso;
    } limiti[] = {{60, 40, 40}, {0, 40, 1}, {-3, 40, 1}, {40, 40, 40}, {1, 40, 1}, {17, 40, 17}, {35, 0, 0}, {5, -2, -2}};
    for (const auto& c : limiti)
        EXPECT_EQ(LimitaPosizione(c.valore, c.totNumeri), c.atteso) << c.valore << " in 1.." << c.totNumeri;

    EXPECT_FALSE(PosizioniRipetute({5, 3, 1, 2, 4}));
    EXPECT_TRUE(PosizioniRipetute({40, 40, 3, 4, 5}));
    EXPECT_TRUE(PosizioniRipetute({1, 2, 3, 4, 1}));
    // A column that uses each of 1 to 5 once gives no finding.
    EXPECT_FALSE(ControllaPosizioni({5, 3, 1, 2, 4}, 5));
}
