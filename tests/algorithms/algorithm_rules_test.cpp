/*
 * Tests the rule helpers and the grid row builders of the algorithm lists with record sets built
 * in memory, no database involved. They check the clamping of range text, the tables from code to
 * caption and their empty text outside range, which rule types carry a range, and that grid rows
 * keep their records in tags that turn back into the stored fields.
 */
#include "algorithms/algorithm_rows.h"
#include "algorithms/algorithm_rules.h"
#include "builder/algorithm_runner.h"

#include <gtest/gtest.h>

namespace {

RecordSet Righe(const QStringList& columns, std::vector<std::vector<QVariant>> rows)
{
    return RecordSet(columns, std::move(rows));
}

// The rule table's columns in the order the literal rows below give their values: key, algorithm
// key, position, command, type, from, to.
const QStringList kColonneRegole = {QStringLiteral("AL02_ID"),      QStringLiteral("AL02_ID_AL01"),
                                    QStringLiteral("AL02_POS"),     QStringLiteral("AL02_COMANDO"),
                                    QStringLiteral("AL02_TIPO"),    QStringLiteral("AL02_DAL"),
                                    QStringLiteral("AL02_AL")};

}  // namespace

TEST(RegoleAlgoritmo, CheckNumeroBringsARangeTextWithin1To55)
{
    // Each case pairs typed text with what CheckNumero gives: the leading number is read, a space
    // or plus sign before it allowed, and anything below 1 or unreadable becomes 1, anything above
    // 55 becomes 55; so "5a" gives 5, "1.9" gives 1 and "123456" gives 55.
    const struct {
        const char* text;
        qint64 numero;
    } cases[] = {{"0", 1},   {"-5", 1},  {"ab", 1},  {"", 1},   {".9", 1},  {"99", 55}, {"56", 55}, {"07", 7},
                 {"5a", 5},  {"55", 55}, {"1", 1},   {" 9", 9}, {"1.9", 1}, {"+3", 3},  {"-", 1},   {"123456", 55}};
    for (const auto& c : cases)
        EXPECT_EQ(RegoleAlgoritmo::CheckNumero(QString::fromUtf8(c.text)), c.numero) << '"' << c.text << '"';
}

TEST(RegoleAlgoritmo, CodesAreThePopupRowsInTheirStoredOrder)
{
    EXPECT_EQ(RegoleAlgoritmo::Comandi(), (QStringList{QStringLiteral("Seleziona"), QStringLiteral("Deseleziona"),
                                                       QStringLiteral("Disabilita"),
                                                       QStringLiteral("Inverti selezione")}));
    ASSERT_EQ(RegoleAlgoritmo::Tipologie().size(), 8);
    EXPECT_EQ(RegoleAlgoritmo::Tipologia(qint64(AlgorithmRunner::Tipologia::NumeriPiuRitardatari)),
              QStringLiteral("Numeri più ritardatari"));
    EXPECT_EQ(RegoleAlgoritmo::Tipologia(qint64(AlgorithmRunner::Tipologia::DaPosRitardoUltimeEstrazioni)),
              QStringLiteral("Da pos. ritar. ultime estrazioni"));
    EXPECT_EQ(RegoleAlgoritmo::Tipologia(qint64(AlgorithmRunner::Tipologia::Decadi)), QStringLiteral("Decadi"));
    EXPECT_EQ(RegoleAlgoritmo::Comando(qint64(BoardTools::Comando::Disabilita)), QStringLiteral("Disabilita"));
    // Codes index the caption lists directly, so 4 is already past the four commands and gives
    // empty text.
    for (const qint64 outside : {-1, 4, 99})
        EXPECT_TRUE(RegoleAlgoritmo::Comando(outside).isEmpty()) << outside;
    // Likewise 8 is past the eight types.
    for (const qint64 outside : {-1, 8})
        EXPECT_TRUE(RegoleAlgoritmo::Tipologia(outside).isEmpty()) << outside;

    // Only types 3 and 7 carry no range; the grid test below shows them as Gemelli and Decadi.
    for (qint64 tipo = 0; tipo < 8; ++tipo)
        EXPECT_EQ(RegoleAlgoritmo::ConIntervallo(tipo), tipo != 3 && tipo != 7) << tipo;
}

TEST(RigheAlgoritmi, RuleRowsShowCaptionsAndHideTheRangeOfFixedLists)
{
    // Rows stay in the order given; the second and third have the rangeless types 3 and 7, the
    // fourth has command 9 and type 8, which no popup holds.
    const GridContent content = RigheAlgoritmi::ElencoRegole(Righe(
        kColonneRegole, {{5, 1, 1.0, 0, 0, 1, 20}, {9, 1, 4.0, 3, 3, 1, 30}, {2, 1, 9.0, 2, 7, 4, 8}, {7, 1, 12.0, 9, 8, 3, 6}}));

    ASSERT_EQ(content.RowCount(), 4);
    EXPECT_EQ(content.headings, (QStringList{QStringLiteral("ID"), QStringLiteral("Pos."), QStringLiteral("Comando"),
                                             QStringLiteral("Tipologia"), QStringLiteral("Da"), QStringLiteral("A")}));
    EXPECT_EQ(content.columnWidths, QStringLiteral("0,0,200,*,60,60"));
    EXPECT_EQ(content.cells[0], (QStringList{QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("Seleziona"),
                                             QStringLiteral("Numeri più ritardatari"), QStringLiteral("1"),
                                             QStringLiteral("20")}));
    EXPECT_EQ(content.Cell(1, 2), QStringLiteral("Inverti selezione"));
    EXPECT_EQ(content.Cell(1, 3), QStringLiteral("Gemelli"));
    EXPECT_EQ(content.Cell(2, 3), QStringLiteral("Decadi"));
    for (const int row : {1, 2}) {
        EXPECT_TRUE(content.Cell(row, 4).isEmpty()) << row;
        EXPECT_TRUE(content.Cell(row, 5).isEmpty()) << row;
    }
    // Codes outside the popups show nothing rather than a wrong caption.
    EXPECT_TRUE(content.Cell(3, 2).isEmpty());
    EXPECT_TRUE(content.Cell(3, 3).isEmpty());
    // The unknown type's range still shows: only types 3 and 7 hide it.
    EXPECT_EQ(content.Cell(3, 4), QStringLiteral("3"));

    // The tag holds the whole stored record, including the range that the grid hides for a
    // rangeless type, and Regola reads it back.
    const AL02_REGOLE regola = RigheAlgoritmi::Regola(content.Tag(1));
    EXPECT_EQ(regola.AL02_ID, 9);
    EXPECT_EQ(regola.AL02_ID_AL01, 1);
    EXPECT_EQ(regola.AL02_POS, 4.0);
    EXPECT_EQ(regola.AL02_COMANDO, 3);
    EXPECT_EQ(regola.AL02_TIPO, 3);
    EXPECT_EQ(regola.AL02_DAL, 1);
    EXPECT_EQ(regola.AL02_AL, 30);
}

TEST(RigheAlgoritmi, AlgorithmRowsKeepTheStoredTextsAndGiveTheRunnerItsRecord)
{
    const QStringList columns = {QStringLiteral("AL01_ID"), QStringLiteral("AL01_DATA"), QStringLiteral("AL01_NOME"),
                                 QStringLiteral("AL01_DESCR")};
    // The name and description stay as stored, spaces and newline included; a stored
    // year-month-day date shows as day/month/year, and a null or unreadable one shows empty.
    const GridContent content = RigheAlgoritmi::ElencoAlgoritmi(
        Righe(columns, {{12, QStringLiteral("2026-05-04"), QStringLiteral("  Spazi  "), QStringLiteral("a\nb")},
                        {3, QVariant(), QVariant(), QStringLiteral("senza data")},
                        {4, QStringLiteral("non una data"), QStringLiteral("x"), QString()}}));

    ASSERT_EQ(content.RowCount(), 3);
    EXPECT_EQ(content.columnWidths, QStringLiteral("0,80,200,*"));
    EXPECT_EQ(content.cells[0], (QStringList{QStringLiteral("12"), QStringLiteral("04/05/2026"),
                                             QStringLiteral("  Spazi  "), QStringLiteral("a\nb")}));
    EXPECT_TRUE(content.Cell(1, 1).isEmpty());
    EXPECT_TRUE(content.Cell(2, 1).isEmpty());

    // The tag turns back into the stored record, the untrimmed name and a real date included.
    const AL01_ALGORITMI algoritmo = *AlgorithmRunner::AlgoritmoDaTag(content.Tag(0));
    EXPECT_EQ(algoritmo.AL01_ID, 12);
    EXPECT_EQ(algoritmo.AL01_DATA, QDate(2026, 5, 4));
    EXPECT_EQ(algoritmo.AL01_NOME, QStringLiteral("  Spazi  "));
    EXPECT_EQ(algoritmo.AL01_DESCR, QStringLiteral("a\nb"));
    EXPECT_FALSE(AlgorithmRunner::AlgoritmoDaTag(content.Tag(1))->AL01_DATA.has_value());
    EXPECT_TRUE(AlgorithmRunner::AlgoritmoDaTag(content.Tag(1))->AL01_NOME.isEmpty());
    EXPECT_FALSE(AlgorithmRunner::AlgoritmoDaTag(content.Tag(2))->AL01_DATA.has_value());

    // No record set gives an empty grid that still has its four columns.
    const GridContent vuoto = RigheAlgoritmi::ElencoAlgoritmi(std::nullopt);
    EXPECT_EQ(vuoto.RowCount(), 0);
    EXPECT_EQ(vuoto.ColumnCount(), 4);
}
