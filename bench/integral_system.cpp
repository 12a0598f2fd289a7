#include "integral_system.h"

#include "db/seed_databases.h"
#include "db/user_store.h"

#include <QElapsedTimer>
#include <array>

namespace {

// Every column of five numbers out of 55, in lexicographic order, numbered from 1.
class TutteLeColonne {
public:
    bool operator()(ClsColonna& next)
    {
        if (m_done)
            return false;
        next = ClsColonna{m_num[0], ++m_id, m_num[1], m_num[2], m_num[3], m_num[4]};
        advance();
        return true;
    }

private:
    void advance()
    {
        int i = 4;
        while (i >= 0 && m_num[static_cast<size_t>(i)] == 51 + i)
            --i;
        if (i < 0) {
            m_done = true;
            return;
        }
        ++m_num[static_cast<size_t>(i)];
        for (int j = i + 1; j < 5; ++j)
            m_num[static_cast<size_t>(j)] = m_num[static_cast<size_t>(j - 1)] + 1;
    }

    std::array<qint64, 5> m_num{1, 2, 3, 4, 5};
    qint64 m_id = 0;
    bool m_done = false;
};

}  // namespace

std::optional<double> SalvaSistemaIntegrale(const QString& databaseFile, qint64* key)
{
    DbSQLite& db = userDB::uDB();
    db.SetDatabaseFile(databaseFile);
    if (!db.CreateDatabaseFile() || !SeedDatabases::CreateUserDatabase(db))
        return std::nullopt;
    // The database as the program opens it: write-ahead log and the child indexes.
    db.Close();
    if (!db.Connect() || !userDB::CreaIndiciFigli())
        return std::nullopt;

    SS01_SISTEMI header;
    header.SS01_DATA = QDate::currentDate();
    header.SS01_NOME = QStringLiteral("Integrale 55");
    header.SS01_TOT_NUMERI = 55;
    header.SS01_IDX_GARANZIA = 0;
    header.SS01_GARANZIA_DEL = 5;
    header.SS01_GARANZIA_CON = 5;
    header.SS01_TOT_COLONNE = kColonneIntegrale55;

    QElapsedTimer timer;
    timer.start();
    if (!userDB::Insert_SS01_SS02(header, TutteLeColonne(), key))
        return std::nullopt;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}
