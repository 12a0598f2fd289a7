#pragma once

#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

// A new draw archive in a temporary folder, made as the seed archive is made.
struct ArchiveFixture {
    TempFolder folder;
    DbSQLite db;

    ArchiveFixture()
    {
        db.SetDatabaseFile(folder.file(QStringLiteral("Quintaroll.s3db")));
        EXPECT_TRUE(db.CreateDatabaseFile());
        EXPECT_TRUE(SeedDatabases::CreateArchive(db));
    }

    qint64 scalar(const QString& sql)
    {
        auto rs = db.SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->At(0, 0).toLongLong() : -1;
    }

    QString text(const QString& sql)
    {
        auto rs = db.SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->At(0, 0).toString() : QStringLiteral("<none>");
    }
};
