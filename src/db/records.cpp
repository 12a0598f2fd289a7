/*
 * Builds a column record from five values in any order by sorting its own copy of them.
 */
#include "db/records.h"

#include <algorithm>

ClsColonna ColonnaOrdinata(qint64 id, std::array<qint64, 5> values)
{
    std::sort(values.begin(), values.end());
    ClsColonna colonna;
    colonna.ID = id;
    colonna.Num1 = values[0];
    colonna.Num2 = values[1];
    colonna.Num3 = values[2];
    colonna.Num4 = values[3];
    colonna.Num5 = values[4];
    return colonna;
}
