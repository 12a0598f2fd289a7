#pragma once

#include "builder/board_tools.h"
#include "db/records.h"

#include <QVariantMap>

#include <optional>
#include <vector>

class DbSQLite;

// Running a stored algorithm on the builder's board: its rules, read from the user database
// by position, each build a list of numbers and apply their command to it, one after the
// other, so a later rule decides the state of a number that two rules touch.
namespace AlgorithmRunner
{

// Where a rule's numbers come from: the rule's AL02_TIPO, the row of the editor's popup.
enum class Tipologia : qint64 {
    NumeriPiuRitardatari = 0,            // positions DAL..AL of the delay ranking
    NumeriPiuFrequenti = 1,              // positions DAL..AL of the frequency ranking
    UltimeEstrazioni = 2,                // the numbers of the draws DAL..AL, newest first
    Gemelli = 3,                         // 11, 22, 33, 44, 55
    NumeriEsatti = 4,                    // the numbers DAL..AL themselves
    DaPosRitardoUltimeEstrazioni = 5,    // the delay positions recorded with the draws DAL..AL
    DaPosFrequenzaUltimeEstrazioni = 6,  // the frequency positions recorded with the draws DAL..AL
    Decadi = 7,                          // 10, 20, 30, 40, 50
};

// The algorithm that a popup entry carries; none when its data holds no AL01_ID.
std::optional<AL01_ALGORITMI> AlgoritmoDaTag(const QVariantMap& tag);

// The numbers of one rule in list order, repeats kept. A range that ends below its start
// lists nothing; an unknown typology lists nothing.
std::vector<qint64> NumeriRegola(DbSQLite& archive, const AL02_REGOLE& regola);

// Applies every rule of the algorithm to the board's states, by AL02_POS. An algorithm
// without rules, or whose rules cannot be read, changes nothing.
void Esegui(DbSQLite& archive, const AL01_ALGORITMI& algoritmo, BoardTools::Stati& stati);

}  // namespace AlgorithmRunner
