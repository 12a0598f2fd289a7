#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class RecordSet;

// SQL literals for statements built as text, and the formats in which column values are shown.
namespace mDB {

// Decimal digits with a leading "-" when negative; no grouping, whatever the locale.
QString SqlInteger(qint64 value);

// The text in single quotes with every quote doubled. A text holding a NUL character is
// refused: the result is empty, so that a statement built with it fails instead of being cut.
QString SqlString(const QString& text);

// 'YYYY-MM-DD', or NULL for an absent (null or invalid) date. A time of day is dropped.
QString SqlDateFormat(const QDate& date);
QString SqlDateFormat(const QDateTime& dateTime);

// 'YYYY-MM-DD HH:MM:SS' on the 24-hour clock, or NULL for an absent date.
QString SqlDateTimeFormat(const QDateTime& dateTime);

// A draw time in its stored form 'HH:MM:SS', zero-padded ("20:0" gives "20:00:00"); a text
// that is no time of day is returned unchanged.
QString StoredTime(const QString& time);

// A numeric literal with a point and exactly the given decimals (0 to 37), in every locale.
// NaN and infinity have no literal: they give NULL.
QString SqlDecimal(double value, qint64 decimals);

// A number for display, grouped by thousands, with the separators of the program's default
// locale (QLocale(): the user's, or Italian where the system sets none).
QString FormatNumber(double value, qint64 decimals);

// A stored date shown as dd/MM/yyyy, or dd/MM/yy for the short form; the empty text when
// the value is absent or reads as no date.
QString ItalianLongDate(const QVariant& value);
QString ItalianLongDate(const RecordSet& rs, const QString& column);
QString ItalianShortDate(const QVariant& value);
QString ItalianShortDate(const RecordSet& rs, const QString& column);

// A column's value as text, white space trimmed at both ends.
QString StringValueUTF8(const QVariant& value);
QString StringValueUTF8(const RecordSet& rs, const QString& column);

}  // namespace mDB
