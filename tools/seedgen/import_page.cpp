/*
 * Imports one saved page of draws into a SQLite archive and reports what was stored and skipped.
 * The page is read, cut into draw blocks and checked for its closing marker before the archive is
 * opened. A page with no draws or one cut short therefore never reaches the database. Each failure
 * writes one message to err and returns 1, and success returns 0.
 */
#include "import_page.h"

#include "db/db_sqlite.h"
#include "sync/draw_import.h"
#include "sync/draw_page.h"
#include "sync/draw_rankings.h"

#include <QFile>
#include <QTextStream>

int ImportPageIntoArchive(const QString& archivePath, const QString& pagePath, QTextStream& out, QTextStream& err)
{
    QFile pageFile(pagePath);
    if (!pageFile.open(QIODevice::ReadOnly)) {
        err << "quintaroll-seedgen: cannot read the page " << pagePath << ": " << pageFile.errorString() << "\n";
        return 1;
    }
    const QString page = QString::fromUtf8(pageFile.readAll());
    // A page with no draw blocks is refused before the completeness check.
    const std::optional<QStringList> blocks = DrawPage::CutIntoBlocks(page);
    if (!blocks) {
        err << "quintaroll-seedgen: the page " << pagePath << " holds no draw\n";
        return 1;
    }
    if (!DrawPage::IsComplete(page)) {
        err << "quintaroll-seedgen: the page " << pagePath << " is cut short (no " << DrawPage::kPageEnd
            << " after its last draw)\n";
        return 1;
    }

    DbSQLite db;
    db.SetDatabaseFile(archivePath);
    if (!db.Connect()) {
        err << "quintaroll-seedgen: cannot open the archive " << archivePath << ": " << db.ErrorMessage() << "\n";
        return 1;
    }
    // The import is given both the database and the rankings built on it.
    ArchiveRankings rankings(db);
    DrawImport import(db, rankings);
    import.SetBlocks(*blocks);
    const DrawImport::Totals totals = import.ImportAll();
    // The totals are printed before the failure check, so a stopped import still reports how far
    // it got.
    out << "stored: " << totals.stored << "\n" << "skipped: " << totals.skipped << "\n";
    if (totals.failed) {
        err << "quintaroll-seedgen: the import stopped: " << totals.error << "\n";
        return 1;
    }
    return 0;
}
