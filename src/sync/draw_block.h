#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <variant>

// One draw read from a block of the draw-archive page.
struct ParsedDraw {
    QDate date;                       // the draw's day
    int hour = 0;
    int minute = 0;
    std::array<qint64, 5> numbers{};  // ascending
    std::array<qint64, 5> extras{};   // ascending; all 0 when the page shows none

    qint64 Year() const { return date.year(); }
    QDateTime DateTime() const { return QDateTime(date, QTime(hour, minute)); }
    // The time as stored in the archive: "HH:MM:00", zero-padded.
    QString StoredTime() const;
};

// Why a block was refused; the text goes to the window's log.
struct BlockError {
    QString reason;
};

namespace DrawBlock {

// The month number of an Italian month name in any letter case; 0 for no month.
int MeseToNumero(const QString& name);

// The date and time of a block, read from its first cell: enough to decide whether the
// draw is newer than the synchronisation point. Refused when the date is not a real
// calendar date with a known month name or the time is not H:MM or HH:MM.
std::variant<QDateTime, BlockError> ParseDateTime(const QString& block);

// The whole draw of a block, checked before anything is written: its cells up to the end of
// its row ("</tr>"; a block without one is refused), five distinct numbers in 1..55, and
// extra numbers that are five distinct numbers in 1..55 or absent.
std::variant<ParsedDraw, BlockError> Parse(const QString& block);

}  // namespace DrawBlock
