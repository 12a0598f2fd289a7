#pragma once

#include "db/records.h"
#include "matrices/matrix_positions.h"

#include <QtGlobal>

#include <array>
#include <memory>
#include <utility>
#include <vector>

// The five positions of a stored column, in the order it stores them.
PosizioniColonna PosizioniDi(const SS04_MATRICE& colonna);
// Puts the five positions into the column's record, the first into SS04_NUM1.
void ImpostaPosizioni(SS04_MATRICE& colonna, const PosizioniColonna& posizioni);

// The columns of one matrix as the page lists them, held compactly so that a matrix of
// millions of columns costs a few bytes a column: the five positions of a column in five
// bytes (a position outside 0..255, which only a file can bring, is kept apart with its
// column), and the keys and ordering positions as runs, since a column added or imported
// after the last one takes the next key and the next position.
class ColonneMatrice {
public:
    // Empties the list; the columns to come belong to the matrix idMatrice.
    void Clear(qint64 idMatrice = -1);
    qint64 IdMatrice() const { return m_idMatrice; }
    qint64 size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    // Appends the stored column (its key, ordering position and five positions).
    void Append(const SS04_MATRICE& colonna);

    // The five positions of column i, in the order the column stores them.
    PosizioniColonna Posizioni(qint64 i) const;
    qint64 ID(qint64 i) const;
    double Pos(qint64 i) const;
    // Column i as its stored record.
    SS04_MATRICE Record(qint64 i) const;
    // The index of the column whose key is id; -1 when none has it.
    qint64 IndiceDi(qint64 id) const;

private:
    // Columns from primo on take the keys primoID, primoID + 1 ... and the ordering
    // positions primaPos, primaPos + 1 ...
    struct Serie {
        qint64 primo = 0;
        qint64 primoID = 0;
        double primaPos = 0.0;
    };
    const Serie& serieDi(qint64 i) const;

    // The positions in blocks of a fixed size, so that the list grows without moving what
    // it holds and never holds much more room than it uses.
    static constexpr qint64 kColonnePerBlocco = 4096;
    using Blocco = std::array<quint8, 5 * kColonnePerBlocco>;

    qint64 m_idMatrice = -1;
    qint64 m_size = 0;
    std::vector<std::unique_ptr<Blocco>> m_blocchi;
    std::vector<Serie> m_serie;
    // The columns holding a position outside 0..255, by index.
    std::vector<std::pair<qint64, PosizioniColonna>> m_fuoriByte;
};
