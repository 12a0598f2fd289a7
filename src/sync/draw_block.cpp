#include "sync/draw_block.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <set>

namespace {

const QString kCellEnd = QStringLiteral("</td>");

// The whole part of the leading number of a text; 0 when it starts with no digit.
qint64 leadingNumber(const QString& text)
{
    qint64 value = 0;
    int digits = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || digits >= 9)
            break;
        value = value * 10 + c.digitValue();
        ++digits;
    }
    return value;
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

// Five numbers in 1..55, all different, returned ascending.
std::optional<std::array<qint64, 5>> checkedNumbers(const std::array<qint64, 5>& values)
{
    std::array<qint64, 5> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.front() < 1 || sorted.back() > 55)
        return std::nullopt;
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return std::nullopt;
    return sorted;
}

QString joined(const std::array<qint64, 5>& values)
{
    QStringList texts;
    for (qint64 v : values)
        texts.append(QString::number(v));
    return texts.join(QLatin1Char(' '));
}

}  // namespace

QString ParsedDraw::StoredTime() const
{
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
    return 0;
}

std::variant<QDateTime, BlockError> ParseDateTime(const QString& block)
{
    QString cell = block.left(block.indexOf(kCellEnd) < 0 ? block.size() : block.indexOf(kCellEnd));
    const int blank = cell.indexOf(QLatin1Char(' '));
    cell = blank < 0 ? QString() : cell.mid(blank).trimmed();
    cell.remove(QStringLiteral("</span>"));
    cell.replace(QStringLiteral("   "), QStringLiteral(" "));
    cell.replace(QStringLiteral("  "), QStringLiteral(" "));
    const QStringList words = cell.split(QLatin1Char(' '));
    const QString shown = cell.left(60);
    if (words.size() < 5)
        return BlockError{QStringLiteral("data e ora mancanti (\"%1\")").arg(shown)};

    static const QRegularExpression dayPattern(QStringLiteral("^\\d{1,2}$"));
    static const QRegularExpression yearPattern(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression timePattern(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const int month = MeseToNumero(words[1]);
    if (!dayPattern.match(words[0]).hasMatch() || !yearPattern.match(words[2]).hasMatch() || month == 0)
        return BlockError{QStringLiteral("data non valida (\"%1\")").arg(shown)};
    const QDate date(words[2].toInt(), month, words[0].toInt());
    if (!date.isValid())
        return BlockError{QStringLiteral("data non valida (\"%1\")").arg(shown)};

    const QRegularExpressionMatch time = timePattern.match(words[4]);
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

    const QStringList pieces = block.split(kCellEnd);
    if (pieces.size() < 6)
        return BlockError{QStringLiteral("numeri mancanti")};
    if (pieces.size() > 6 && pieces.size() < 11)
        return BlockError{QStringLiteral("numeri extra incompleti")};

    std::array<qint64, 5> numbers{};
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
        std::array<qint64, 5> extras{};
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
