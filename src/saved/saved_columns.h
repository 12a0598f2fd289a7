#pragma once

#include "db/records.h"

#include <QtGlobal>
#include <vector>

// The columns of one saved system, held compactly: five bytes of numbers per column (a
// stored number outside 0..255, which the program never writes, is held as 0), and the
// stored column numbers only once they stop running 1, 2, 3 ... in order. Integral
// systems of millions of columns fit in a few megabytes.
class SavedColumns {
public:
    qint64 Count() const { return static_cast<qint64>(m_numeri.size() / 5); }
    bool IsEmpty() const { return m_numeri.empty(); }
    void Clear();
    void Reserve(qint64 count);
    void Append(const ClsColonna& colonna);

    // The five numbers of the column in row `row` (0..Count()-1).
    const quint8* Numeri(qint64 row) const { return m_numeri.data() + row * 5; }
    // Its stored column number (SS02_NCOL).
    qint64 NCol(qint64 row) const { return m_ncol.empty() ? row + 1 : m_ncol[static_cast<size_t>(row)]; }

private:
    std::vector<quint8> m_numeri;
    // Empty while every column's number is its row plus 1.
    std::vector<qint64> m_ncol;
};

// Reads the columns of the saved system idSS01 in ascending SS02_NCOL into `colonne`,
// replacing what it held; expected is a hint of how many there are. A read that fails
// (the store logs it) leaves `colonne` empty, as does a system without columns.
void CaricaColonne(qint64 idSS01, SavedColumns& colonne, qint64 expected = 0);
