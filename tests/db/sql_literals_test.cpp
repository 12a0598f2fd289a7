/*
 * Tests the mDB helpers that turn values into SQL literal text and format stored values for
 * display. Some calls run inside LocaleScope blocks for Italian, German or English, to show that
 * the SQL literals stay the same in every locale while FormatNumber follows the locale's
 * separators. A RecordSet built in memory from column names and rows feeds the Italian date
 * helpers without a database.
 */
#include "db/record_set.h"
#include "db/sql_literals.h"
#include "support/locale_scope.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(SqlLiterals, IntegersAreLocaleFreeDecimalDigits)
{
    // Italian groups thousands with a point, so any locale-dependent output would not read
    // "1234567".
    LocaleScope italian(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(mDB::SqlInteger(-7), QStringLiteral("-7"));
    EXPECT_EQ(mDB::SqlInteger(0), QStringLiteral("0"));
    EXPECT_EQ(mDB::SqlInteger(1234567), QStringLiteral("1234567"));
    // The smallest qint64 has no positive counterpart, yet all of its digits are expected.
    EXPECT_EQ(mDB::SqlInteger(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
}

TEST(SqlLiterals, StringsDoubleEveryQuoteAndRefuseNul)
{
    // Only single quotes are doubled. Double quotes, semicolons, dashes, backslashes and accented
    // letters pass through unchanged, and an empty text becomes ''.
    const struct { QString text; QString literal; } cases[] = {
        {QStringLiteral("it's 'here'"), QStringLiteral("'it''s ''here'''")},
        {QString(), QStringLiteral("''")},
        {QStringLiteral("a\"b;--\\"), QStringLiteral("'a\"b;--\\'")},
        {QStringLiteral("città"), QStringLiteral("'città'")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mDB::SqlString(c.text), c.literal) << c.text.toStdString();
    // A NUL gives an empty result instead of a literal, so the text after it never reaches any
    // SQL.
    EXPECT_TRUE(mDB::SqlString(QStringLiteral("ab") + QChar(0) + QStringLiteral("'); drop table T; --")).isEmpty());
}

TEST(SqlLiterals, DatesAndDateTimes)
{
    EXPECT_EQ(mDB::SqlDateFormat(QDate(2024, 5, 3)), QStringLiteral("'2024-05-03'"));
    EXPECT_EQ(mDB::SqlDateFormat(QDate()), QStringLiteral("NULL"));
    // Only the date part of a date-time is kept. Invalid values become NULL, without quotes.
    EXPECT_EQ(mDB::SqlDateFormat(QDateTime(QDate(2024, 12, 31), QTime(20, 15, 7))), QStringLiteral("'2024-12-31'"));
    EXPECT_EQ(mDB::SqlDateFormat(QDateTime()), QStringLiteral("NULL"));
    EXPECT_EQ(mDB::SqlDateTimeFormat(QDateTime(QDate(2024, 1, 2), QTime(9, 5, 3))), QStringLiteral("'2024-01-02 09:05:03'"));
    EXPECT_EQ(mDB::SqlDateTimeFormat(QDateTime(QDate(2024, 1, 2), QTime(23, 0))), QStringLiteral("'2024-01-02 23:00:00'"));
    EXPECT_EQ(mDB::SqlDateTimeFormat(QDateTime()), QStringLiteral("NULL"));
}

TEST(SqlLiterals, DecimalsUseAPointInEveryLocale)
{
    // Each case is value, decimals, literal. 1234.4 with 0 decimals gives "1234". -0.001 rounds to
    // "0.00" without a minus sign. -2 decimals behaves like 0, giving "3".
    const struct { double value; qint64 decimals; const char* literal; } cases[] = {
        {0.25, 4, "0.2500"},
        {2.5, 2, "2.50"},
        {1234.4, 0, "1234"},
        {-1.5, 1, "-1.5"},
        {-0.001, 2, "0.00"},
        {1234567.891, 3, "1234567.891"},
        {3.0, -2, "3"},
    };
    for (QLocale::Language language : {QLocale::Italian, QLocale::German, QLocale::English}) {
        LocaleScope scope(QLocale(language, QLocale::AnyTerritory));
        for (const auto& c : cases)
            EXPECT_EQ(mDB::SqlDecimal(c.value, c.decimals), QString::fromLatin1(c.literal)) << c.value << " " << c.decimals;
    }
    const QString forty = mDB::SqlDecimal(1.0, 40);
    // Asking for 40 decimals yields 37 digits after the point.
    EXPECT_EQ(forty.size() - forty.indexOf(QLatin1Char('.')) - 1, 37);
    // NaN and both infinities become NULL.
    EXPECT_EQ(mDB::SqlDecimal(std::nan(""), 2), QStringLiteral("NULL"));
    EXPECT_EQ(mDB::SqlDecimal(std::numeric_limits<double>::infinity(), 2), QStringLiteral("NULL"));
    EXPECT_EQ(mDB::SqlDecimal(-std::numeric_limits<double>::infinity(), 0), QStringLiteral("NULL"));
}

TEST(SqlLiterals, FormatNumberGroupsWithTheLocaleSeparators)
{
    {
        LocaleScope italian(QLocale(QLocale::Italian, QLocale::Italy));
        // Italian uses points for thousands and a comma for decimals, and rounds -1234.6 to -1235
        // and 0.4 to 0.
        EXPECT_EQ(mDB::FormatNumber(1234567.891, 3), QStringLiteral("1.234.567,891"));
        EXPECT_EQ(mDB::FormatNumber(-1234.6, 0), QStringLiteral("-1.235"));
        EXPECT_EQ(mDB::FormatNumber(0.4, 0), QStringLiteral("0"));
    }
    {
        LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(mDB::FormatNumber(1234567.891, 3), QStringLiteral("1,234,567.891"));
        EXPECT_EQ(mDB::FormatNumber(999, 0), QStringLiteral("999"));
    }
}

TEST(SqlLiterals, ItalianDatesOfColumnValues)
{
    // Columns D and K, four rows: a plain date, a null, a date with a time, and a non-date.
    RecordSet rs({QStringLiteral("D"), QStringLiteral("K")},
                 {{QStringLiteral("2024-05-03"), QStringLiteral("  7-23 ")},
                  {QVariant(), QStringLiteral("x")},
                  {QStringLiteral("1999-12-31 00:00:00"), QVariant()},
                  {QStringLiteral("not a date"), QVariant()}});
    // Long form is dd/MM/yyyy and short form dd/MM/yy. The lower-case "d" still finds column D.
    EXPECT_EQ(mDB::ItalianLongDate(rs, QStringLiteral("D")), QStringLiteral("03/05/2024"));
    EXPECT_EQ(mDB::ItalianShortDate(rs, QStringLiteral("d")), QStringLiteral("03/05/24"));
    // The value is trimmed: "  7-23 " gives "7-23".
    EXPECT_EQ(mDB::StringValueUTF8(rs, QStringLiteral("K")), QStringLiteral("7-23"));
    rs.MoveNext();
    EXPECT_EQ(mDB::ItalianLongDate(rs, QStringLiteral("D")), QString());
    EXPECT_EQ(mDB::ItalianShortDate(rs, QStringLiteral("D")), QString());
    rs.MoveNext();
    // A date-time text is read by its date part.
    EXPECT_EQ(mDB::ItalianLongDate(rs, QStringLiteral("D")), QStringLiteral("31/12/1999"));
    EXPECT_EQ(mDB::ItalianShortDate(rs, QStringLiteral("D")), QStringLiteral("31/12/99"));
    EXPECT_EQ(mDB::StringValueUTF8(rs, QStringLiteral("K")), QString());
    rs.MoveNext();
    EXPECT_EQ(mDB::ItalianLongDate(rs, QStringLiteral("D")), QString());
    // Text that is not a date, and a missing column, both give an empty string.
    EXPECT_EQ(mDB::ItalianLongDate(rs, QStringLiteral("NO_SUCH_COLUMN")), QString());

    // The QVariant overloads take QDate or QDateTime directly.
    EXPECT_EQ(mDB::ItalianLongDate(QVariant(QDate(2025, 1, 1))), QStringLiteral("01/01/2025"));
    EXPECT_EQ(mDB::ItalianLongDate(QVariant(QDateTime(QDate(2025, 1, 1), QTime(12, 0)))), QStringLiteral("01/01/2025"));
    EXPECT_EQ(mDB::ItalianShortDate(QVariant(QDate(2005, 7, 9))), QStringLiteral("09/07/05"));
}

TEST(SqlLiterals, DrawTimesAreStoredZeroPadded)
{
    // Hours, minutes and seconds are padded to two digits, missing seconds become :00, and blanks
    // are trimmed. "25:00" and "ore 20" are kept as given, and an empty text stays empty.
    const struct { const char* text; const char* stored; } cases[] = {
        {"20:00", "20:00:00"}, {"9:5", "09:05:00"}, {" 13:00:00 ", "13:00:00"}, {"7:30:5", "07:30:05"},
        {"25:00", "25:00"}, {"ore 20", "ore 20"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mDB::StoredTime(QString::fromLatin1(c.text)), QString::fromLatin1(c.stored)) << c.text;
}
