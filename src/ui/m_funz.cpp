/*
 * Message dialogs are passed to MessageDialogs::current(). A single mt19937_64, seeded from the
 * system random source, is shared by RandomNumber and SeedRandomNumber under one mutex. The
 * remaining helpers format numbers and dates.
 */
#include "ui/m_funz.h"

#include "common/debug_log.h"
#include "common/message_dialogs.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

namespace mFunz {

namespace {

struct SharedGenerator {
    std::mutex lock;
    std::mt19937_64 engine{QRandomGenerator::system()->generate64()};
};

SharedGenerator& sharedGenerator()
{
    // A function-local static is constructed once, on first use, even when threads race.
    static SharedGenerator generator;
    return generator;
}

// Pads with zeros and keeps the last count characters: 5 with 2 gives "05", and 12345 with 4 gives
// "2345".
QString lastDigits(qint64 value, int count)
{
    const QString zeros(count, QLatin1Char('0'));
    return (zeros + QString::number(value)).right(count);
}

}  // namespace

void ShowDialog(const QString& title, const QString& message, const QString& explanation,
                bool question)
{
    MessageDialogs::current().showDialog(title, message, explanation, question);
}

bool ShowQuestionYesNo(const QString& title, const QString& message, const QString& explanation)
{
    return MessageDialogs::current().showQuestionYesNo(title, message, explanation);
}

QString FormatText(double value, qint64 decimals)
{
    if (!std::isfinite(value))
        return QString();
    // Decimals are clamped to 0..23, so -2 gives 0 decimals.
    const int places = static_cast<int>(std::clamp<qint64>(decimals, 0, 23));
    QString text = QString::number(value, 'f', places);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

qint64 RandomNumber(qint64 low, qint64 high)
{
    if (low > high) {
        DebugLog::Write(QStringLiteral("mFunz.RandomNumber - empty range %1..%2").arg(low).arg(high));
        return 0;
    }
    // Both ends are included: 1..6 can return 1 and 6.
    std::uniform_int_distribution<qint64> range(low, high);
    SharedGenerator& generator = sharedGenerator();
    // The lock also makes draws and reseeds exclusive of each other.
    const std::lock_guard<std::mutex> guard(generator.lock);
    return range(generator.engine);
}

void SeedRandomNumber(quint64 seed)
{
    SharedGenerator& generator = sharedGenerator();
    const std::lock_guard<std::mutex> guard(generator.lock);
    generator.engine.seed(seed);
}

QString LongEuropeanDate(const QDate& date, const QString& separator)
{
    return lastDigits(date.day(), 2) + separator + lastDigits(date.month(), 2) + separator +
           lastDigits(date.year(), 4);
}

}  // namespace mFunz
