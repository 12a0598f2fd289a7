#include "saved/saved_columns.h"

#include "db/user_store.h"

namespace {

quint8 Compatto(qint64 numero) { return numero >= 0 && numero <= 255 ? static_cast<quint8>(numero) : 0; }

}  // namespace

void SavedColumns::Clear()
{
    m_numeri.clear();
    m_ncol.clear();
}

void SavedColumns::Reserve(qint64 count)
{
    if (count > 0)
        m_numeri.reserve(static_cast<size_t>(count) * 5);
}

void SavedColumns::Append(const ClsColonna& colonna)
{
    const qint64 row = Count();
    if (m_ncol.empty() && colonna.ID != row + 1) {
        m_ncol.reserve(m_numeri.capacity() / 5);
        for (qint64 before = 1; before <= row; ++before)
            m_ncol.push_back(before);
    }
    if (!m_ncol.empty() || colonna.ID != row + 1)
        m_ncol.push_back(colonna.ID);
    for (const qint64 numero : {colonna.Num1, colonna.Num2, colonna.Num3, colonna.Num4, colonna.Num5})
        m_numeri.push_back(Compatto(numero));
}

void CaricaColonne(qint64 idSS01, SavedColumns& colonne, qint64 expected)
{
    colonne.Clear();
    std::unique_ptr<userDB::SS02Cursor> cursor = userDB::GetRs_SS02(idSS01, 0);
    if (!cursor)
        return;
    colonne.Reserve(expected);
    for (; !cursor->AfterLastRow(); cursor->MoveNext())
        colonne.Append(cursor->Colonna());
    if (cursor->Failed())
        colonne.Clear();
}
