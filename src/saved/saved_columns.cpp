#include "saved/saved_columns.h"

#include "builder/combinations.h"
#include "common/debug_log.h"
#include "db/database_check.h"
#include "db/user_store.h"

#include <algorithm>
#include <new>

namespace {

qint64 Compatto(qint64 numero) { return numero >= 0 && numero <= 255 ? numero : 0; }

// The most columns a system can have: every five of the 55 numbers.
constexpr qint64 kMaxColonne = Combinazioni::Binomiale(55, 5);

// False when reading stopped on an error.
bool Leggi(qint64 idSS01, ColonneCompatte& colonne, qint64 expected)
{
    const std::unique_ptr<userDB::SS02Cursor> cursor = userDB::GetRs_SS02_Colonne(idSS01);
    // No cursor: a system without columns, or a read that failed on its first row.
    if (!cursor)
        return !userDB::uDB().Error();
    colonne.Reserve(std::clamp<qint64>(expected, 0, kMaxColonne));
    for (; !cursor->AfterLastRow(); cursor->MoveNext()) {
        ClsColonna colonna = cursor->Colonna();
        for (qint64* numero : {&colonna.Num1, &colonna.Num2, &colonna.Num3, &colonna.Num4, &colonna.Num5})
            *numero = Compatto(*numero);
        colonne.AppendColonna(colonna);
    }
    return !cursor->Failed();
}

}  // namespace

QString CaricaColonne(qint64 idSS01, ColonneCompatte& colonne, qint64 expected)
{
    colonne.Clear();
    QString problema;
    try {
        if (Leggi(idSS01, colonne, expected))
            return QString();
        problema = DatabaseCheck::Unusable(userDB::uDB());
    } catch (const std::bad_alloc&) {
        DebugLog::Write(QStringLiteral("CaricaColonne - ") + QString::number(idSS01)
                        + QStringLiteral(" - memoria insufficiente"));
    }
    // A list that failed gives its room back.
    colonne = ColonneCompatte();
    return problema;
}
