/*
 * Holds the rows of a select in memory and reads the current row's cells through typed getters.
 * Every getter goes through cell, which gives null past the last row or for an unknown column, so
 * a missing value reads as null, 0, 0.0, the empty text or no date instead of failing. Integers
 * can be read from integers, reals or numeric text. Dates go through ParseStoredDate, which reads
 * the stored 'YYYY-MM-DD' form by hand before trying Qt's parser.
 */
#include "db/record_set.h"

#include <cmath>
#include <limits>

namespace {

// A real number read through the integer getter: its integer part, as SQLite's own
// integer reading gives it (NaN is 0; values beyond the range stop at its ends).
qint64 integerPart(double value)
{
    if (std::isnan(value))
        return 0;
    // Reals at or beyond 2^63 do not fit a qint64, so they clamp to its ends; -2^63 itself is
    // exactly the minimum and reaches the cast.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (value < -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

// 'YYYY-MM-DD' with ASCII digits only.
bool isStoredForm(QStringView day)
{
    // The caller ensures at least ten characters; positions 4 and 7 must be dashes and all others
    // ASCII digits.
    for (int i = 0; i < 10; ++i) {
        const bool separator = i == 4 || i == 7;
        const char16_t c = day[i].unicode();
        if (separator ? c != u'-' : (c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

int digits(QStringView text)
{
    int value = 0;
    // Only reached with digit runs checked by isStoredForm, so "07" gives 7.
    for (QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

}  // namespace

RecordSet::RecordSet(QStringList columns, std::vector<std::vector<QVariant>> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

int RecordSet::ColumnIndex(const QString& name) const
{
    // Names that differ in length never match: case folding keeps the length.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].size() == name.size() && m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const QVariant* RecordSet::cell(int column) const
{
    // m_current can pass the last row after MoveNext or MoveTo, so every getter relies on this
    // bounds check.
    if (AfterLastRow() || column < 0 || column >= ColumnCount())
        return nullptr;
    return &m_rows[m_current][static_cast<size_t>(column)];
}

QVariant RecordSet::Value(const QString& column) const { return ValueAt(ColumnIndex(column)); }

QVariant RecordSet::ValueAt(int column) const
{
    const QVariant* value = cell(column);
    return value ? *value : QVariant();
}

bool RecordSet::IsNull(const QString& column) const
{
    const QVariant* value = cell(ColumnIndex(column));
    return !value || value->isNull();
}

qint64 RecordSet::IntegerValue(const QString& column) const { return IntegerAt(ColumnIndex(column)); }

qint64 RecordSet::IntegerAt(int column) const
{
    const QVariant* value = cell(column);
    if (!value || value->isNull())
        return 0;
    // A stored real is truncated toward zero: 3.9 gives 3, -3.9 gives -3.
    if (value->typeId() == QMetaType::Double)
        return integerPart(value->toDouble());
    bool ok = false;
    const qint64 number = value->toLongLong(&ok);
    if (ok)
        return number;
    // Text such as " 12.7 " fails toLongLong, is trimmed and read as a real, giving 12; text that
    // is no number gives 0.
    return integerPart(value->toString().trimmed().toDouble());
}

double RecordSet::DoubleValue(const QString& column) const
{
    const QVariant* value = cell(ColumnIndex(column));
    if (!value || value->isNull())
        return 0.0;
    return value->toDouble();
}

QString RecordSet::StringValue(const QString& column) const { return StringAt(ColumnIndex(column)); }

QString RecordSet::StringAt(int column) const
{
    const QVariant* value = cell(column);
    if (!value || value->isNull())
        return QString();
    return value->toString();
}

std::optional<QDate> RecordSet::DateValue(const QString& column) const
{
    const QVariant* value = cell(ColumnIndex(column));
    if (!value || value->isNull())
        return std::nullopt;
    return ParseStoredDate(value->toString());
}

std::optional<QDate> ParseStoredDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() < 10)
        return std::nullopt;
    const QStringView day = QStringView(trimmed).left(10);
    // The form the program stores, read without the general date parser.
    const QDate date = isStoredForm(day) ? QDate(digits(day.mid(0, 4)), digits(day.mid(5, 2)), digits(day.mid(8, 2)))
                                         : QDate::fromString(day.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}
