// A file of matrix columns chosen by the user: every line gives a column or is counted as
// discarded, and a column's positions are numbers the matrix can hold.
#include "fuzz_support.h"

#include "matrices/matrix_columns_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDebugLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ColonneDaFile letto =
        LeggiColonneDaFile(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // However the bytes decode, a line holds at least one byte.
    Fuzz::Require(static_cast<size_t>(letto.righeScartate) + letto.colonne.size() <= size,
                  "a line gives at most one column or one discarded line");
    Fuzz::Require(letto.righeScartate >= 0, "the discarded lines are counted up");
    constexpr qint64 kMassimo = 999999999999999999;
    for (size_t i = 0; i < letto.colonne.size(); ++i) {
        const ClsColonna& c = letto.colonne[i];
        Fuzz::Require(c.ID == static_cast<qint64>(i) + 1, "columns are numbered from 1 in file order");
        for (qint64 p : {c.Num1, c.Num2, c.Num3, c.Num4, c.Num5})
            Fuzz::Require(p >= -kMassimo && p <= kMassimo, "a position is a number of at most 18 digits");
    }
    return 0;
}
