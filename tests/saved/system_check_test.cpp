/*
 * Checks how played columns are verified against a draw, from the typed fields to the shown
 * amount. NumeroVerificato and DrawnSet::FromFields turn each field's text into a number or into
 * nothing. VerificaColonne then counts each column's hits in the normal set and in the extra set,
 * packs both counts into one entry per column and tallies the columns by points. CalcolaVincite
 * turns the two tallies into amounts and ImportoVincite formats them, while NumeriVincenti counts
 * the played numbers found in a set. The two helpers build columns from plain arrays and render
 * the packed hits as "normal/extra" strings.
 */
#include "saved/system_check.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Appends one column per array, in order, each number narrowed to quint8, which holds every value
// from 1 to 55 that the cases use.
ColonneCompatte Columns(const std::vector<std::array<qint64, 5>>& numbers)
{
    ColonneCompatte colonne;
    for (const auto& n : numbers)
        colonne.Append({quint8(n[0]), quint8(n[1]), quint8(n[2]), quint8(n[3]), quint8(n[4])});
    return colonne;
}

// The hits of every column as "normal/extra".
QStringList Hits(const EsitoVerifica& esito)
{
    QStringList hits;
    // Holds one packed entry per column, in the order the columns were appended; Normali and Extra
    // unpack its two counts, so a column with three normal hits and one extra hit shows "3/1".
    for (const quint8 e : esito.esiti)
        hits.append(QStringLiteral("%1/%2").arg(EsitoVerifica::Normali(e)).arg(EsitoVerifica::Extra(e)));
    return hits;
}

}  // namespace

TEST(SystemCheck, AFieldIsANumberOnlyWhenItBeginsWithOneIn1To55)
{
    const struct {
        QString text;
        QString verificato;  // after the field loses the focus
        bool inSet;
        qint64 numero;
    } cases[] = {
        {"", "", false, 0},       {"abc", "", false, 0},  {"-", "", false, 0},   {"0", "1", false, 0},
        {"-5", "1", false, 0},    {"7", "7", true, 7},    {"07", "7", true, 7},  {"7.9", "7", true, 7},
        {" 12a", "12", true, 12}, {"+3", "3", true, 3},   {"55", "55", true, 55}, {"56", "55", false, 0},
        {"999", "55", false, 0},
    };
    // Once a field has a leading number, its shown text is clamped into 1..55: "0" and "-5" give
    // "1" and "999" gives "55"; without a leading number the text is empty. The set takes the
    // number only when the leading number already lies in 1..55, so a clamped field adds nothing
    // to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(NumeroVerificato(c.text), c.verificato);
        // Bit n stands for number n: "7" gives 1 << 7 = 128, and a field the set does not take
        // gives 0.
        EXPECT_EQ(DrawnSet::FromFields({c.text}).Bits(), c.inSet ? quint64(1) << c.numero : 0u);
    }
}

TEST(SystemCheck, CountsTheHitsOfEveryColumnFromOneSetOfDrawnNumbers)
{
    const ColonneCompatte colonne = Columns({{3, 7, 17, 40, 55}, {1, 2, 3, 4, 5}, {7, 8, 9, 10, 11}});
    // Lists every played number once, as text; NumeriVincenti counts how many of them lie in a
    // drawn set.
    const QStringList giocati = NumeriGiocati(QStringLiteral("1,2,3,4,5,7,8,9,10,11,17,40,55"));
    const struct {
        const char* name;
        QStringList numeri;
        QStringList extra;
        QStringList hits;
        qint64 numeriVincenti;
        qint64 extraVincenti;
    } cases[] = {
        {"no field filled", {"", "", "", "", ""}, {"", "", "", "", ""}, {"0/0", "0/0", "0/0"}, 0, 0},
        {"three numbers and one extra", {"3", "17", "40", "20", "21"}, {"7", "30", "31", "32", "33"},
         {"3/1", "1/0", "0/1"}, 3, 1},
        {"a number in both draws", {"7", "20", "21", "22", "23"}, {"7", "30", "31", "32", "33"},
         {"1/1", "0/0", "1/1"}, 1, 1},
        {"07", {"07", "", "", "", ""}, {"", "", "", "", ""}, {"1/0", "0/0", "1/0"}, 1, 0},
        {"a duplicate", {"3", "3", "4", "", ""}, {"", "", "", "", ""}, {"1/0", "2/0", "0/0"}, 2, 0},
    };
    // A number drawn in both sets counts in a column's normal hits and its extra hits alike. A
    // repeated field ("3", "3", "4") adds 3 only once, so column {1, 2, 3, 4, 5} scores 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnSet numeri = DrawnSet::FromFields(c.numeri);
        const DrawnSet extra = DrawnSet::FromFields(c.extra);
        const EsitoVerifica esito = VerificaColonne(colonne, numeri, extra);
        EXPECT_EQ(Hits(esito), c.hits);
        EXPECT_EQ(NumeriVincenti(giocati, numeri), c.numeriVincenti);
        EXPECT_EQ(NumeriVincenti(giocati, extra), c.extraVincenti);
        // Every column is counted once by its normal and once by its extra hits.
        qint64 normali = 0;
        qint64 extraTot = 0;
        // Both tallies have six slots, indexed by points 0 to 5, so each of their sums equals the
        // number of columns whatever the hits are.
        for (size_t punti = 0; punti <= 5; ++punti) {
            normali += esito.colonneNormali[punti];
            extraTot += esito.colonneExtra[punti];
        }
        EXPECT_EQ(normali, 3);
        EXPECT_EQ(extraTot, 3);
    }
}

TEST(SystemCheck, TalliesColumnsByPointsAndWorksOutTheWinnings)
{
    // Three columns with 2 drawn numbers, one with 3, two with 2 extra numbers.
    const ColonneCompatte colonne = Columns({{1, 2, 10, 11, 12},
                                          {1, 2, 13, 14, 15},
                                          {1, 2, 16, 17, 18},
                                          {1, 2, 3, 19, 20},
                                          {50, 51, 21, 22, 23},
                                          {50, 51, 24, 25, 26}});
    // The first three columns score 2 points, the fourth 3 and the last two 0, giving {2, 0, 3, 1,
    // 0, 0}. By extra numbers the last two columns score 2 and the other four score 0.
    const EsitoVerifica esito = VerificaColonne(colonne, DrawnSet::FromFields({"1", "2", "3", "4", "5"}),
                                                DrawnSet::FromFields({"50", "51", "52", "53", "54"}));
    EXPECT_EQ(esito.colonneNormali, (std::array<qint64, 6>{2, 0, 3, 1, 0, 0}));
    EXPECT_EQ(esito.colonneExtra, (std::array<qint64, 6>{4, 0, 2, 0, 0, 0}));
    // The 56 comes from three 2-point columns and one 3-point column; the 8 comes from the two
    // 2-point extra columns.
    const Vincite vincite = CalcolaVincite(esito.colonneNormali, esito.colonneExtra);
    EXPECT_EQ(vincite.normali, 56);
    EXPECT_EQ(vincite.extra, 8);
    EXPECT_EQ(vincite.totale, 64);

    // A column tallied at 0 extra points adds nothing to the extra amount.
    const Vincite cinquina = CalcolaVincite({0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0});
    EXPECT_EQ(cinquina.normali, 1000000);
    EXPECT_EQ(cinquina.extra, 0);
    EXPECT_EQ(cinquina.totale, 1000000);
    // One column each at 4 and at 5 extra points.
    EXPECT_EQ(CalcolaVincite({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1}).extra, 101000);
}

TEST(SystemCheck, AmountsAreGroupedInTheUsersLocaleAndZeroShowsNoDigits)
{
    // The default locale is saved here and restored at the end, so later tests format with it
    // again; failed EXPECTs do not leave the body early.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(ImportoVincite(1000000), QStringLiteral("1.000.000"));
    EXPECT_EQ(ImportoVincite(64), QStringLiteral("64"));
    // Zero gives an empty string, not "0".
    EXPECT_EQ(ImportoVincite(0), QString());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ImportoVincite(101000), QStringLiteral("101,000"));
    QLocale::setDefault(previous);
}

TEST(SystemCheck, PlayedNumbersAreSplitAtCommasAndNoneWhenEmpty)
{
    EXPECT_EQ(NumeriGiocati(QStringLiteral("3,17,40")), (QStringList{"3", "17", "40"}));
    // An empty text gives an empty list, not a list with one empty entry.
    EXPECT_TRUE(NumeriGiocati(QString()).isEmpty());
}
