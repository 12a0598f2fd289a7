#pragma once

#include "builder/generation_state.h"
#include "builder/run_conditions.h"

#include <QtGlobal>
#include <array>

// The conditions of a run made ready for testing millions of columns: what each number
// of 1..55 counts for (its range, whether it is even or a twin, how often each user group
// lists it) is worked out once.
class FiltroCondizioni {
public:
    explicit FiltroCondizioni(const RunConditions& condizioni);

    // True when the column (five numbers of 1..55, ascending) meets every condition that
    // is on. The tests are, in order: fixed number 1 and 2, user groups 1 to 3, sum,
    // even/odd split, least and largest gap, the five number ranges, twins; every bound is
    // inclusive.
    bool Accetta(const quint8* numeri) const;
    // True when no condition is on: every column passes.
    bool AccettaTutto() const { return m_accettaTutto; }

private:
    RunConditions m_c;
    // How many times each user group lists each number (a number listed twice counts twice).
    std::array<std::array<qint64, 256>, 3> m_inGruppo{};
    bool m_usaDecine = false;
    bool m_accettaTutto = false;
};

// Stage 3 of a rebuilding run: every column of Integrali that meets the conditions, in
// order and numbered from 1, into Condizionate; with no condition on, the integral list
// itself. Sets bFineElabCondizionate as its last act,
// unless it stopped at bFerma.
void thrCondizionate_Run(StatoElaborazione& stato, const DatiElaborazione& dati);
