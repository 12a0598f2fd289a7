/*
 * Runs the seed generator tool once into a temporary folder and checks the SQLite files and icon
 * it writes: table sets, the single settings and sync rows, empty data tables, the key tables of
 * pairs, triples and twin numbers, and the default printer calibration of the user database.
 * SeedFiles starts the tool in SetUpTestSuite and deletes the folder in TearDownTestSuite, so
 * every test of the suite reads one run's output; its static helpers open files read-only and read
 * single values or first columns. A last test checks that the tool fails when started without its
 * output folder option.
 */
#include "db/db_sqlite.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The tool beside the program: <build>/bin, next to the tests' own <build>/tests.
QString seedTool()
{
    // An environment variable wins over the folder beside the test binary.
    QString bin = qEnvironmentVariable("QUINTAROLL_BIN_DIR");
    if (bin.isEmpty())
        bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    return QDir(bin).filePath(QStringLiteral("quintaroll-seedgen"));
}

// Runs the real tool once into a temporary folder and opens what it wrote.
class SeedFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new TempFolder;
        const QString tool = seedTool();
        QProcess process;
        // The output folder is the only argument given.
        process.start(tool, {QStringLiteral("--out"), folder->path()});
        // The run may take up to two minutes before the suite gives up on it.
        ASSERT_TRUE(process.waitForFinished(120000)) << tool.toStdString();
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

public:
    // Read-only, so no test changes the shared output; the pointer returned is the same object, so
    // calls can be chained.
    static DbSQLite* open(DbSQLite& db, const char* name)
    {
        db.SetDatabaseFile(folder->file(QString::fromLatin1(name)));
        db.SetOpenMode(DbSQLite::OpenMode::ReadOnly);
        EXPECT_TRUE(db.Connect());
        return &db;
    }

    // -1 when the query fails or returns no row.
    static qint64 scalar(DbSQLite& db, const QString& sql)
    {
        auto rs = db.SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->At(0, 0).toLongLong() : -1;
    }

    // The first column of every row; empty when the query fails.
    static QStringList column(DbSQLite& db, const QString& sql)
    {
        QStringList values;
        auto rs = db.SQLSelect(sql);
        for (int row = 0; rs && row < rs->RecordCount(); ++row)
            values.append(rs->At(row, 0).toString());
        return values;
    }

    // Only user tables: names starting with sqlite_ are SQLite's own.
    static QSet<QString> tables(DbSQLite& db)
    {
        const QStringList names = column(db, QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite_%'"));
        return QSet<QString>(names.begin(), names.end());
    }

protected:
    static TempFolder* folder;
};

TempFolder* SeedFiles::folder = nullptr;

// Shared by the archive and its template, which must hold the same content.
void expectArchiveContent(DbSQLite& db)
{
    const QSet<QString> expected{
        "IM01_SETTINGS", "ES01_ESTRAZIONI", "ES04_STATS", "ES02_MONTEPREMI", "ST01_TOTAL_STATS",
        "ST02_YEAR_STATS", "ST03_NUMBERS", "ST04_YEAR_NUMBERS", "ST05_NUM_RITARDI", "UP01_SYNC",
        "TB01_GIOCAONLINE", "TB02_STATS_DOPPIE", "TB03_STATS_TRIPLE", "TB06_STATS_GEMELLI_1",
        "TB07_STATS_GEMELLI_2", "TB08_STATS_GEMELLI_3"};
    EXPECT_EQ(SeedFiles::tables(db), expected);

    auto version = db.SQLSelect(QStringLiteral("select * from IM01_SETTINGS"));
    ASSERT_TRUE(version && version->RecordCount() == 1);
    EXPECT_EQ(version->IntegerValue(QStringLiteral("IM01_ID")), 1);
    EXPECT_EQ(version->StringValue(QStringLiteral("IM01_VERSION")), QStringLiteral("5.10"));

    // typeof shows whether the year is stored as an integer rather than as text.
    auto sync = db.SQLSelect(QStringLiteral("select typeof(UP01_LAST_ANNO) as T, * from UP01_SYNC"));
    ASSERT_TRUE(sync && sync->RecordCount() == 1);
    EXPECT_EQ(sync->StringValue(QStringLiteral("T")), QStringLiteral("integer"));
    EXPECT_EQ(sync->IntegerValue(QStringLiteral("UP01_LAST_ANNO")), 2000);
    EXPECT_EQ(sync->StringValue(QStringLiteral("UP01_LAST_DATA")), QStringLiteral("2000-01-01"));
    EXPECT_EQ(sync->StringValue(QStringLiteral("UP01_LAST_ORA")), QStringLiteral("00:00:00"));
    EXPECT_EQ(sync->IntegerValue(QStringLiteral("UP01_LAST_COUNTER")), 0);

    for (const char* empty : {"ES01_ESTRAZIONI", "ES04_STATS", "ES02_MONTEPREMI", "ST01_TOTAL_STATS", "ST02_YEAR_STATS",
                              "ST03_NUMBERS", "ST04_YEAR_NUMBERS", "ST05_NUM_RITARDI", "TB01_GIOCAONLINE"})
        EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(*) from %1").arg(QLatin1String(empty))), 0) << empty;

    // Key tables: every key once, in the form "7-23".
    struct KeyTable { const char* table; const char* column; qint64 rows; const char* first; const char* last; };
    // Every unordered pair and triple of 1 to 55: 55 x 54 / 2 = 1485 pairs and 55 x 54 x 53 / 6 =
    // 26235 triples.
    for (const KeyTable& t : {KeyTable{"TB02_STATS_DOPPIE", "TB02_NUMS", 1485, "1-2", "54-55"},
                              KeyTable{"TB03_STATS_TRIPLE", "TB03_NUMS", 26235, "1-2-3", "53-54-55"}}) {
        const QString table = QLatin1String(t.table);
        const QString col = QLatin1String(t.column);
        EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(*) from %1").arg(table)), t.rows);
        EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(distinct %2) from %1").arg(table, col)), t.rows);
        EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(*) from %1 where %2 = '%3'").arg(table, col, QLatin1String(t.first))), 1);
        EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(*) from %1 where %2 = '%3'").arg(table, col, QLatin1String(t.last))), 1);
    }
    // Only ascending keys without leading zeros exist, so of these four spellings just '1-12' and
    // '7-23' are found.
    EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(*) from TB02_STATS_DOPPIE where TB02_NUMS in ('1-12', '7-23', '07-23', '23-7')")), 2);
    EXPECT_EQ(SeedFiles::scalar(db, QStringLiteral("select count(*) from TB03_STATS_TRIPLE where TB03_NUMS = '5-7-40'")), 1);

    // The twin numbers are the five multiples of 11 up to 55, kept as integers; their pairs and
    // triples are 5 x 4 / 2 = 10 and 5 x 4 x 3 / 6 = 10.
    EXPECT_EQ(SeedFiles::column(db, QStringLiteral("select TB06_NUMS || '/' || typeof(TB06_NUMS) from TB06_STATS_GEMELLI_1 order by TB06_NUMS")),
              QStringList({"11/integer", "22/integer", "33/integer", "44/integer", "55/integer"}));
    EXPECT_EQ(SeedFiles::column(db, QStringLiteral("select TB07_NUMS from TB07_STATS_GEMELLI_2 order by TB07_NUMS")),
              QStringList({"11-22", "11-33", "11-44", "11-55", "22-33", "22-44", "22-55", "33-44", "33-55", "44-55"}));
    EXPECT_EQ(SeedFiles::column(db, QStringLiteral("select TB08_NUMS from TB08_STATS_GEMELLI_3 order by TB08_NUMS")),
              QStringList({"11-22-33", "11-22-44", "11-22-55", "11-33-44", "11-33-55", "11-44-55", "22-33-44", "22-33-55",
                           "22-44-55", "33-44-55"}));
}

}  // namespace

TEST_F(SeedFiles, ArchiveAndTemplateHoldTheListedContent)
{
    // The archive and its template are checked alike; SCOPED_TRACE names the file in any failure.
    for (const char* name : {"Quintaroll.s3db", "Quintaroll_ini.s3db"}) {
        SCOPED_TRACE(name);
        DbSQLite db;
        expectArchiveContent(*open(db, name));
    }
}

TEST_F(SeedFiles, IntegerColumnsJoinIntoPlainDigitKeys)
{
    // A draw stored in a copy of the seed archive makes keys that match the key tables.
    QFile::copy(folder->file(QStringLiteral("Quintaroll.s3db")), folder->file(QStringLiteral("copy.s3db")));
    DbSQLite db;
    db.SetDatabaseFile(folder->file(QStringLiteral("copy.s3db")));
    ASSERT_TRUE(db.Connect());
    // A real value 7.0 and a text '23': the archive's column types must turn them into 7 and 23,
    // so the joins below find '7-23' and '7-23-40'.
    ASSERT_TRUE(db.SQLExecute(QStringLiteral("insert into ES01_ESTRAZIONI (ES01_NUM1, ES01_NUM2, ES01_NUM3) values (7.0, '23', 40)")));
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from ES01_ESTRAZIONI join TB02_STATS_DOPPIE on TB02_NUMS = ES01_NUM1 || '-' || ES01_NUM2")), 1);
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from ES01_ESTRAZIONI join TB03_STATS_TRIPLE on TB03_NUMS = ES01_NUM1 || '-' || ES01_NUM2 || '-' || ES01_NUM3")), 1);
}

TEST_F(SeedFiles, UserDatabaseHoldsVersionAndCalibrationOnly)
{
    DbSQLite db;
    open(db, "UserData.s3db");
    const QSet<QString> expected{"SS01_SISTEMI", "SS02_COLONNE", "SS03_SISTEMI_MATRICE", "SS04_MATRICE", "AL01_ALGORITMI",
                                 "AL02_REGOLE", "IM01_IMP_STAMPANTE", "IM00_SETTINGS"};
    EXPECT_EQ(tables(db), expected);
    for (const char* empty : {"SS01_SISTEMI", "SS02_COLONNE", "SS03_SISTEMI_MATRICE", "SS04_MATRICE", "AL01_ALGORITMI", "AL02_REGOLE"})
        EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from %1").arg(QLatin1String(empty))), 0) << empty;

    EXPECT_EQ(column(db, QStringLiteral("select IM00_ID || ':' || IM00_VERSION from IM00_SETTINGS")), QStringList({"1:5.10"}));

    // All 57 columns of the saved systems, the 16 of the upgrade with their defaults.
    EXPECT_EQ(scalar(db, QStringLiteral("select count(*) from pragma_table_info('SS01_SISTEMI')")), 57);
    EXPECT_EQ(column(db, QStringLiteral("select name || '=' || coalesce(dflt_value, 'null') from pragma_table_info('SS01_SISTEMI') where cid >= 41")),
              QStringList({"SS01_FISSA1=0", "SS01_FISSA1_NUM=0", "SS01_FISSA2=0", "SS01_FISSA2_NUM=0",
                           "SS01_GRUPPO1=0", "SS01_GRUPPO1_MIN=0", "SS01_GRUPPO1_MAX=1", "SS01_GRUPPO1_NUMS=null",
                           "SS01_GRUPPO2=0", "SS01_GRUPPO2_MIN=0", "SS01_GRUPPO2_MAX=1", "SS01_GRUPPO2_NUMS=null",
                           "SS01_GRUPPO3=0", "SS01_GRUPPO3_MIN=0", "SS01_GRUPPO3_MAX=1", "SS01_GRUPPO3_NUMS=null"}));

    auto calibration = db.SQLSelect(QStringLiteral("select * from IM01_IMP_STAMPANTE"));
    ASSERT_TRUE(calibration && calibration->RecordCount() == 1);
    EXPECT_EQ(calibration->IntegerValue(QStringLiteral("IM01_ID")), 1);
    // One row of calibration values the tool must write, compared as doubles.
    const std::pair<const char*, double> resetValues[] = {
        {"IM01_ZOOMX", 1.0111}, {"IM01_ZOOMY", 1.0011}, {"IM01_OFFSET_LEFT", 1.60}, {"IM01_OFFSET_TOP", 1.30},
        {"IM01_SCHED_LARGHEZZA", 99.0}, {"IM01_SCHED_ALTEZZA", 220.0}, {"IM01_COL_LARGHEZZA", 75.0},
        {"IM01_COL_ALTEZZA", 22.5}, {"IM01_COL_INI_X", 10.0}, {"IM01_COL_INI_Y", 30.0}, {"IM01_COL_DIST_Y", 24.5},
        {"IM01_MARC_LARGHEZZA", 2.90}, {"IM01_MARC_ALTEZZA", 1.70}, {"IM01_MARC_INI_X", 1.40}, {"IM01_MARC_INI_Y", 1.60},
        {"IM01_MARC_DIST_X", 4.95}, {"IM01_MARC_DIST_Y", 3.50}, {"IM01_EXTRA_X", 10.1}, {"IM01_EXTRA_Y", 10.6}};
    // The ID column plus the 19 values listed above.
    EXPECT_EQ(calibration->ColumnCount(), 20);
    for (const auto& [name, value] : resetValues)
        EXPECT_DOUBLE_EQ(calibration->DoubleValue(QString::fromLatin1(name)), value) << name;
}

TEST_F(SeedFiles, IconIsA128PixelPicture)
{
    // The icon is 128 by 128 pixels, with a known colour near the top centre and a transparent
    // corner.
    QImage icon(folder->file(QStringLiteral("QRL_128.png")));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(128, 128));
    EXPECT_EQ(icon.pixelColor(64, 10).rgb() & 0xFFFFFF, 0x4A95B0u);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
}

// Without the output folder option the tool must exit with a nonzero code.
TEST(SeedTool, RefusesAMissingOutputFolderOption)
{
    QProcess process;
    process.start(seedTool(), {});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_NE(process.exitCode(), 0);
}
