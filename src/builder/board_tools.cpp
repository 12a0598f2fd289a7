/*
 * Works out the builder's board tools on an array of states indexed by number. The bulk buttons
 * map each number's state through NuovoStato. The random button marks up to 30 drawn numbers as
 * selected. Commands from pickers or algorithm rules set or invert the states of a given list.
 */
#include "builder/board_tools.h"

#include "ui/m_funz.h"

#include <set>
#include <utility>
#include <vector>

namespace BoardTools
{

namespace
{

constexpr qint64 kGemelli[] = {11, 22, 33, 44, 55};

bool SulTabellone(qint64 n)
{
    // Guards every index into Stati, whose entry 0 and anything past 55 belong to no number.
    return n >= 1 && n <= 55;
}

// The state a bulk tool gives a number in the given state.
qint64 NuovoStato(Strumento strumento, qint64 stato)
{
    switch (strumento) {
    case Strumento::Azzera:
        return kLibero;
    case Strumento::SelTutti:
    case Strumento::SelGemelli:
        return stato == kDisabilitato ? stato : kSelezionato;
    case Strumento::DeselAbilitati:
        return stato == kDisabilitato ? stato : kLibero;
    case Strumento::InvertiSel:
        // Selected becomes free and free becomes selected; a disabled number (-1) or any other
        // value comes back unchanged.
        return stato == kSelezionato ? kLibero : stato == kLibero ? kSelezionato : stato;
    case Strumento::AbilitaTutti:
        return stato == kDisabilitato ? kLibero : stato;
    case Strumento::DisabSel:
        return stato == kSelezionato ? kDisabilitato : stato;
    }
    return stato;
}

}  // namespace

void Applica(Strumento strumento, Stati& stati)
{
    if (strumento == Strumento::SelGemelli) {
        // Only the five twins are touched, so every other number keeps its state.
        for (const qint64 n : kGemelli)
            stati[n] = NuovoStato(strumento, stati[n]);
        return;
    }
    for (qint64 n = 1; n <= 55; ++n)
        stati[n] = NuovoStato(strumento, stati[n]);
}

void NumeriCasuali(Stati& stati)
{
    std::vector<qint64> estratti(1000);
    for (qint64& numero : estratti)
        numero = mFunz::RandomNumber(1, 55);
    const qint64 mescolate = mFunz::RandomNumber(1, 99);
    for (qint64 volta = 0; volta < mescolate; ++volta) {
        for (qsizetype i = static_cast<qsizetype>(estratti.size()) - 1; i > 0; --i)
            std::swap(estratti[i], estratti[mFunz::RandomNumber(0, i)]);
    }
    // Starting at 1 skips the first shuffled entry; draws may repeat, so fewer than 30 distinct
    // numbers can end up selected.
    for (size_t k = 1; k <= 30; ++k) {
        const qint64 n = estratti[k];
        if (stati[n] != kDisabilitato)
            stati[n] = kSelezionato;
    }
}

void ApplicaComando(qint64 comando, std::span<const qint64> numeri, Stati& stati)
{
    std::set<qint64> invertiti;
    for (const qint64 n : numeri) {
        if (!SulTabellone(n))
            continue;
        switch (static_cast<Comando>(comando)) {
        case Comando::Seleziona:
            stati[n] = kSelezionato;
            break;
        case Comando::Deseleziona:
            stati[n] = kLibero;
            break;
        case Comando::Disabilita:
            stati[n] = kDisabilitato;
            break;
        case Comando::InvertiSelezione:
            // The set records numbers already inverted, so a list naming 7 twice inverts it once
            // instead of flipping it back to where it started.
            if (invertiti.insert(n).second)
                stati[n] = NuovoStato(Strumento::InvertiSel, stati[n]);
            break;
        default:
            // An unknown code leaves at the first number on the board, before any state has
            // changed.
            return;
        }
    }
}

}  // namespace BoardTools
