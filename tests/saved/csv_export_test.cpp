/*
 * Tests the CSV writer for compact column sets. Every column becomes one line of five
 * semicolon-separated numbers ended by the platform line end, and a path that cannot be written
 * returns false without leaving a file.
 */
#include "saved_fixture.h"

#include "common/line_end.h"
#include "saved/csv_export.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// When the file cannot be opened, this returns a marker instead of empty bytes, so a missing file
// fails the comparison rather than matching an empty expectation.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}  // namespace

TEST(CsvExport, WritesOneLinePerColumnEachEndedByThePlatformsLineEnd)
{
    TempFolder folder;
    const QByteArray eol = PlatformLineEnd().toLatin1();

    ColonneCompatte one;
    one.AppendColonna(ColonnaOrdinata(1, {7, 14, 21, 33, 55}));
    ASSERT_TRUE(EsportaColonneCSV(one, folder.file(QStringLiteral("uno.csv"))));
    EXPECT_EQ(Read(folder.file(QStringLiteral("uno.csv"))), "7;14;21;33;55" + eol);

    ColonneCompatte twelve;
    QByteArray expected;
    // The expected text for twelve columns is built line by line with the same separator and line
    // end. The file name has no extension and is read back unchanged.
    for (qint64 i = 1; i <= 12; ++i) {
        twelve.AppendColonna(ColonnaOrdinata(i, {i, i + 1, i + 2, i + 3, i + 40}));
        expected += QByteArray::number(i) + ';' + QByteArray::number(i + 1) + ';' + QByteArray::number(i + 2) + ';'
                    + QByteArray::number(i + 3) + ';' + QByteArray::number(i + 40) + eol;
    }
    ASSERT_TRUE(EsportaColonneCSV(twelve, folder.file(QStringLiteral("dodici"))));
    EXPECT_EQ(Read(folder.file(QStringLiteral("dodici"))), expected);
}

TEST(CsvExport, AFileThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    TempFolder folder;
    ColonneCompatte one;
    one.AppendColonna(ColonnaOrdinata(1, {1, 2, 3, 4, 5}));
    const QString missingFolder = folder.file(QStringLiteral("manca/sistema.csv"));
    EXPECT_FALSE(EsportaColonneCSV(one, missingFolder));
    EXPECT_FALSE(QFile::exists(missingFolder));
    // A folder in the file's place stays a folder.
    EXPECT_FALSE(EsportaColonneCSV(one, folder.path()));
}
