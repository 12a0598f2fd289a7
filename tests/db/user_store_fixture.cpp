#include "user_store_fixture.h"

#include "db/seed_databases.h"

#include <gtest/gtest.h>

UserDatabase::UserDatabase()
{
    DbSQLite& db = userDB::uDB();
    db.SetDatabaseFile(m_folder.file(QStringLiteral("UserData.s3db")));
    EXPECT_TRUE(db.CreateDatabaseFile());
    EXPECT_TRUE(SeedDatabases::CreateUserDatabase(db)) << qPrintable(db.ErrorMessage());
}

UserDatabase::~UserDatabase() { userDB::uDB().Close(); }

void UserDatabase::Exec(const QString& sql, const QVariantList& binds)
{
    EXPECT_TRUE(userDB::uDB().SQLExecute(sql, binds)) << qPrintable(userDB::uDB().ErrorMessage());
}

qint64 UserDatabase::Count(const QString& table)
{
    return Scalar(QStringLiteral("select count(*) from ") + table).toLongLong();
}

QVariant UserDatabase::Scalar(const QString& sql, const QVariantList& binds)
{
    const std::optional<RecordSet> rs = userDB::uDB().SQLSelect(sql, binds);
    EXPECT_TRUE(rs && rs->RecordCount() > 0) << qPrintable(sql);
    return rs && rs->RecordCount() > 0 ? rs->At(0, 0) : QVariant();
}
