/*
 * Filters the integral columns by the run's conditions. The constructor precomputes per-number
 * group counts and whether any condition is on. Accetta tests one five-byte column and returns
 * false at the first condition it fails. thrCondizionate_Run walks Integrali, appends every
 * accepted column to Condizionate and publishes its progress through the shared state.
 */
#include "builder/condition_filter.h"

#include "common/debug_log.h"

namespace {

bool tra(qint64 valore, qint64 min, qint64 max) { return min <= valore && valore <= max; }

// The range of each byte value: 0 for 1..11 up to 4 for 45..55, and 5 for what is no number.
constexpr std::array<quint8, 256> kDecina = [] {
    std::array<quint8, 256> decina{};
    for (size_t n = 0; n < decina.size(); ++n)
        decina[n] = n >= 1 && n <= 55 ? static_cast<quint8>((n - 1) / 11) : 5;
    return decina;
}();

}  // namespace

FiltroCondizioni::FiltroCondizioni(const RunConditions& condizioni) : m_c(condizioni)
{
    for (size_t g = 0; g < m_c.gruppi.size(); ++g) {
        for (const qint64 n : m_c.gruppi[g].numbers) {
            if (n >= 1 && n <= 55)
                ++m_inGruppo[g][static_cast<size_t>(n)];
        }
    }
    for (const RunConditions::CountRange& decina : m_c.decine)
        m_usaDecine = m_usaDecine || decina.on;
    bool gruppo = false;
    for (const RunConditions::NumberGroup& g : m_c.gruppi)
        gruppo = gruppo || g.on;
    // This is worked out once, so a run with nothing on can skip testing columns.
    m_accettaTutto = !(m_c.bUsaFissa1 || m_c.bUsaFissa2 || gruppo || m_c.bUsaSomme || m_c.bUsaPariDispari
                       || m_c.bUsaDistMin || m_c.bUsaDistMax || m_usaDecine || m_c.gemelli.on);
}

bool FiltroCondizioni::Accetta(const quint8* numeri) const
{
    auto contiene = [numeri](qint64 n) {
        for (int i = 0; i < 5; ++i) {
            if (numeri[i] == n)
                return true;
        }
        return false;
    };
    if (m_c.bUsaFissa1 && !contiene(m_c.iFissaNum1))
        return false;
    if (m_c.bUsaFissa2 && !contiene(m_c.iFissaNum2))
        return false;
    for (size_t g = 0; g < m_c.gruppi.size(); ++g) {
        const RunConditions::NumberGroup& gruppo = m_c.gruppi[g];
        if (!gruppo.on)
            continue;
        qint64 quanti = 0;
        for (int i = 0; i < 5; ++i)
            quanti += m_inGruppo[g][numeri[i]];
        if (!tra(quanti, gruppo.min, gruppo.max))
            return false;
    }
    if (m_c.bUsaSomme) {
        const qint64 somma = qint64(numeri[0]) + numeri[1] + numeri[2] + numeri[3] + numeri[4];
        if (!tra(somma, m_c.iSommaMin, m_c.iSommaMax))
            return false;
    }
    if (m_c.bUsaPariDispari) {
        // Each odd number adds 1; for 3, 8, 14, 21, 40 there are two odd numbers, so pari is 3 and
        // bUsaPariDisp[3] decides.
        const int pari = 5 - (numeri[0] % 2 + numeri[1] % 2 + numeri[2] % 2 + numeri[3] % 2 + numeri[4] % 2);
        if (!m_c.bUsaPariDisp[static_cast<size_t>(pari)])
            return false;
    }
    if (m_c.bUsaDistMin || m_c.bUsaDistMax) {
        for (int i = 1; i < 5; ++i) {
            // The gaps are between neighbours, which relies on the column being ascending; for
            // example, 5, 9, 20 gives gaps of 4 and 11.
            const qint64 distanza = qint64(numeri[i]) - numeri[i - 1];
            if (m_c.bUsaDistMin && distanza < m_c.iDistanzaMin)
                return false;
            if (m_c.bUsaDistMax && distanza > m_c.iDistanzaMax)
                return false;
        }
    }
    if (m_usaDecine) {
        std::array<qint64, 6> inDecina{};
        for (int i = 0; i < 5; ++i)
            ++inDecina[kDecina[numeri[i]]];
        for (size_t d = 0; d < m_c.decine.size(); ++d) {
            const RunConditions::CountRange& decina = m_c.decine[d];
            // Each range compares its own count against its bounds; a range that is off is not
            // checked.
            if (decina.on && !tra(inDecina[d], decina.min, decina.max))
                return false;
        }
    }
    if (m_c.gemelli.on) {
        qint64 gemelli = 0;
        for (int i = 0; i < 5; ++i)
            gemelli += numeri[i] % 11 == 0 ? 1 : 0;
        if (!tra(gemelli, m_c.gemelli.min, m_c.gemelli.max))
            return false;
    }
    return true;
}

void thrCondizionate_Run(StatoElaborazione& stato, const DatiElaborazione& dati)
{
    DebugLog::Write(QStringLiteral("thrCondizionate"));
    if (dati.bSistemaDaRiElaborare) {
        // Both progress counters restart from zero before either path, so a reader never sees the
        // previous run's figures.
        stato.iCurrCond.store(0, std::memory_order_relaxed);
        stato.iTotRowCondizionati.store(0, std::memory_order_relaxed);
        const FiltroCondizioni filtro(dati.Condizioni);
        const qint64 totale = stato.Integrali.size();
        if (filtro.AccettaTutto()) {
            // A stop request here returns before the list is replaced, leaving Condizionate and
            // the finish flag untouched.
            if (stato.bFerma.load(std::memory_order_relaxed))
                return;
            // Every column passes, numbered alike: the conditioned list is the integral one.
            stato.Condizionate = stato.Integrali.Rinumerata(1);
            stato.iCurrCond.store(totale, std::memory_order_relaxed);
            stato.iTotRowCondizionati.store(totale, std::memory_order_relaxed);
            // Release ordering lets a thread that loads the flag with acquire see the finished
            // list and counters.
            stato.bFineElabCondizionate.store(true, std::memory_order_release);
            return;
        }
        stato.Condizionate.Reserve(totale);
        qint64 tenute = 0;
        for (qint64 i = 0; i < totale; ++i) {
            if (stato.bFerma.load(std::memory_order_relaxed))
                return;
            // Progress counts the columns examined, starting at 1, and is stored before the test
            // so it also advances on rejected columns.
            stato.iCurrCond.store(i + 1, std::memory_order_relaxed);
            const quint8* numeri = stato.Integrali.Numeri(i);
            if (filtro.Accetta(numeri)) {
                stato.iTotRowCondizionati.store(++tenute, std::memory_order_relaxed);
                // Append gives each kept column the next running number, so kept columns are
                // numbered consecutively whatever their position in Integrali.
                stato.Condizionate.Append({numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]});
            }
        }
    }
    // Without a rebuild, the existing Condizionate is kept and only the finish flag is set.
    stato.bFineElabCondizionate.store(true, std::memory_order_release);
}
