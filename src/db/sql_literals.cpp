/*
 * Turns values into SQL literal text and into display text. The date helpers share storedDate,
 * which accepts a QDate, a QDateTime or stored text and treats a null or unreadable value as
 * absent. An absent date gives NULL in SQL and the empty text for display. The number helpers
 * share clampDecimals and withoutNegativeZero, so literals and displayed numbers round alike.
 */
#include "db/sql_literals.h"

#include "db/record_set.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr qint64 kMaxDecimals = 37;

// Decimals outside 0..37 move to the nearest end: -2 gives 0 and 50 gives 37.
int clampDecimals(qint64 decimals) { return static_cast<int>(std::clamp<qint64>(decimals, 0, kMaxDecimals)); }

// A value that rounds to zero is written without a minus sign.
double withoutNegativeZero(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The rounded magnitude decides. -0.004 at 2 decimals scales to 0.4, rounds to 0 and prints
    // 0.00, not -0.00. -0.006 keeps its value and prints -0.01.
    return std::round(std::abs(value) * scale) == 0.0 ? 0.0 : value;
}

std::optional<QDate> storedDate(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? std::optional<QDate>(value.toDateTime().date()) : std::nullopt;
    return ParseStoredDate(value.toString());
}

// Pads with zeros and keeps the last two characters: 7 gives "07".
QString twoDigits(int number) { return (QStringLiteral("00") + QString::number(number)).right(2); }

QString italianDate(const QVariant& value, bool shortYear)
{
    const std::optional<QDate> date = storedDate(value);
    if (!date)
        return QString();
    // Keeps the last two year digits for the short form and four for the long form; 987 is padded
    // to "0987".
    const QString year = (QStringLiteral("00") + QString::number(date->year())).right(shortYear ? 2 : 4);
    return twoDigits(date->day()) + QLatin1Char('/') + twoDigits(date->month()) + QLatin1Char('/') + year;
}

}  // namespace

namespace mDB {

QString SqlInteger(qint64 value) { return QString::number(value); }

QString SqlString(const QString& text)
{
    if (text.contains(QChar(0)))
        return QString();
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString SqlDateFormat(const QDate& date)
{
    if (!date.isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

QString SqlDateFormat(const QDateTime& dateTime) { return SqlDateFormat(dateTime.isValid() ? dateTime.date() : QDate()); }

QString SqlDateTimeFormat(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QStringLiteral("NULL");
    return QLatin1Char('\'') + dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
}

QString StoredTime(const QString& time)
{
    // One or two digits per part, seconds optional, spaces around allowed; an absent seconds group
    // captures the empty text, which toInt reads as 0.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(time);
    if (!match.hasMatch())
        return time;
    const QTime parsed(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // Digits that form no valid time, such as 25:00, also leave the text unchanged.
    return parsed.isValid() ? parsed.toString(QStringLiteral("HH:mm:ss")) : time;
}

QString SqlDecimal(double value, qint64 decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("NULL");
    const int n = clampDecimals(decimals);
    // QString::number never uses the locale: the separator is always a point.
    return QString::number(withoutNegativeZero(value, n), 'f', n);
}

QString FormatNumber(double value, qint64 decimals)
{
    const int n = clampDecimals(decimals);
    QLocale locale;
    // Clearing OmitGroupSeparator makes the output grouped by thousands even where the default
    // locale would omit the separator.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Unlike SqlDecimal, NaN and infinity go to the locale unchanged and come back as its own
    // text.
    return locale.toString(std::isfinite(value) ? withoutNegativeZero(value, n) : value, 'f', n);
}

QString ItalianLongDate(const QVariant& value) { return italianDate(value, false); }

QString ItalianLongDate(const RecordSet& rs, const QString& column) { return ItalianLongDate(rs.Value(column)); }

QString ItalianShortDate(const QVariant& value) { return italianDate(value, true); }

QString ItalianShortDate(const RecordSet& rs, const QString& column) { return ItalianShortDate(rs.Value(column)); }

QString StringValueUTF8(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString().trimmed();
}

QString StringValueUTF8(const RecordSet& rs, const QString& column) { return StringValueUTF8(rs.Value(column)); }

}  // namespace mDB
