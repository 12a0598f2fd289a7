/*
 * Turns raw row-record values into the types the builder takes, reading a null value as 0 or as
 * empty text throughout.
 */
#include "saved/reload_settings.h"

#include "saved/system_check.h"

namespace ReloadSettings {

QList<qint64> Numeri(const QString& text, QChar separator)
{
    QList<qint64> numeri;
    // A blank text returns before splitting, since splitting it would still yield one empty piece.
    if (text.trimmed().isEmpty())
        return numeri;
    for (const QString& piece : text.split(separator)) {
        const std::optional<qint64> numero = NumeroIniziale(piece);
        if (numero && *numero >= 1 && *numero <= 55)
            numeri.append(*numero);
    }
    return numeri;
}

int IndiceGaranzia(const QVariant& stored)
{
    const qint64 index = Intero(stored);
    // For example, a stored 5 or -2 gives -1.
    return index >= 0 && index <= 3 ? static_cast<int>(index) : -1;
}

bool Attiva(const QVariant& stored) { return Intero(stored) == 1; }

qint64 Intero(const QVariant& stored) { return stored.isNull() ? 0 : stored.toLongLong(); }

QString Testo(const QVariant& stored) { return stored.isNull() ? QString() : stored.toString(); }

}  // namespace ReloadSettings
