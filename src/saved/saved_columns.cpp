#include "saved/saved_columns.h"

#include "db/user_store.h"

namespace {

qint64 Compatto(qint64 numero) { return numero >= 0 && numero <= 255 ? numero : 0; }

}  // namespace

void CaricaColonne(qint64 idSS01, ColonneCompatte& colonne, qint64 expected)
{
    colonne.Clear();
    std::unique_ptr<userDB::SS02Cursor> cursor = userDB::GetRs_SS02(idSS01, 0);
    if (!cursor)
        return;
    colonne.Reserve(expected);
    for (; !cursor->AfterLastRow(); cursor->MoveNext()) {
        ClsColonna colonna = cursor->Colonna();
        for (qint64* numero : {&colonna.Num1, &colonna.Num2, &colonna.Num3, &colonna.Num4, &colonna.Num5})
            *numero = Compatto(*numero);
        colonne.AppendColonna(colonna);
    }
    if (cursor->Failed())
        colonne.Clear();
}
