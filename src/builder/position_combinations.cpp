/*
 * Runs the first two stages of a rebuild and supplies their randomness. thrMatrice_Run fills
 * Matrice with ascending five-position combinations. thrIntegrali_Run then shuffles the picked
 * numbers once, maps each combination's positions onto the shuffled numbers and stores them sorted
 * in Integrali. Stage 2 reads Matrice's size when it starts and converts only that many entries.
 * Both stages check bFerma and set their end flag only when they are not stopped.
 */
#include "builder/position_combinations.h"

#include "builder/combinations.h"
#include "common/debug_log.h"

#include <random>
#include <utility>

FonteCasuale FonteCasualeConSeme(quint64 seme)
{
    // The generator sits behind a shared pointer, so every copy of the returned function draws
    // from one sequence.
    auto generatore = std::make_shared<std::mt19937_64>(seme);
    return [generatore](qint64 low, qint64 high) {
        return std::uniform_int_distribution<qint64>(low, high)(*generatore);
    };
}

QList<qint64>& MescolaNumeriSelezionati(QList<qint64>& numeri, const FonteCasuale& caso)
{
    const qint64 volte = caso(1, 99);
    DebugLog::Write(QStringLiteral("iRndNumber: ") + QString::number(volte));
    for (qint64 v = 0; v < volte; ++v) {
        // Each pass is a Fisher–Yates shuffle over the whole list, index 0 included.
        for (qsizetype i = numeri.size() - 1; i > 0; --i)
            std::swap(numeri[i], numeri[caso(0, i)]);
    }
    // Index 0 is not reset. If [0,3,5] becomes [5,0,3], the 0 at index 1 takes 5, giving [5,5,3],
    // where indexes 1..2 hold 5 and 3.
    if (!numeri.isEmpty() && numeri[0] != 0) {
        const qsizetype zero = numeri.indexOf(0);
        if (zero >= 0)
            numeri[zero] = numeri[0];
    }
    return numeri;
}

void thrMatrice_Run(StatoElaborazione& stato, const DatiElaborazione& dati)
{
    DebugLog::Write(QStringLiteral("thrMatrice"));
    const int n = static_cast<int>(dati.TotNumSelezionati());
    // When there is no rebuild, or fewer than five numbers, Matrice is left as it is and the end
    // flag is still set.
    if (dati.bSistemaDaRiElaborare && n >= 5) {
        stato.Matrice.Reserve(Combinazioni::Binomiale(n, 5));
        // The first column goes in without looking at the stop flag.
        bool prima = true;
        // Each bound leaves room for the later positions, so p1 < ... < p5. With n = 6 the order
        // is 12345, 12346, 12356, ..., 23456.
        for (int p1 = 1; p1 <= n - 4; ++p1) {
            for (int p2 = p1 + 1; p2 <= n - 3; ++p2) {
                for (int p3 = p2 + 1; p3 <= n - 2; ++p3) {
                    for (int p4 = p3 + 1; p4 <= n - 1; ++p4) {
                        for (int p5 = p4 + 1; p5 <= n; ++p5) {
                            if (!prima && stato.bFerma.load(std::memory_order_relaxed))
                                return;
                            prima = false;
                            stato.Matrice.Append({static_cast<quint8>(p1), static_cast<quint8>(p2),
                                                  static_cast<quint8>(p3), static_cast<quint8>(p4),
                                                  static_cast<quint8>(p5)});
                        }
                    }
                }
            }
        }
    }
    stato.bFineElabMatrice.store(true, std::memory_order_release);
}

void thrIntegrali_Run(StatoElaborazione& stato, const DatiElaborazione& dati, const FonteCasuale& caso)
{
    DebugLog::Write(QStringLiteral("thrIntegrali"));
    if (dati.bSistemaDaRiElaborare) {
        // The shuffle happens once per rebuild, so every column uses the same position-to-number
        // mapping.
        QList<qint64> numeri = dati.NumeriSelezionati;
        stato.NumeriMescolati = MescolaNumeriSelezionati(numeri, caso);
        stato.iCurrIntegr.store(0, std::memory_order_relaxed);
        // The number at each position; the positions of Matrice lie in 1..N.
        std::array<quint8, 256> numeroIn{};
        // Positions beyond 255 are not mapped, and unmapped slots stay 0.
        for (qsizetype p = 1; p < stato.NumeriMescolati.size() && p < 256; ++p)
            numeroIn[static_cast<size_t>(p)] = static_cast<quint8>(stato.NumeriMescolati[p]);
        const qint64 totale = stato.Matrice.size();
        stato.Integrali.Reserve(totale);
        for (qint64 i = 0; i < totale; ++i) {
            if (stato.bFerma.load(std::memory_order_relaxed))
                return;
            stato.iCurrIntegr.store(i + 1, std::memory_order_relaxed);
            const quint8* posizioni = stato.Matrice.Numeri(i);
            ColonneCompatte::Valori colonna{numeroIn[posizioni[0]], numeroIn[posizioni[1]], numeroIn[posizioni[2]],
                                            numeroIn[posizioni[3]], numeroIn[posizioni[4]]};
            // The mapping breaks the ascending order. Positions 1..5 over the shuffled
            // [0,9,2,7,4,1] give 9,2,7,4,1, which is stored as 1,2,4,7,9.
            Combinazioni::Ordina5(colonna);
            stato.Integrali.Append(colonna);
        }
    }
    stato.bFineElabIntegrali.store(true, std::memory_order_release);
}
