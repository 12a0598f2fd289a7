/*
 * Reads one block of the draw-archive page into a checked draw. ParseDateTime takes the date and
 * time from the words of the block's first cell. Parse calls it first, then cuts the block at its
 * cell ends up to the row's end and reads five numbers and, when present, five extra numbers;
 * checkedNumbers sorts and checks each group. Every refusal comes back as a BlockError whose
 * reason quotes what was read, so the caller can log it and move on.
 */
#include "sync/draw_block.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

const QString kCellEnd = QStringLiteral("</td>");
const QString kRowEnd = QStringLiteral("</tr>");

// The number made by all the leading digits of a text ("05" gives 5, "1°" gives 1); 0
// when it starts with no digit, none when the digits do not fit.
std::optional<qint64> leadingNumber(const QString& text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        // This is checked before multiplying, so that value * 10 + digit cannot pass the qint64
        // maximum: a long run of digits yields none rather than a wrapped number.
        if (value > (std::numeric_limits<qint64>::max() - c.digitValue()) / 10)
            return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    // Text that starts with no digit returns 0, which the day check and checkedNumbers then refuse
    // as below 1.
    return value;
}

// The words of the first cell after its first blank. A non-breaking space (the character
// or "&nbsp;") is a blank, and a run of blanks separates two words like one blank.
QStringList firstCellWords(const QString& block)
{
    const qsizetype end = block.indexOf(kCellEnd);
    QString cell = block.left(end < 0 ? block.size() : end);
    // Turning the entity into a space comes first; simplified() then folds every whitespace run,
    // the non-breaking character among them, into one space.
    cell.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "), Qt::CaseInsensitive);
    cell = cell.simplified();
    const qsizetype blank = cell.indexOf(QLatin1Char(' '));
    // Everything up to the first blank is dropped, such as the markup after the marker and the
    // weekday in the cell Compose writes. A cell with no blank yields no words.
    cell = blank < 0 ? QString() : cell.mid(blank);
    cell.remove(QStringLiteral("</span>"));
    return cell.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString cleanNumberCell(QString cell)
{
    cell = cell.trimmed().toLower();
    cell.remove(QStringLiteral("<td>"));
    return cell.trimmed();
}

QString cleanExtraCell(QString cell)
{
    cell = cleanNumberCell(cell);
    cell.remove(QStringLiteral("<span style=\"color:#088796\">"));
    cell.remove(QStringLiteral("</span>"));
    return cell.trimmed();
}

// Five numbers in 1..55, all different, returned ascending; none when a cell's number did
// not fit or any of these fails.
std::optional<std::array<qint64, 5>> checkedNumbers(const std::array<std::optional<qint64>, 5>& values)
{
    std::array<qint64, 5> sorted{};
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i])
            return std::nullopt;
        sorted[i] = *values[i];
    }
    // Sorting puts equal numbers side by side, so adjacent_find finds any duplicate: 7 3 7 12 40
    // sorts to 3 7 7 12 40 and is refused.
    std::sort(sorted.begin(), sorted.end());
    if (sorted.front() < 1 || sorted.back() > 55)
        return std::nullopt;
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return std::nullopt;
    return sorted;
}

QString joined(const std::array<std::optional<qint64>, 5>& values)
{
    QStringList texts;
    for (const std::optional<qint64>& v : values)
        texts.append(v ? QString::number(*v) : QStringLiteral("?"));
    return texts.join(QLatin1Char(' '));
}

}  // namespace

QString ParsedDraw::StoredTime() const
{
    // QTime built without seconds gives 00 seconds: hour 9 and minute 5 give "09:05:00".
    return QTime(hour, minute).toString(QStringLiteral("HH:mm:ss"));
}

namespace DrawBlock {

int MeseToNumero(const QString& name)
{
    static const std::array<const char*, 12> kMonths = {
        "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
        "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};
    const QString lower = name.toLower();
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (lower == QLatin1String(kMonths[i]))
            return static_cast<int>(i) + 1;
    }
    // The match is exact after lower-casing, so an abbreviation or a name with extra characters
    // gives 0.
    return 0;
}

std::variant<QDateTime, BlockError> ParseDateTime(const QString& block)
{
    const QStringList words = firstCellWords(block);
    const QString shown = words.join(QLatin1Char(' ')).left(60);
    if (words.size() < 5)
        return BlockError{QStringLiteral("data e ora mancanti (\"%1\")").arg(shown)};

    static const QRegularExpression yearPattern(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression timePattern(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    // The words are read as day, month name, four-digit year, an unread word and time. The cell
    // Compose writes gives "3", "Marzo", the year, "ore", "9:05".
    const int month = MeseToNumero(words[1]);
    const qint64 day = leadingNumber(words[0]).value_or(0);
    if (day < 1 || day > 31 || !yearPattern.match(words[2]).hasMatch() || month == 0)
        return BlockError{QStringLiteral("data non valida (\"%1\")").arg(shown)};
    // The checks above let 31 pass for any month; QDate rejects a day that its month lacks, such
    // as 31 with "aprile".
    const QDate date(words[2].toInt(), month, static_cast<int>(day));
    if (!date.isValid())
        return BlockError{QStringLiteral("data non valida (\"%1\")").arg(shown)};

    const QRegularExpressionMatch time = timePattern.match(words[4]);
    // A time that does not match gives -1 for both parts, which the range check then refuses.
    const int hour = time.hasMatch() ? time.captured(1).toInt() : -1;
    const int minute = time.hasMatch() ? time.captured(2).toInt() : -1;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return BlockError{QStringLiteral("ora non valida (\"%1\")").arg(shown)};
    return QDateTime(date, QTime(hour, minute));
}

std::variant<ParsedDraw, BlockError> Parse(const QString& block)
{
    auto when = ParseDateTime(block);
    if (auto* error = std::get_if<BlockError>(&when))
        return *error;
    const QDateTime dateTime = std::get<QDateTime>(when);

    // The cells are read up to the end of the draw's row. A block whose row never ends was cut
    // short: whatever cells it still holds are not the whole draw.
    const qsizetype rowEnd = block.indexOf(kRowEnd, 0, Qt::CaseInsensitive);
    if (rowEnd < 0)
        return BlockError{QStringLiteral("riga incompleta (manca la fine della riga)")};
    // Piece 0 holds the date cell, pieces 1 to 5 the numbers and pieces 6 to 10 the extras. Six
    // pieces read no extras, 7 to 10 are refused, and 11 or more read the first five extras.
    const QStringList pieces = block.left(rowEnd).split(kCellEnd);
    if (pieces.size() < 6)
        return BlockError{QStringLiteral("numeri mancanti")};
    if (pieces.size() > 6 && pieces.size() < 11)
        return BlockError{QStringLiteral("numeri extra incompleti")};

    std::array<std::optional<qint64>, 5> numbers{};
    for (int i = 0; i < 5; ++i)
        numbers[static_cast<size_t>(i)] = leadingNumber(cleanNumberCell(pieces[i + 1]));
    const auto checked = checkedNumbers(numbers);
    if (!checked)
        return BlockError{QStringLiteral("numeri non validi (%1)").arg(joined(numbers))};

    ParsedDraw draw;
    draw.date = dateTime.date();
    draw.hour = dateTime.time().hour();
    draw.minute = dateTime.time().minute();
    draw.numbers = *checked;
    if (pieces.size() > 6) {
        std::array<std::optional<qint64>, 5> extras{};
        for (int i = 0; i < 5; ++i)
            extras[static_cast<size_t>(i)] = leadingNumber(cleanExtraCell(pieces[i + 6]));
        const auto checkedExtras = checkedNumbers(extras);
        if (!checkedExtras)
            return BlockError{QStringLiteral("numeri extra non validi (%1)").arg(joined(extras))};
        draw.extras = *checkedExtras;
    }
    return draw;
}

}  // namespace DrawBlock
