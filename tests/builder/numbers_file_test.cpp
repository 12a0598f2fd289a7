/*
 * Checks NumbersFile::Leggi, which reads semicolon-separated numbers from the first line of a
 * file. It logs the fields it echoes as "Numero: " lines and returns no value when the file cannot
 * be opened.
 */
#include "builder/numbers_file.h"
#include "common/debug_log.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace
{

QString WriteFile(const TempFolder& folder, const QByteArray& content)
{
    // Every case writes the same file, and WriteOnly truncates it, so earlier content cannot leak
    // into a later case.
    const QString path = folder.file(QStringLiteral("numeri.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

}  // namespace

TEST(NumbersFile, ReadsTheNumbersOfTheFirstLine)
{
    TempFolder folder;
    const struct {
        QByteArray content;
        std::vector<qint64> numbers;
        QStringList lines;  // the debug lines written
    } cases[] = {
        {"5;12;33", {5, 12, 33}, {"Numero: 5", "Numero: 12", "Numero: 33"}},
        {"5;12;33\r\n40;41\r\n", {5, 12, 33}, {"Numero: 5", "Numero: 12", "Numero: 33"}},
        {"", {}, {}},
        {"\n7;8", {}, {}},
        {"7;7", {7, 7}, {"Numero: 7", "Numero: 7"}},
        {"8.9;12ab;word;;0", {8, 12}, {"Numero: 8.9", "Numero: 12ab"}},
        {"56;-3;0.5;55", {55}, {"Numero: 56", "Numero: -3", "Numero: 0.5", "Numero: 55"}},
    };
    // From the cases: later lines and an empty first line are ignored, and duplicates stay. A
    // number is taken from the front of a field, so "12ab" gives 12 and "8.9" gives 8. Values
    // outside 1..55 are left out.
    for (const auto& c : cases) {
        const QString path = WriteFile(folder, c.content);
        DebugLogCapture log;
        const std::optional<std::vector<qint64>> numbers = NumbersFile::Leggi(path);
        ASSERT_TRUE(numbers.has_value()) << c.content.constData();
        EXPECT_EQ(*numbers, c.numbers) << c.content.constData();
        EXPECT_EQ(log.lines(), c.lines) << c.content.constData();
    }
}

TEST(NumbersFile, AFileThatCannotBeOpenedGivesNone)
{
    TempFolder folder;
    DebugLogCapture log;
    EXPECT_FALSE(NumbersFile::Leggi(folder.file(QStringLiteral("missing.csv"))).has_value());
    EXPECT_FALSE(NumbersFile::Leggi(folder.path()).has_value());
    // Both a missing file and a folder fail to open, and each leaves a log line naming
    // ImportaNumeriCSV.
    EXPECT_TRUE(log.contains(QStringLiteral("ImportaNumeriCSV")));
}
