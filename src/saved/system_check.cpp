/*
 * Reads typed draw numbers, checks saved columns against a draw and prices the result.
 * NumeroIniziale is the one parser behind DrawnSet::FromFields, NumeroVerificato and
 * NumeriVincenti. The draw becomes two 64-bit masks, and each column is turned into a mask as
 * well, so a column's hits take one AND and a popcount. CalcolaVincite then multiplies the columns
 * counted by hits by the fixed prize tables.
 */
#include "saved/system_check.h"

#include "common/numeric_text.h"
#include "db/sql_literals.h"

#include <algorithm>
#include <bit>

namespace {

// Both tables are indexed by hit count, and 0 or 1 hit pays nothing.
constexpr std::array<qint64, 6> kPremiNormali{0, 0, 2, 50, 1000, 1000000};
constexpr std::array<qint64, 6> kPremiExtra{0, 0, 4, 100, 1000, 100000};

// Bit n of the mask for each stored number n of 1..55; no bit for any other value.
constexpr std::array<quint64, 256> kBitNumero = [] {
    std::array<quint64, 256> bits{};
    for (int n = 1; n <= 55; ++n)
        bits[static_cast<size_t>(n)] = quint64(1) << n;
    return bits;
}();

}  // namespace

std::optional<qint64> NumeroIniziale(const QString& text)
{
    // The shared reader gives 0 for "0" and for a text without a number alike: tell them apart.
    const QString trimmed = text.trimmed();
    qsizetype first = 0;
    // One leading sign is skipped only to test what follows it; the sign stays in the text handed
    // to TruncatedValue.
    if (first < trimmed.size() && (trimmed[first] == u'-' || trimmed[first] == u'+'))
        ++first;
    const bool digit = first < trimmed.size() && trimmed[first].isDigit();
    // A fraction counts as a number only with a digit after the point: ".5" passes, while "." on
    // its own does not.
    const bool fraction = first + 1 < trimmed.size() && trimmed[first] == u'.' && trimmed[first + 1].isDigit();
    if (!digit && !fraction)
        return std::nullopt;
    return TruncatedValue(trimmed);
}

QString NumeroVerificato(const QString& text)
{
    const std::optional<qint64> numero = NumeroIniziale(text);
    if (!numero)
        return QString();
    // "70" gives "55", "-3" gives "1", and "x" gives the empty text.
    return QString::number(std::clamp<qint64>(*numero, 1, 55));
}

DrawnSet DrawnSet::FromFields(const QStringList& texts)
{
    DrawnSet set;
    for (const QString& text : texts) {
        // A number outside 1..55 is read here but then dropped by Add.
        if (const std::optional<qint64> numero = NumeroIniziale(text))
            set.Add(*numero);
    }
    return set;
}

void DrawnSet::Add(qint64 numero)
{
    if (numero >= 1 && numero <= 55)
        m_bits |= quint64(1) << numero;
}

EsitoVerifica VerificaColonne(const ColonneCompatte& colonne, DrawnSet numeri, DrawnSet extra)
{
    EsitoVerifica esito;
    const qint64 count = colonne.size();
    esito.esiti.resize(static_cast<size_t>(count));
    const quint64 bitsNumeri = numeri.Bits();
    const quint64 bitsExtra = extra.Bits();
    for (qint64 row = 0; row < count; ++row) {
        const quint8* n = colonne.Numeri(row);
        // If a number appears twice in a column it sets the same bit once, so a column never
        // scores twice on one number.
        const quint64 colonna =
            kBitNumero[n[0]] | kBitNumero[n[1]] | kBitNumero[n[2]] | kBitNumero[n[3]] | kBitNumero[n[4]];
        const int normali = std::popcount(colonna & bitsNumeri);
        const int extraHits = std::popcount(colonna & bitsExtra);
        // The two counts are packed into one byte: 3 normal hits and 1 extra hit give 0x13. Each
        // count fits in four bits because a mask has at most five bits.
        esito.esiti[static_cast<size_t>(row)] = static_cast<quint8>(normali | extraHits << 4);
        // Both counts are at most 5, so they always index inside the six-entry arrays.
        ++esito.colonneNormali[static_cast<size_t>(normali)];
        ++esito.colonneExtra[static_cast<size_t>(extraHits)];
    }
    return esito;
}

QStringList NumeriGiocati(const QString& numeri)
{
    if (numeri.isEmpty())
        return {};
    // "3,17,40" gives three texts. The empty text is tested first, since splitting it would give
    // one empty item.
    return numeri.split(u',');
}

qint64 NumeriVincenti(const QStringList& giocati, DrawnSet set)
{
    qint64 count = 0;
    for (const QString& giocato : giocati) {
        const std::optional<qint64> numero = NumeroIniziale(giocato);
        if (numero && set.Contains(*numero))
            ++count;
    }
    return count;
}

Vincite CalcolaVincite(const std::array<qint64, 6>& colonneNormali, const std::array<qint64, 6>& colonneExtra)
{
    Vincite vincite;
    // Only 2 to 5 hits are priced: ten columns with 2 normal hits and one with 3 give 10 x 2 + 50
    // = 70.
    for (size_t punti = 2; punti <= 5; ++punti) {
        vincite.normali += colonneNormali[punti] * kPremiNormali[punti];
        vincite.extra += colonneExtra[punti] * kPremiExtra[punti];
    }
    vincite.totale = vincite.normali + vincite.extra;
    return vincite;
}

// An amount of 0 gives the empty text rather than "0".
QString ImportoVincite(qint64 euro) { return euro == 0 ? QString() : mDB::FormatNumber(static_cast<double>(euro), 0); }
