/*
 * Supplies the application's title, version text and build date, and reads version texts back into
 * integers that can be compared.
 */
#include "common/app_version.h"

namespace App {

QString Title() { return QStringLiteral("Quintaroll"); }

QString VersioneMaxjMin()
{
    // Padding with "00" and keeping the last two characters always gives two digits: minor 10
    // gives "10", and 5 would give "05".
    const QString minor = QStringLiteral("00") + QString::number(kMinorVersion);
    return QString::number(kMajorVersion) + QLatin1Char('.') + minor.right(2);
}

QDate DATACOMPILAZIONE() { return QDate(2024, 4, 19); }

QString kYes(const QString& /*language*/) { return QStringLiteral("Yes"); }

std::optional<int> VersionNumber(const QString& version)
{
    const QString text = version.trimmed();
    int value = 0;
    int digits = 0;
    bool point = false;
    for (const QChar c : text) {
        // Only the first point after at least one digit is skipped. A second point, as in
        // "5.10.3", stops the scan. A leading point, as in ".5", stops it with no digits, so there
        // is no version.
        if (c == QLatin1Char('.') && !point && digits > 0) {
            point = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Nine digits (at most 999999999) always fit in an int, so value cannot overflow.
        if (++digits > 9)
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

}  // namespace App
