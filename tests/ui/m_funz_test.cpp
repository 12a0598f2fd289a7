/*
 * Checks the mFunz helpers. Message dialogs go through the installed presenter, and FormatText
 * gives a fixed number of decimals with a point whatever the locale. LongEuropeanDate builds a
 * zero-padded day, month and year, and RandomNumber draws from a closed range, can be seeded and
 * is called from several threads. FakeDialogs records every call and returns its configured
 * answer, so the tests can run without a screen.
 */
#include "ui/m_funz.h"

#include "common/debug_log.h"
#include "support/fake_dialogs.h"
#include "support/locale_scope.h"

#include <QLocale>

#include <gtest/gtest.h>
#include <limits>

#include <set>
#include <thread>
#include <vector>

TEST(mFunz, MessageDialogsGoThroughTheInstalledPresenter)
{
    FakeDialogs dialogs(true);
    mFunz::ShowDialog(QStringLiteral("Sistema Eliminato"), QStringLiteral("msg"), QStringLiteral("expl"), false);
    EXPECT_TRUE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Sistema"), QStringLiteral("Sicuro?"), QString()));
    dialogs.answer = false;
    EXPECT_FALSE(mFunz::ShowQuestionYesNo(QStringLiteral("Elimina Algoritmo"), QString(), QString()));

    // Three calls were recorded: one notice and two yes/no questions, each answered with the
    // answer set at the time.
    ASSERT_EQ(dialogs.calls.size(), 3);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Sistema Eliminato"));
    EXPECT_EQ(dialogs.calls[0].message, QStringLiteral("msg"));
    EXPECT_EQ(dialogs.calls[0].explanation, QStringLiteral("expl"));
    EXPECT_FALSE(dialogs.calls[0].question);
    EXPECT_TRUE(dialogs.calls[1].yesNo);
}

TEST(mFunz, FormatTextShowsExactlyTheDecimalsWithAPoint)
{
    const struct {
        double value;
        qint64 decimals;
        const char* expected;
    } cases[] = {
        {1234.5, 2, "1234.50"}, {0.123456, 4, "0.1235"}, {12.0, 1, "12.0"},       {3.7, 0, "4"},
        {3.2, -3, "3"},         {1234567.0, 0, "1234567"}, {-1.5, 2, "-1.50"},    {0.5, 1, "0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mFunz::FormatText(c.value, c.decimals), QString::fromLatin1(c.expected))
            << c.value << " with " << c.decimals;

    const QString many = mFunz::FormatText(1.25, 40);
    // Even 40 requested decimals give only 23 digits after the point.
    EXPECT_EQ(many.size() - many.indexOf(QLatin1Char('.')) - 1, 23) << many.toStdString();

    // What is not a finite number shows no text at all.
    for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(mFunz::FormatText(value, 2), QString()) << value;
}

TEST(mFunz, FormatTextIgnoresACommaLocale)
{
    // The Italian locale uses a decimal comma, which FormatText must not pick up.
    const LocaleScope italian(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(mFunz::FormatText(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(mFunz::FormatText(-0.75, 2), QStringLiteral("-0.75"));
}

TEST(mFunz, LongEuropeanDatePadsDayMonthAndYear)
{
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(2024, 3, 5), QStringLiteral("/")), QStringLiteral("05/03/2024"));
    // The year is padded to four digits, so 987 becomes 0987.
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(987, 12, 31), QStringLiteral("/")), QStringLiteral("31/12/0987"));
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(2024, 11, 20), QString()), QStringLiteral("20112024"));
    EXPECT_EQ(mFunz::LongEuropeanDate(QDate(2024, 1, 2), QStringLiteral(" - ")), QStringLiteral("02 - 01 - 2024"));
}

TEST(mFunz, RandomNumberStaysInTheClosedRangeAndReachesBothEnds)
{
    const struct {
        qint64 low;
        qint64 high;
    } ranges[] = {{1, 55}, {1, 99}, {0, 9}, {-3, 3}, {7, 7}};
    for (const auto& r : ranges) {
        std::set<qint64> seen;
        // 5000 draws are enough to reach every value of the widest range, 99 values. The range 7
        // to 7 must only ever give 7.
        for (int i = 0; i < 5000; ++i) {
            const qint64 n = mFunz::RandomNumber(r.low, r.high);
            ASSERT_GE(n, r.low);
            ASSERT_LE(n, r.high);
            seen.insert(n);
        }
        EXPECT_EQ(static_cast<qint64>(seen.size()), r.high - r.low + 1) << r.low << ".." << r.high;
    }
}

TEST(mFunz, RandomNumberRepeatsAfterTheSameSeed)
{
    // Reseeding with the same value must replay the same sequence.
    mFunz::SeedRandomNumber(42);
    std::vector<qint64> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(mFunz::RandomNumber(1, 55));
    mFunz::SeedRandomNumber(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(mFunz::RandomNumber(1, 55), first[i]);
}

TEST(mFunz, RandomNumberRefusesAnEmptyRange)
{
    DebugLogCapture log;
    // When low is greater than high, the result is 0 and a log line is written.
    EXPECT_EQ(mFunz::RandomNumber(10, 5), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("mFunz.RandomNumber - ")));
}

TEST(mFunz, RandomNumberIsSafeFromWorkerThreads)
{
    std::vector<std::thread> workers;
    // Each thread counts out-of-range draws in its own slot, so the threads never write the same
    // counter.
    std::vector<int> outOfRange(4, 0);
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([t, &outOfRange] {
            for (int i = 0; i < 20000; ++i) {
                const qint64 n = mFunz::RandomNumber(1, 55);
                if (n < 1 || n > 55)
                    ++outOfRange[t];
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(outOfRange, std::vector<int>(4, 0));
}
