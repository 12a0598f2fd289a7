/*
 * Helpers for the saved-system tests. SaveSystem writes a header and its columns through
 * userDB::Insert_SS01_SS02 and returns the new key. DrawArchive makes a draw archive file in a
 * temporary folder, connects mDB::DB() to it, stores draws with a running counter and closes the
 * connection when destroyed.
 */
#include "saved_fixture.h"

#include "db/archive_store.h"
#include "db/seed_databases.h"

#include <gtest/gtest.h>

qint64 SaveSystem(const QString& nome, const QDate& data, const QString& numeri, const std::vector<ClsColonna>& colonne)
{
    SS01_SISTEMI header;
    header.SS01_NOME = nome;
    header.SS01_DATA = data;
    header.SS01_NUMERI = numeri;
    // Counts commas plus one: "1,2,3" gives 3 and an empty text gives 0.
    header.SS01_TOT_NUMERI = numeri.isEmpty() ? 0 : numeri.count(u',') + 1;
    header.SS01_IDX_GARANZIA = 0;
    header.SS01_GARANZIA_DEL = 5;
    header.SS01_GARANZIA_CON = 5;
    header.SS01_TOT_COLONNE = static_cast<qint64>(colonne.size());
    // If the insert fails, the failure is recorded and -1 is returned.
    qint64 key = -1;
    EXPECT_TRUE(userDB::Insert_SS01_SS02(header, colonne, &key));
    return key;
}

DrawArchive::DrawArchive()
{
    DbSQLite& db = mDB::DB();
    // The file must be set before it is created and seeded with the archive tables.
    db.SetDatabaseFile(m_folder.file(QStringLiteral("Quintaroll.s3db")));
    EXPECT_TRUE(db.CreateDatabaseFile());
    EXPECT_TRUE(SeedDatabases::CreateArchive(db));
}

// Closes the shared connection so the next fixture starts without one.
DrawArchive::~DrawArchive() { mDB::DB().Close(); }

void DrawArchive::Add(const QString& date, const QString& time, std::array<qint64, 5> n, std::array<qint64, 5> e)
{
    // Fourteen values: the year from the first four characters of the date, the date, the time,
    // five numbers, five extras and the counter, which starts at 1 for each fixture.
    EXPECT_TRUE(mDB::DB().SQLExecute(
        QStringLiteral("insert into ES01_ESTRAZIONI values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {date.left(4).toLongLong(), date, time, n[0], n[1], n[2], n[3], n[4], e[0], e[1], e[2], e[3], e[4], ++m_counter}));
}
