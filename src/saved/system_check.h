#pragma once

#include "builder/compact_columns.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The numbers of one draw as the check reads them: a set of numbers 1..55.
class DrawnSet {
public:
    // The set of the numbers written in the fields: each field's leading whole number, when
    // it has one and it lies in 1..55 ("07" and "7.9" are 7; an empty field, "abc" and 0 are
    // no number). A number written twice is one number of the set.
    static DrawnSet FromFields(const QStringList& texts);

    bool Contains(qint64 numero) const { return numero >= 1 && numero <= 55 && (m_bits >> numero & 1u) != 0; }
    void Add(qint64 numero);
    quint64 Bits() const { return m_bits; }

private:
    quint64 m_bits = 0;
};

// The leading whole number of a text (blanks before it ignored, a sign allowed, a fraction
// dropped: ".5" is 0); none when the text does not begin with a number.
std::optional<qint64> NumeroIniziale(const QString& text);

// A typed draw number kept within 1..55: a number below 1 becomes "1", above 55 "55", and a
// text without a leading number becomes empty, since it names no number.
QString NumeroVerificato(const QString& text);

// The outcome of a check: the hits of every column and the columns counted by hits.
struct EsitoVerifica {
    // Per column, in row order: the normal hits in the low four bits, the extra hits in the high four.
    std::vector<quint8> esiti;
    // Columns with exactly 0..5 normal hits, and with exactly 0..5 extra hits.
    std::array<qint64, 6> colonneNormali{};
    std::array<qint64, 6> colonneExtra{};

    static int Normali(quint8 esito) { return esito & 0x0F; }
    static int Extra(quint8 esito) { return esito >> 4; }
};

// Counts for every column how many of its numbers the draw's numbers and extra numbers hold.
EsitoVerifica VerificaColonne(const ColonneCompatte& colonne, DrawnSet numeri, DrawnSet extra);

// The played numbers of a saved system (SS01_NUMERI: "3,17,40"), in their stored order; the
// empty text has none.
QStringList NumeriGiocati(const QString& numeri);
// How many played numbers the set holds; each played number counts once.
qint64 NumeriVincenti(const QStringList& giocati, DrawnSet set);

// The winnings of a check in whole euro, from the fixed prize table: 2, 50, 1,000 and
// 1,000,000 for a column with 2 to 5 normal hits; 4, 100, 1,000 and 100,000 with 2 to 5
// extra hits.
struct Vincite {
    qint64 normali = 0;
    qint64 extra = 0;
    qint64 totale = 0;
};
Vincite CalcolaVincite(const std::array<qint64, 6>& colonneNormali, const std::array<qint64, 6>& colonneExtra);

// An amount of the winnings as the summary shows it: digits grouped by the thousands
// separator of the user's locale, no decimals, and no digit at all for 0.
QString ImportoVincite(qint64 euro);
