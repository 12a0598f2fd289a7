#include "matrices/random_pick.h"

#include "ui/m_funz.h"

#include <numeric>

QList<qint64> NumeriCasuali(qint64 quanti)
{
    QList<qint64> numeri(55);
    std::iota(numeri.begin(), numeri.end(), 1);
    const qsizetype count = quanti >= 1 && quanti <= 55 ? quanti : 55;
    // The first `count` steps of a Fisher-Yates shuffle: each step draws one of the numbers
    // not yet taken.
    for (qsizetype i = 0; i < count; ++i)
        numeri.swapItemsAt(i, mFunz::RandomNumber(i, 54));
    numeri.resize(count);
    return numeri;
}
