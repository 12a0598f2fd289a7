/*
 * Checks LeggiColonneDaFile, which turns file bytes into matrix columns of five numbers. The cases
 * cover the separators, signs, fractions, line ends and byte-order marks it accepts. They also
 * cover which lines it counts as skipped, how it numbers the columns it accepts, and how a maximum
 * count cuts the result short and flags it.
 */
#include "matrices/matrix_columns_file.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

using Riga = std::array<qint64, 5>;

// Flattens the columns that were read into five-number rows, so a whole result can be compared
// with one EXPECT_EQ.
std::vector<Riga> righe(const ColonneDaFile& letto)
{
    std::vector<Riga> result;
    for (const ClsColonna& c : letto.colonne)
        result.push_back({c.Num1, c.Num2, c.Num3, c.Num4, c.Num5});
    return result;
}

}  // namespace

// Each case gives the columns expected and the count of skipped lines. A line keeps one separator
// kind throughout. The first five fields are taken and anything after them is ignored. Fractions
// are cut toward zero, so -1.7 gives -1. Blank lines are neither columns nor skipped lines, while
// malformed lines count as skipped. An empty file gives no columns and no skips.
TEST(MatrixColumnsFile, OneLinePerColumn)
{
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<Riga> colonne;
        qint64 scartate;
    } cases[] = {
        {"commas", "1,2,3,4,5", {{1, 2, 3, 4, 5}}, 0},
        {"semicolons", "1;2;3;4;5", {{1, 2, 3, 4, 5}}, 0},
        {"minus signs", "1-2-3-4-5", {{1, 2, 3, 4, 5}}, 0},
        {"blanks", "1 2 3 4 5", {{1, 2, 3, 4, 5}}, 0},
        {"comma and blank", "1, 2, 3, 4, 5", {{1, 2, 3, 4, 5}}, 0},
        {"blanks around the line", "  \t3,7,12,15,20 \t", {{3, 7, 12, 15, 20}}, 0},
        {"comma before semicolon", "1;2,3;4,5,6,7,8", {}, 1},
        {"doubled comma", "1,,2,3,4,5", {}, 1},
        {"doubled blank", "1  2 3 4 5", {}, 1},
        {"leading separator", ",1,2,3,4,5", {}, 1},
        {"trailing separator", "1,2,3,4,5,", {{1, 2, 3, 4, 5}}, 0},
        {"four fields", "1,2,3,4", {}, 1},
        {"six fields", "1,2,3,4,5,6", {{1, 2, 3, 4, 5}}, 0},
        {"a word after the fifth field", "1,2,3,4,5,sei", {{1, 2, 3, 4, 5}}, 0},
        {"words", "uno,due,tre,quattro,cinque", {}, 1},
        {"a word among numbers", "1,2,x,4,5", {}, 1},
        {"a number followed by text", "1,2,3a,4,5", {}, 1},
        {"a header line", "N1,N2,N3,N4,N5\r\n1,2,3,4,5", {{1, 2, 3, 4, 5}}, 1},
        {"fractions cut toward zero", "2.9,3.,.5,+4,-1.7", {{2, 3, 0, 4, -1}}, 0},
        {"a comma as decimal separator", "2,9;3;4;5;6", {}, 1},
        {"exponent", "1e1,2,3,4,5", {}, 1},
        {"negative among commas", "1,-2,3,4,5", {{1, -2, 3, 4, 5}}, 0},
        {"negative among blanks", "-1 2 3 4 5", {}, 1},
        {"descending and repeated kept", "5,4,3,2,1\n9,9,9,9,99", {{5, 4, 3, 2, 1}, {9, 9, 9, 9, 99}}, 0},
        {"tabs alone", "1\t2\t3\t4\t5", {}, 1},
        {"too large a number", "99999999999999999999,2,3,4,5", {}, 1},
        {"no separator", "12345", {}, 1},
        {"empty file", "", {}, 0},
        {"blank lines", "\r\n1,2,3,4,5\r\n\r\n   \r\n6,7,8,9,10\r\n\r\n", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 0},
        {"CR LF", "1,2,3,4,5\r\n6,7,8,9,10\r\n", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 0},
        {"LF", "1,2,3,4,5\n6,7,8,9,10\n", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 0},
        {"CR", "1,2,3,4,5\r6,7,8,9,10\r", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 0},
        {"mixed ends", "1,2,3,4,5\r6,7,8,9,10\n11,12,13,14,15\r\n", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}, 0},
        {"UTF-8 mark", "\xEF\xBB\xBF" "1,2,3,4,5\n", {{1, 2, 3, 4, 5}}, 0},
        {"UTF-16 mark", QByteArray("\xFF\xFE" "1\0,\0" "2\0,\0" "3\0,\0" "4\0,\0" "5\0", 20), {{1, 2, 3, 4, 5}}, 0},
        {"bytes that are no text", "\xFF\xFF,\x80,3,4,5\n1,2,3,4,5", {{1, 2, 3, 4, 5}}, 1},
        {"a NUL byte", QByteArray("1,2,\0,4,5", 9), {}, 1},
    };
    for (const auto& c : cases) {
        // The call is made without a maximum, so these cases never hit the column limit.
        const ColonneDaFile letto = LeggiColonneDaFile(c.bytes);
        EXPECT_EQ(righe(letto), c.colonne) << c.name;
        EXPECT_EQ(letto.righeScartate, c.scartate) << c.name;
    }
}

TEST(MatrixColumnsFile, AcceptedLinesAreNumberedWithoutTheSkippedOnes)
{
    // Six lines go in. "x" and "1,2" are skipped, which makes two. The empty line is not counted.
    // The three accepted lines get IDs 1, 2 and 3, with no gaps left by the skipped ones.
    const ColonneDaFile letto = LeggiColonneDaFile("1,2,3,4,5\nx\n\n6,7,8,9,10\n1,2\n11,12,13,14,15");
    ASSERT_EQ(letto.colonne.size(), 3u);
    for (qint64 i = 0; i < 3; ++i)
        EXPECT_EQ(letto.colonne[static_cast<size_t>(i)].ID, i + 1);
    EXPECT_EQ(letto.righeScartate, 2);
}

TEST(MatrixColumnsFile, AFileOfTooManyColumnsIsCutShortAndSaysSo)
{
    // The file holds three good lines, one malformed line and one blank line.
    const QByteArray file = "1,2,3,4,5\nx\n6,7,8,9,10\n\n11,12,13,14,15\n";
    const struct {
        qint64 massimo;
        size_t colonne;
        bool troppe;
    } cases[] = {{3, 3, false}, {4, 3, false}, {2, 2, true}, {0, 0, true}};
    for (const auto& c : cases) {
        const ColonneDaFile letto = LeggiColonneDaFile(file, c.massimo);
        EXPECT_EQ(letto.colonne.size(), c.colonne) << c.massimo;
        EXPECT_EQ(letto.troppe, c.troppe) << c.massimo;
    }
    // Without a maximum, the overflow flag stays off.
    EXPECT_FALSE(LeggiColonneDaFile(file).troppe);
}
