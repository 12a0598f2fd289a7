// The downloaded program-data document: read, its versions compared, and its links stored
// into a draw archive. What is stored reads back as the document held it.
#include "fuzz_support.h"

#include "common/app_version.h"
#include "db/db_sqlite.h"
#include "db/giocaonline_store.h"
#include "db/seed_databases.h"
#include "sync/program_data.h"

#include <QHash>

namespace {

DbSQLite& Archive()
{
    static DbSQLite db;
    if (!db.IsConnected()) {
        db.SetDatabaseFile(Fuzz::ScratchFile(QLatin1String(SeedDatabases::kArchiveFile)));
        Fuzz::Require(db.CreateDatabaseFile() && SeedDatabases::CreateArchive(db), "the archive is created");
        // Nothing here has to survive a power cut: skip the disk syncs.
        Fuzz::Require(db.SQLExecute(QStringLiteral("pragma synchronous = off; pragma journal_mode = memory;")),
                      "the archive takes its settings");
    }
    return db;
}

// Stored times keep whole seconds.
QDateTime Seconds(const QDateTime& when)
{
    if (!when.isValid())
        return QDateTime();
    const QTime time = when.time();
    return QDateTime(when.date(), QTime(time.hour(), time.minute(), time.second()));
}

// SQLite keeps text as UTF-8: a lone surrogate of the document is stored as U+FFFD.
QString AsStored(const QString& text)
{
    return QString::fromUtf8(text.toUtf8());
}

bool SameLink(const TB01_GIOCAONLINE& stored, const TB01_GIOCAONLINE& sent)
{
    const auto dateTime = [](const QDateTime& when) {
        return when.isValid() ? std::make_pair(when.date(), when.time()) : std::make_pair(QDate(), QTime());
    };
    return stored.TB01_ID == sent.TB01_ID && stored.TB01_CODICE == AsStored(sent.TB01_CODICE) &&
           stored.TB01_URL == AsStored(sent.TB01_URL) && stored.TB01_HTMLFOCUS_WIN == sent.TB01_HTMLFOCUS_WIN &&
           stored.TB01_HTMLFOCUS_MAC == sent.TB01_HTMLFOCUS_MAC &&
           stored.TB01_INITIALTABS_WIN == sent.TB01_INITIALTABS_WIN &&
           stored.TB01_INITIALTABS_MAC == sent.TB01_INITIALTABS_MAC &&
           dateTime(stored.TB01_DATAREG) == dateTime(Seconds(sent.TB01_DATAREG)) &&
           dateTime(stored.TB01_DATAMOD) == dateTime(Seconds(sent.TB01_DATAMOD));
}

void CheckStore(const QJsonArray& elements)
{
    DbSQLite& db = Archive();
    Fuzz::Require(db.SQLExecute(QStringLiteral("delete from TB01_GIOCAONLINE;")), "the links are emptied");
    if (!ProgramData::Store(db, elements)) {
        Fuzz::Require(!mDB::GetRs_TB01(db).has_value(), "a refused document stores nothing");
        return;
    }
    // A link rewrites the stored one with the same code, blanks around it ignored.
    QHash<QString, TB01_GIOCAONLINE> expected;
    for (const QJsonValue& element : elements) {
        const TB01_GIOCAONLINE link = ProgramData::ToGiocaOnline(element.toObject());
        expected.insert(AsStored(link.TB01_CODICE.trimmed()), link);
    }
    const std::optional<RecordSet> rs = mDB::GetRs_TB01(db);
    Fuzz::Require(rs.has_value() == !expected.isEmpty(), "a stored document's links read back");
    if (!rs)
        return;
    Fuzz::Require(rs->RecordCount() == expected.size(), "one link is stored per code");
    for (RecordSet rows = *rs; !rows.AfterLastRow(); rows.MoveNext()) {
        const TB01_GIOCAONLINE stored = mDB::GetClass_TB01(rows);
        const auto sent = expected.constFind(stored.TB01_CODICE.trimmed());
        Fuzz::Require(sent != expected.cend() && SameLink(stored, *sent), "a link reads back as it was sent");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::SilenceDebugLog();
    Archive();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<QJsonArray> elements = ProgramData::Parse(Fuzz::Text(data, size));
    if (!elements)
        return 0;
    for (const QString& version : ProgramData::NewerVersions(*elements, 510))
        Fuzz::Require(App::VersionNumber(version).value_or(0) > 510, "a newer version is newer");
    CheckStore(*elements);
    return 0;
}
