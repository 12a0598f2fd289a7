/*
 * Streams the columns into a QSaveFile in chunks of about a megabyte, so memory stays bounded
 * however many columns there are, and commits the file only when every write has succeeded.
 */
#include "saved/csv_export.h"

#include "common/debug_log.h"
#include "common/line_end.h"

#include <QSaveFile>

namespace {

// The buffer size that triggers a write. The reserve adds 64 bytes so that the line crossing this
// size still fits without a reallocation, since one line of five numbers is far shorter than that.
constexpr qsizetype kBlocco = 1 << 20;

}  // namespace

bool EsportaColonneCSV(const ColonneCompatte& colonne, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        DebugLog::Write(QStringLiteral("EsportaInCSV - ") + path + QStringLiteral(" - ") + file.errorString());
        return false;
    }
    const QByteArray lineEnd = PlatformLineEnd().toLatin1();
    QByteArray blocco;
    blocco.reserve(kBlocco + 64);
    bool ok = true;
    // The loop also stops at the first failed write. The rest of the buffer is then never written,
    // because the "ok &&" below short-circuits.
    for (qint64 row = 0; row < colonne.size() && ok; ++row) {
        const quint8* n = colonne.Numeri(row);
        for (int i = 0; i < 5; ++i) {
            if (i > 0)
                blocco.append(';');
            blocco.append(QByteArray::number(n[i]));
        }
        blocco.append(lineEnd);
        if (blocco.size() >= kBlocco) {
            ok = file.write(blocco) == blocco.size();
            blocco.clear();
        }
    }
    ok = ok && file.write(blocco) == blocco.size() && file.commit();
    // An uncommitted file is discarded when it goes out of scope.
    if (!ok)
        DebugLog::Write(QStringLiteral("EsportaInCSV - ") + path + QStringLiteral(" - ") + file.errorString());
    return ok;
}
