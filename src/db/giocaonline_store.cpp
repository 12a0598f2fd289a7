/*
 * Stores and reads the play-online links kept in TB01_GIOCAONLINE. A write first reads every
 * stored code, trimmed, with its rowid into a hash. Each link then either rewrites the matching
 * row through a RowEditor that addresses it by rowid, or is inserted as a statement built from SQL
 * literals, with its new rowid added to the hash. Reading returns the rows in TB01_ID order and
 * turns a row back into a record, parsing the stored date texts.
 */
#include "db/giocaonline_store.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/row_editor.h"
#include "db/sql_literals.h"
#include "db/store_conventions.h"

#include <QHash>

namespace {

// The stored form of a link's date and time, read back; absent when NULL or unreadable.
QDateTime storedDateTime(const RecordSet& rs, const QString& column)
{
    if (rs.IsNull(column))
        return QDateTime();
    const QString text = rs.StringValue(column).trimmed();
    // The full date-and-time form is tried first. Otherwise ParseStoredDate may read a date alone,
    // taken as the start of that day. If both fail, the result is an invalid, absent value.
    QDateTime value = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!value.isValid()) {
        const std::optional<QDate> date = ParseStoredDate(text);
        if (date)
            value = date->startOfDay();
    }
    return value;
}

// The stored codes, trimmed, each with the rowid of the first row that holds it; none when
// the table cannot be read.
std::optional<QHash<QString, qint64>> storedCodes(DbSQLite& db)
{
    // The rowid is aliased to mDB::kRowIdColumn, so column 0 holds it and column 1 holds the code.
    // Ordering by rowid lets the first of duplicate codes win below.
    const std::optional<RecordSet> rs = db.SQLSelect(mDB::Statement({
        QStringLiteral("select rowid as %1, TB01_CODICE").arg(QLatin1String(mDB::kRowIdColumn)),
        QStringLiteral("from TB01_GIOCAONLINE"),
        QStringLiteral("order by rowid;"),
    }));
    if (!rs) {
        // A failed read is logged, and the caller then writes nothing.
        DebugLog::Write(mDB::ErrorLine(db));
        return std::nullopt;
    }
    QHash<QString, qint64> rows;
    for (int r = 0; r < rs->RecordCount(); ++r) {
        // NULL codes are skipped and so never matched.
        if (rs->At(r, 1).isNull())
            continue;
        const QString code = rs->At(r, 1).toString().trimmed();
        // Only the first rowid is kept. Rows holding " A" and "A" both trim to "A", and the lower
        // rowid is the one a later write rewrites.
        if (!rows.contains(code))
            rows.insert(code, rs->At(r, 0).toLongLong());
    }
    return rows;
}

bool updateRow(DbSQLite& db, qint64 rowId, const TB01_GIOCAONLINE& rec)
{
    // A one-row set holding only the rowid is the row handed to RowEditor to edit.
    const RecordSet row({QString::fromLatin1(mDB::kRowIdColumn)}, {{QVariant(rowId)}});
    mDB::RowEditor editor(db, QStringLiteral("TB01_GIOCAONLINE"), row);
    editor.SetInteger(QStringLiteral("TB01_ID"), rec.TB01_ID);
    editor.SetDateTime(QStringLiteral("TB01_DATAREG"), rec.TB01_DATAREG);
    editor.SetDateTime(QStringLiteral("TB01_DATAMOD"), rec.TB01_DATAMOD);
    editor.SetString(QStringLiteral("TB01_CODICE"), rec.TB01_CODICE);
    editor.SetString(QStringLiteral("TB01_URL"), rec.TB01_URL);
    // Flags are stored as 1 or 0, matching GetClass_TB01, which reads only 1 as true.
    editor.SetInteger(QStringLiteral("TB01_HTMLFOCUS_WIN"), rec.TB01_HTMLFOCUS_WIN ? 1 : 0);
    editor.SetInteger(QStringLiteral("TB01_HTMLFOCUS_MAC"), rec.TB01_HTMLFOCUS_MAC ? 1 : 0);
    editor.SetInteger(QStringLiteral("TB01_INITIALTABS_WIN"), rec.TB01_INITIALTABS_WIN);
    editor.SetInteger(QStringLiteral("TB01_INITIALTABS_MAC"), rec.TB01_INITIALTABS_MAC);
    if (!editor.Update())
        return false;
    db.Commit();
    return true;
}

bool insertRow(DbSQLite& db, const TB01_GIOCAONLINE& rec)
{
    // Values go in as SQL literals built by the mDB helpers. The code is stored untrimmed, as the
    // record holds it.
    const QString sql = mDB::Statement({
        QStringLiteral("insert into TB01_GIOCAONLINE"),
        QStringLiteral("(TB01_ID, TB01_DATAREG, TB01_DATAMOD"),
        QStringLiteral(", TB01_CODICE, TB01_URL"),
        QStringLiteral(", TB01_HTMLFOCUS_WIN, TB01_HTMLFOCUS_MAC"),
        QStringLiteral(", TB01_INITIALTABS_WIN, TB01_INITIALTABS_MAC"),
        QStringLiteral(") values ("),
        QStringLiteral("  ") + mDB::SqlInteger(rec.TB01_ID),
        QStringLiteral(", ") + mDB::SqlDateTimeFormat(rec.TB01_DATAREG),
        QStringLiteral(", ") + mDB::SqlDateTimeFormat(rec.TB01_DATAMOD),
        QStringLiteral(", ") + mDB::SqlString(rec.TB01_CODICE),
        QStringLiteral(", ") + mDB::SqlString(rec.TB01_URL),
        rec.TB01_HTMLFOCUS_WIN ? QStringLiteral(", 1") : QStringLiteral(", 0"),
        rec.TB01_HTMLFOCUS_MAC ? QStringLiteral(", 1") : QStringLiteral(", 0"),
        QStringLiteral(", ") + mDB::SqlInteger(rec.TB01_INITIALTABS_WIN),
        QStringLiteral(", ") + mDB::SqlInteger(rec.TB01_INITIALTABS_MAC),
        QStringLiteral(");"),
    });
    return mDB::WriteStatement(db, sql, QString());
}

}  // namespace

namespace mDB {

bool InsertUpdate_TB01(DbSQLite& db, const TB01_GIOCAONLINE& rec)
{
    // A single link goes through the list form, so it shares the same matching rules.
    return InsertUpdate_TB01(db, std::vector<TB01_GIOCAONLINE>{rec});
}

bool InsertUpdate_TB01(DbSQLite& db, const std::vector<TB01_GIOCAONLINE>& recs)
{
    // Stored codes are compared trimmed, as the code looked up is, so that a code stored
    // with surrounding blanks is found again instead of being added once more. They are read
    // once: a document of many links costs one pass over the table, not one per link.
    std::optional<QHash<QString, qint64>> rows = storedCodes(db);
    if (!rows)
        return false;
    for (const TB01_GIOCAONLINE& rec : recs) {
        const QString code = rec.TB01_CODICE.trimmed();
        // The lookup uses the trimmed code; the record itself is written unchanged.
        if (const auto row = rows->constFind(code); row != rows->cend()) {
            if (!updateRow(db, *row, rec))
                return false;
            continue;
        }
        if (!insertRow(db, rec))
            return false;
        // Adding the new rowid lets a later link with the same code rewrite this row. A list
        // holding code X twice inserts one row, then updates it with the second link.
        rows->insert(code, db.LastInsertRowID());
    }
    return true;
}

std::optional<RecordSet> GetRs_TB01(DbSQLite& db)
{
    return FetchRows(db, Statement({QStringLiteral("select *"), QStringLiteral("from TB01_GIOCAONLINE"),
                                    QStringLiteral("order by TB01_ID asc")}));
}

TB01_GIOCAONLINE GetClass_TB01(const RecordSet& rs)
{
    TB01_GIOCAONLINE rec;
    rec.TB01_ID = rs.IntegerValue(QStringLiteral("TB01_ID"));
    // Any stored value other than 1, such as 2, reads as false.
    rec.TB01_HTMLFOCUS_WIN = rs.IntegerValue(QStringLiteral("TB01_HTMLFOCUS_WIN")) == 1;
    rec.TB01_HTMLFOCUS_MAC = rs.IntegerValue(QStringLiteral("TB01_HTMLFOCUS_MAC")) == 1;
    rec.TB01_INITIALTABS_WIN = rs.IntegerValue(QStringLiteral("TB01_INITIALTABS_WIN"));
    rec.TB01_INITIALTABS_MAC = rs.IntegerValue(QStringLiteral("TB01_INITIALTABS_MAC"));
    // Dates are parsed from their stored text by storedDateTime, which accepts a date without a
    // time.
    rec.TB01_DATAREG = storedDateTime(rs, QStringLiteral("TB01_DATAREG"));
    rec.TB01_DATAMOD = storedDateTime(rs, QStringLiteral("TB01_DATAMOD"));
    rec.TB01_CODICE = rs.StringValue(QStringLiteral("TB01_CODICE"));
    rec.TB01_URL = rs.StringValue(QStringLiteral("TB01_URL"));
    return rec;
}

}  // namespace mDB
