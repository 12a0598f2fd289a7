#pragma once

#include <QtGlobal>

#include <array>
#include <span>

// What the builder's tools do to the board of the 55 numbers, worked out on a copy of the
// board's states; the page shows the result on the board.
namespace BoardTools
{

// Entry n is the state of number n; entry 0 belongs to no number.
using Stati = std::array<qint64, 56>;
constexpr qint64 kLibero = 0;
constexpr qint64 kSelezionato = 1;
constexpr qint64 kDisabilitato = -1;

// The eight buttons under the board that change many numbers at once.
enum class Strumento {
    Azzera,          // every number free, disabled ones included
    SelTutti,        // "Sel. tutti" and "Sel. abilitati": every number not disabled selected
    DeselAbilitati,  // every number not disabled free
    InvertiSel,      // selected and free swap; disabled numbers stay
    AbilitaTutti,    // disabled numbers free; the selection stays
    DisabSel,        // selected numbers disabled
    SelGemelli,      // the twins 11, 22, 33, 44, 55 that are not disabled selected
};
void Applica(Strumento strumento, Stati& stati);

// "Numeri casuali": 1000 draws of 1..55, shuffled a random 1..99 times; the entries at
// positions 1 to 30 are selected unless disabled. Nothing is freed, so a press adds between
// 0 and 30 numbers.
void NumeriCasuali(Stati& stati);

// What a picker or an algorithm rule does to each of its numbers: the items of the pickers'
// popups and the commands of the rules.
enum class Comando : qint64 { Seleziona = 0, Deseleziona = 1, Disabilita = 2, InvertiSelezione = 3 };

// Applies the command, by its code, to the numbers in list order. Select, free and disable
// act whatever the number's state; InvertiSelezione swaps selected and free, leaves disabled
// numbers alone and acts on each number once however often it is listed. Numbers outside
// 1..55 are passed over; an unknown code changes nothing.
void ApplicaComando(qint64 comando, std::span<const qint64> numeri, Stati& stati);

}  // namespace BoardTools
