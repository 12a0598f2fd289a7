#pragma once

#include <QString>
#include <QtGlobal>

// The texts and values that the builder shows while a generation runs.
namespace RunHelpers {

// Whole seconds as hh:mm:ss, each part two digits; from 100 hours on only the last two
// digits of the hours show (exactly 100 hours read 00:00:00).
QString HHMMSS(qint64 secondi);

// The caption of stage 0..3 (matrix, integral, conditioned, reduced columns) while it runs
// or after it ran: its name and the time, "Matrice: (00:00:07)".
QString EtichettaFase(int fase, qint64 secondi);
// The caption of stage 0..3 after a stopped run: "Matrice:", "Colonne integrale:", ...
QString EtichettaFaseFermata(int fase);

// A stage's progress in percent: the entries it has taken of its input list, measured
// against the list's last index, cut to 0..100 (a list of one entry or none included).
int ValoreBarra(qint64 presi, qint64 elementiIngresso);

}  // namespace RunHelpers
