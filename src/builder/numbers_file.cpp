/*
 * Reads picked numbers from the first line of a text file: Leggi opens the file and reads one
 * line, logging the path and error text on failure, and NumeriDaRiga splits that line at
 * semicolons and filters each item.
 */
#include "builder/numbers_file.h"

#include "common/debug_log.h"
#include "common/numeric_text.h"

#include <QFile>
#include <QTextStream>

namespace NumbersFile
{

std::vector<qint64> NumeriDaRiga(const QString& line)
{
    std::vector<qint64> numeri;
    for (const QString& item : line.split(u';')) {
        // Text with no leading number has value 0, so it is skipped here, before any logging.
        if (NumericValue(item) == 0)
            continue;
        DebugLog::Write(QStringLiteral("Numero: ") + item);
        const qint64 n = TruncatedValue(item);
        // The range check follows the log, so an item such as 60 is logged but not kept.
        if (n >= 1 && n <= 55)
            numeri.push_back(n);
    }
    return numeri;
}

std::optional<std::vector<qint64>> Leggi(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugLog::Write(QStringLiteral("contCreaSistema.ImportaNumeriCSV - ") + path + QStringLiteral(" - ") +
                        file.errorString());
        return std::nullopt;
    }
    QTextStream stream(&file);
    const QString line = stream.readLine();
    // A failed read after a good open also gives no result, since both the stream and the file are
    // checked.
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        DebugLog::Write(QStringLiteral("contCreaSistema.ImportaNumeriCSV - ") + path + QStringLiteral(" - ") +
                        file.errorString());
        return std::nullopt;
    }
    return NumeriDaRiga(line);
}

}  // namespace NumbersFile
