/*
 * Turns stored algorithm rules into board commands. A grid tag becomes an algorithm record; each
 * rule's type and range then choose a list of numbers, either a fixed set, a list read from the
 * archive statistics or an exact range of board numbers. Esegui reads the algorithm's rules from
 * the user store and applies each rule's command with its numbers to the board states.
 */
#include "builder/algorithm_runner.h"

#include "db/stats_queries.h"
#include "db/user_store.h"

#include <algorithm>

namespace AlgorithmRunner
{

std::optional<AL01_ALGORITMI> AlgoritmoDaTag(const QVariantMap& tag)
{
    // A tag without AL01_ID gives no algorithm; the other keys, when missing, read as empty text.
    if (!tag.contains(QStringLiteral("AL01_ID")))
        return std::nullopt;
    AL01_ALGORITMI algoritmo;
    algoritmo.AL01_ID = tag.value(QStringLiteral("AL01_ID")).toLongLong();
    algoritmo.AL01_DATA = ParseStoredDate(tag.value(QStringLiteral("AL01_DATA")).toString());
    algoritmo.AL01_NOME = tag.value(QStringLiteral("AL01_NOME")).toString();
    algoritmo.AL01_DESCR = tag.value(QStringLiteral("AL01_DESCR")).toString();
    return algoritmo;
}

std::vector<qint64> NumeriRegola(DbSQLite& archive, const AL02_REGOLE& regola)
{
    const qint64 dal = regola.AL02_DAL;
    const qint64 al = regola.AL02_AL;
    switch (static_cast<Tipologia>(regola.AL02_TIPO)) {
    // These two types give fixed sets and ignore the rule's range, so they are handled before the
    // range check.
    case Tipologia::Gemelli:
        return {11, 22, 33, 44, 55};
    case Tipologia::Decadi:
        return {10, 20, 30, 40, 50};
    default:
        break;
    }
    // For every other type a reversed range gives no numbers.
    if (al < dal)
        return {};
    switch (static_cast<Tipologia>(regola.AL02_TIPO)) {
    case Tipologia::NumeriPiuRitardatari:
        return mDB::GetRs_ST03_RitardatariDaA(archive, dal, al);
    case Tipologia::NumeriPiuFrequenti:
        return mDB::GetRs_ST03_FrequentiDaA(archive, dal, al);
    case Tipologia::UltimeEstrazioni:
        return mDB::GetRs_UltimeEstrazioniDaA(archive, dal, al);
    case Tipologia::DaPosRitardoUltimeEstrazioni:
        return mDB::GetRs_UltimeEstrazioniPosRitardoDaA(archive, dal, al);
    case Tipologia::DaPosFrequenzaUltimeEstrazioni:
        return mDB::GetRs_UltimeEstrazioniPosFrequenzaDaA(archive, dal, al);
    case Tipologia::NumeriEsatti: {
        // Only the board's numbers can be acted on: the range is cut to 1..55.
        std::vector<qint64> numeri;
        // A range of 0 to 60 gives 1..55; a range starting above 55 gives none.
        for (qint64 n = std::max<qint64>(dal, 1); n <= std::min<qint64>(al, 55); ++n)
            numeri.push_back(n);
        return numeri;
    }
    default:
        return {};
    }
}

void Esegui(DbSQLite& archive, const AL01_ALGORITMI& algoritmo, BoardTools::Stati& stati)
{
    std::optional<RecordSet> regole = userDB::GetRs_AL02(algoritmo);
    // Without a record set of rules the states stay as they were.
    if (!regole)
        return;
    for (regole->MoveFirst(); !regole->AfterLastRow(); regole->MoveNext()) {
        AL02_REGOLE regola;
        regola.AL02_TIPO = regole->IntegerValue(QStringLiteral("AL02_TIPO"));
        regola.AL02_DAL = regole->IntegerValue(QStringLiteral("AL02_DAL"));
        regola.AL02_AL = regole->IntegerValue(QStringLiteral("AL02_AL"));
        regola.AL02_COMANDO = regole->IntegerValue(QStringLiteral("AL02_COMANDO"));
        // Rules act in the record set's order, each on the states the earlier ones left.
        BoardTools::ApplicaComando(regola.AL02_COMANDO, NumeriRegola(archive, regola), stati);
    }
}

}  // namespace AlgorithmRunner
