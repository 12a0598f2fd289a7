/*
 * Runs the quintaroll-seedgen tool as a separate process on a test archive and a composed page
 * file. The checks cover its output, its exit code and what it leaves in the archive. One test
 * covers the counts it prints, its verbose trace and its refusal of missing or truncated files.
 * Another kills the tool at several moments during a 160-draw import. It checks after each kill
 * that every stored draw is whole, using the rules in expectConsistent. It then lets a last run
 * finish and compares every table with an archive imported in one run.
 */
#include "sync_fixture.h"

#include "sync/draw_page.h"

#include <QFile>
#include <QProcess>
#include <QThread>

namespace {

QString seedgen()
{
    // The tool's folder comes from the QUINTAROLL_BIN_DIR environment variable.
    return qEnvironmentVariable("QUINTAROLL_BIN_DIR") + QStringLiteral("/quintaroll-seedgen");
}

// The page always gets the same file name in the folder, so each call replaces the page written
// before.
QString writePage(const TempFolder& folder, const std::vector<ParsedDraw>& oldestFirst)
{
    const QString path = folder.file(QStringLiteral("archivio-estrazioni.html"));
    QFile file(path);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DrawPage::Compose(NewestFirst(oldestFirst)).toUtf8());
    return path;
}

struct ToolRun {
    // Stays -1 unless the process result is filled in.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runImport(const QString& archive, const QString& page, const QStringList& more = {})
{
    QProcess process;
    // Extra arguments such as --verbose go after the archive and page options.
    process.start(seedgen(), QStringList{QStringLiteral("--archive"), archive, QStringLiteral("--import-page"), page} + more);
    // Waits up to 120 seconds for the tool to exit.
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Every table the import writes, row by row in a total order.
QString archiveContent(SyncArchive& archive)
{
    // The separator lines keep the boundary between tables visible, so rows cannot shift from one
    // table to the next unnoticed.
    return archive.dump(QStringLiteral("select * from ES01_ESTRAZIONI order by ES01_COUNTER")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from ES04_STATS order by ES04_DATA, ES04_ORA")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from ST01_TOTAL_STATS")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from ST02_YEAR_STATS order by 1")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from ST03_NUMBERS order by 1")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from ST04_YEAR_NUMBERS order by 1, 2")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from ST05_NUM_RITARDI order by 1")) + QStringLiteral("\n#\n") +
           archive.dump(QStringLiteral("select * from UP01_SYNC"));
}

// Every draw stored is complete with its rows, and the synchronisation point is on the last one.
void expectConsistent(SyncArchive& archive, const char* moment)
{
    SCOPED_TRACE(moment);
    EXPECT_EQ(archive.text(QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
    const qint64 draws = archive.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI"));
    // Each draw has exactly one statistics row.
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ES04_STATS")), draws);
    // The highest counter equals the number of draws.
    EXPECT_EQ(archive.scalar(QStringLiteral("select coalesce(max(ES01_COUNTER), 0) from ES01_ESTRAZIONI")), draws);
    EXPECT_EQ(archive.scalar(QStringLiteral("select UP01_LAST_COUNTER from UP01_SYNC")), draws);
    if (draws > 0) {
        EXPECT_EQ(archive.text(QStringLiteral("select UP01_LAST_DATA || ' ' || UP01_LAST_ORA from UP01_SYNC")),
                  archive.text(QStringLiteral("select ES01_DATA || ' ' || ES01_ORA from ES01_ESTRAZIONI order by ES01_COUNTER desc limit 1")));
        // Each draw has five numbers, so the even and odd counts add up to 5 per draw.
        EXPECT_EQ(archive.scalar(QStringLiteral("select ST01_PARI + ST01_DISPARI from ST01_TOTAL_STATS")), 5 * draws);
        EXPECT_EQ(archive.scalar(QStringLiteral("select sum(ST02_PARI + ST02_DISPARI) from ST02_YEAR_STATS")), 5 * draws);
    }
    EXPECT_EQ(archive.scalar(QStringLiteral("select coalesce(sum(ST03_COUNT), 0) from ST03_NUMBERS")), 5 * draws);
    EXPECT_EQ(archive.scalar(QStringLiteral("select coalesce(sum(ST04_COUNT), 0) from ST04_YEAR_NUMBERS")), 5 * draws);
    // A number drawn k times has one ST03 row and k - 1 finished delays. Summed over all numbers,
    // the rows add up to 5 per draw.
    EXPECT_EQ(archive.scalar(QStringLiteral("select count(*) from ST05_NUM_RITARDI")) +
                  archive.scalar(QStringLiteral("select count(*) from ST03_NUMBERS")),
              5 * draws);

    // Number by number, the rows agree with the draws that hold it: the count and the last
    // appearance, in all and per year, and the finished delays in the order they ended.
    const QString numbersOfDraws = QStringLiteral(
        "with D (NUM, ANNO, QUANDO, COUNTER) as ("
        "select ES01_NUM1, ES01_ANNO, ES01_DATA || ' ' || ES01_ORA, ES01_COUNTER from ES01_ESTRAZIONI union all "
        "select ES01_NUM2, ES01_ANNO, ES01_DATA || ' ' || ES01_ORA, ES01_COUNTER from ES01_ESTRAZIONI union all "
        "select ES01_NUM3, ES01_ANNO, ES01_DATA || ' ' || ES01_ORA, ES01_COUNTER from ES01_ESTRAZIONI union all "
        "select ES01_NUM4, ES01_ANNO, ES01_DATA || ' ' || ES01_ORA, ES01_COUNTER from ES01_ESTRAZIONI union all "
        "select ES01_NUM5, ES01_ANNO, ES01_DATA || ' ' || ES01_ORA, ES01_COUNTER from ES01_ESTRAZIONI) ");
    EXPECT_EQ(archive.dump(QStringLiteral("select ST03_NUMBER, ST03_COUNT, ST03_LAST_DATA || ' ' || ST03_LAST_ORA "
                                          "from ST03_NUMBERS order by 1")),
              archive.dump(numbersOfDraws + QStringLiteral("select NUM, count(*), max(QUANDO) from D group by NUM order by 1")));
    EXPECT_EQ(archive.dump(QStringLiteral("select ST04_ANNO, ST04_NUMBER, ST04_COUNT, ST04_LAST_DATA || ' ' || ST04_LAST_ORA "
                                          "from ST04_YEAR_NUMBERS order by 1, 2")),
              archive.dump(numbersOfDraws + QStringLiteral("select ANNO, NUM, count(*), max(QUANDO) from D group by ANNO, NUM "
                                                           "order by 1, 2")));
    // A delay is the counter gap minus one. A number drawn at counters 1 and 3 gives a delay of 1.
    EXPECT_EQ(archive.dump(QStringLiteral("select ST05_NUMBER, ST05_RITARDO from ST05_NUM_RITARDI order by ST05_NUMBER, ST05_ID")),
              archive.dump(numbersOfDraws + QStringLiteral(
                                                "select NUM, RITARDO from (select NUM, COUNTER, COUNTER - lag(COUNTER) over "
                                                "(partition by NUM order by COUNTER) - 1 as RITARDO from D) "
                                                "where RITARDO is not null order by NUM, COUNTER")));
}

}  // namespace

TEST(ImportPageTool, ReportsWhatItStoredAndRefusesMissingFiles)
{
    SyncArchive archive;
    const std::vector<ParsedDraw> draws = RandomDraws(5);
    // The first page leaves out the newest draw, which a later run adds.
    QString page = writePage(archive.folder, std::vector<ParsedDraw>(draws.begin(), draws.end() - 1));
    // The test's own connection is closed before the tool opens the archive.
    archive.db.Close();
    const ToolRun first = runImport(archive.db.DatabaseFile(), page);
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, QStringLiteral("stored: 4\nskipped: 0\n"));
    EXPECT_FALSE(first.err.contains(QStringLiteral("INSERT INTO"))) << first.err.toStdString();  // the trace only with --verbose
    // Running again on the same page finds all four draws stored and reports them as skipped.
    const ToolRun again = runImport(archive.db.DatabaseFile(), page);
    EXPECT_EQ(again.out, QStringLiteral("stored: 0\nskipped: 4\n"));
    // The rewritten page holds the fifth draw too, so one draw is new.
    page = writePage(archive.folder, draws);
    const ToolRun verbose = runImport(archive.db.DatabaseFile(), page, {QStringLiteral("--verbose")});
    EXPECT_EQ(verbose.out, QStringLiteral("stored: 1\nskipped: 4\n"));
    EXPECT_TRUE(verbose.err.contains(QStringLiteral("INSERT INTO ES01_ESTRAZIONI"))) << verbose.err.toStdString();

    const ToolRun noArchive = runImport(archive.folder.file(QStringLiteral("missing.s3db")), page);
    EXPECT_NE(noArchive.exitCode, 0);
    EXPECT_TRUE(noArchive.err.contains(QStringLiteral("cannot open the archive")));
    // A missing archive is reported and not created.
    EXPECT_FALSE(QFile::exists(archive.folder.file(QStringLiteral("missing.s3db"))));
    const ToolRun noPage = runImport(archive.db.DatabaseFile(), archive.folder.file(QStringLiteral("missing.html")));
    EXPECT_NE(noPage.exitCode, 0);
    EXPECT_TRUE(noPage.err.contains(QStringLiteral("cannot read the page")));

    // A page cut short stores nothing, not even its whole blocks.
    const std::vector<ParsedDraw> later = RandomDraws(3, draws.back().date.addDays(1));
    QFile cut(writePage(archive.folder, later));
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // Cutting 40 bytes off the end leaves a page whose last block is incomplete.
    ASSERT_TRUE(cut.resize(cut.size() - 40));
    cut.close();
    const ToolRun cutShort = runImport(archive.db.DatabaseFile(), cut.fileName());
    EXPECT_NE(cutShort.exitCode, 0);
    EXPECT_TRUE(cutShort.err.contains(QStringLiteral("is cut short"))) << cutShort.err.toStdString();
    // Nothing is printed, because nothing was stored.
    EXPECT_TRUE(cutShort.out.isEmpty());
}

TEST(ImportPageTool, KilledImportLeavesWholeDrawsAndResumesToTheSameArchive)
{
    const std::vector<ParsedDraw> draws = RandomDraws(160);

    // The reference archive gets the whole page in one run, as the target for the resumed import.
    SyncArchive reference;
    const QString page = writePage(reference.folder, draws);
    reference.db.Close();
    ASSERT_EQ(runImport(reference.db.DatabaseFile(), page).exitCode, 0);
    ASSERT_TRUE(reference.db.Connect());
    ASSERT_EQ(reference.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI")), 160);

    SyncArchive killed;
    killed.db.Close();
    qint64 storedBefore = 0;
    // Each run is killed later than the one before, so it may get further before it stops.
    const int moments[] = {600, 900, 1300, 1800, 2600};
    for (int ms : moments) {
        QProcess process;
        process.start(seedgen(), {QStringLiteral("--archive"), killed.db.DatabaseFile(), QStringLiteral("--import-page"), page});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(ms));
        // The tool is killed at once, with no chance to finish the draw it is writing.
        process.kill();
        process.waitForFinished();

        ASSERT_TRUE(killed.db.Connect());
        const std::string moment = std::to_string(ms) + " ms";
        // Whatever moment the kill hit, the archive must hold only whole draws.
        expectConsistent(killed, moment.c_str());
        const qint64 stored = killed.scalar(QStringLiteral("select count(*) from ES01_ESTRAZIONI"));
        // A later run never loses draws that an earlier run stored.
        EXPECT_GE(stored, storedBefore);
        storedBefore = stored;
        killed.db.Close();
    }

    const ToolRun rest = runImport(killed.db.DatabaseFile(), page);
    ASSERT_EQ(rest.exitCode, 0) << rest.err.toStdString();
    ASSERT_TRUE(killed.db.Connect());
    expectConsistent(killed, "after the last run");
    // Resuming after the kills must give exactly the same tables as a single uninterrupted import.
    EXPECT_EQ(archiveContent(killed), archiveContent(reference));
}
