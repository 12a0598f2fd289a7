/*
 * Stores and reads saved systems: a header row in SS01_SISTEMI and its column rows in
 * SS02_COLONNE, tied to the header by SS02_ID_SS01. Inserts build their SQL from a column list and
 * a value list kept in the same order. A header with its columns is written in one transaction:
 * the header insert, then a delete of rows left under the new key, then the columns in blocks of
 * 50 rows and the remainder one row per statement. Column rows are read back through SS02Cursor,
 * which steps a prepared statement and gives each row as a full record or as a bare column.
 * Deleting a system removes its columns first, either row by row or by copying the others aside
 * and emptying the table, then the header, and then calls frame::SvuotaLog.
 */
#include "db/user_store.h"

#include "common/debug_log.h"
#include "db/transaction.h"
#include "db/user_store_frame.h"

#include <QStringList>
#include <array>

namespace userDB {

namespace {

// The 56 columns that an insert writes, in the order of the value list below.
const QStringList& colonneSS01()
{
    // Built once, on the first call. Its order must match valoriSS01 value for value, because
    // insertSS01 binds by position.
    static const QStringList names = {
        QStringLiteral("SS01_DATA"),          QStringLiteral("SS01_NOME"),
        QStringLiteral("SS01_TOT_NUMERI"),    QStringLiteral("SS01_NUMERI"),
        QStringLiteral("SS01_IDX_GARANZIA"),  QStringLiteral("SS01_GARANZIA_DEL"),
        QStringLiteral("SS01_GARANZIA_CON"),  QStringLiteral("SS01_TOT_COLONNE"),
        QStringLiteral("SS01_SOMMA_MIN_MAX"), QStringLiteral("SS01_SOMMA_MIN_VAL"),
        QStringLiteral("SS01_SOMMA_MAX_VAL"), QStringLiteral("SS01_PARI_DISP"),
        QStringLiteral("SS01_PARI_DISP_05"),  QStringLiteral("SS01_PARI_DISP_14"),
        QStringLiteral("SS01_PARI_DISP_23"),  QStringLiteral("SS01_PARI_DISP_32"),
        QStringLiteral("SS01_PARI_DISP_41"),  QStringLiteral("SS01_PARI_DISP_50"),
        QStringLiteral("SS01_DISTANZA_MIN"),  QStringLiteral("SS01_DISTANZA_MIN_VAL"),
        QStringLiteral("SS01_DISTANZA_MAX"),  QStringLiteral("SS01_DISTANZA_MAX_VAL"),
        QStringLiteral("SS01_Grp_01_11"),     QStringLiteral("SS01_Grp_01_11_MIN"),
        QStringLiteral("SS01_Grp_01_11_MAX"), QStringLiteral("SS01_Grp_12_22"),
        QStringLiteral("SS01_Grp_12_22_MIN"), QStringLiteral("SS01_Grp_12_22_MAX"),
        QStringLiteral("SS01_Grp_23_33"),     QStringLiteral("SS01_Grp_23_33_MIN"),
        QStringLiteral("SS01_Grp_23_33_MAX"), QStringLiteral("SS01_Grp_34_44"),
        QStringLiteral("SS01_Grp_34_44_MIN"), QStringLiteral("SS01_Grp_34_44_MAX"),
        QStringLiteral("SS01_Grp_45_55"),     QStringLiteral("SS01_Grp_45_55_MIN"),
        QStringLiteral("SS01_Grp_45_55_MAX"), QStringLiteral("SS01_GEMELLI"),
        QStringLiteral("SS01_GEMELLI_MIN"),   QStringLiteral("SS01_GEMELLI_MAX"),
        QStringLiteral("SS01_FISSA1"),        QStringLiteral("SS01_FISSA1_NUM"),
        QStringLiteral("SS01_FISSA2"),        QStringLiteral("SS01_FISSA2_NUM"),
        QStringLiteral("SS01_GRUPPO1"),       QStringLiteral("SS01_GRUPPO1_MIN"),
        QStringLiteral("SS01_GRUPPO1_MAX"),   QStringLiteral("SS01_GRUPPO1_NUMS"),
        QStringLiteral("SS01_GRUPPO2"),       QStringLiteral("SS01_GRUPPO2_MIN"),
        QStringLiteral("SS01_GRUPPO2_MAX"),   QStringLiteral("SS01_GRUPPO2_NUMS"),
        QStringLiteral("SS01_GRUPPO3"),       QStringLiteral("SS01_GRUPPO3_MIN"),
        QStringLiteral("SS01_GRUPPO3_MAX"),   QStringLiteral("SS01_GRUPPO3_NUMS"),
    };
    return names;
}

// Values in the same order as colonneSS01. Date and text fields go through frame::Date and
// frame::Text, and the rest are bound as they are. A new column must go in at the same place in
// both lists, or every value after it lands in the wrong column.
QVariantList valoriSS01(const SS01_SISTEMI& r)
{
    return {
        frame::Date(r.SS01_DATA), frame::Text(r.SS01_NOME),
        r.SS01_TOT_NUMERI,        frame::Text(r.SS01_NUMERI),
        r.SS01_IDX_GARANZIA,      r.SS01_GARANZIA_DEL,
        r.SS01_GARANZIA_CON,      r.SS01_TOT_COLONNE,
        r.SS01_SOMMA_MIN_MAX,     r.SS01_SOMMA_MIN_VAL,
        r.SS01_SOMMA_MAX_VAL,     r.SS01_PARI_DISP,
        r.SS01_PARI_DISP_05,      r.SS01_PARI_DISP_14,
        r.SS01_PARI_DISP_23,      r.SS01_PARI_DISP_32,
        r.SS01_PARI_DISP_41,      r.SS01_PARI_DISP_50,
        r.SS01_DISTANZA_MIN,      r.SS01_DISTANZA_MIN_VAL,
        r.SS01_DISTANZA_MAX,      r.SS01_DISTANZA_MAX_VAL,
        r.SS01_Grp_01_11,         r.SS01_Grp_01_11_MIN,
        r.SS01_Grp_01_11_MAX,     r.SS01_Grp_12_22,
        r.SS01_Grp_12_22_MIN,     r.SS01_Grp_12_22_MAX,
        r.SS01_Grp_23_33,         r.SS01_Grp_23_33_MIN,
        r.SS01_Grp_23_33_MAX,     r.SS01_Grp_34_44,
        r.SS01_Grp_34_44_MIN,     r.SS01_Grp_34_44_MAX,
        r.SS01_Grp_45_55,         r.SS01_Grp_45_55_MIN,
        r.SS01_Grp_45_55_MAX,     r.SS01_GEMELLI,
        r.SS01_GEMELLI_MIN,       r.SS01_GEMELLI_MAX,
        r.SS01_FISSA1,            r.SS01_FISSA1_NUM,
        r.SS01_FISSA2,            r.SS01_FISSA2_NUM,
        r.SS01_GRUPPO1,           r.SS01_GRUPPO1_MIN,
        r.SS01_GRUPPO1_MAX,       frame::Text(r.SS01_GRUPPO1_NUMS),
        r.SS01_GRUPPO2,           r.SS01_GRUPPO2_MIN,
        r.SS01_GRUPPO2_MAX,       frame::Text(r.SS01_GRUPPO2_NUMS),
        r.SS01_GRUPPO3,           r.SS01_GRUPPO3_MIN,
        r.SS01_GRUPPO3_MAX,       frame::Text(r.SS01_GRUPPO3_NUMS),
    };
}

// One "?" per name, so the number of placeholders always follows the column list: 56 names give
// "values (" followed by 56 marks separated by ", ".
QString insertSS01()
{
    const QStringList& names = colonneSS01();
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("insert into SS01_SISTEMI\n(") + names.join(QStringLiteral(", "))
           + QStringLiteral(")\nvalues (") + marks.join(QStringLiteral(", ")) + QStringLiteral(");\n");
}

// The insert of `righe` column rows: one row a statement costs SQLite more in starting and
// ending the statement than in storing the row.
QString insertSS02(int righe)
{
    // For example, righe = 2 gives "values (?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?)", which is
    // 14 parameters that scriviColonne binds in row order.
    QStringList valori;
    for (int i = 0; i < righe; ++i)
        valori.append(QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"));
    return QStringLiteral("insert into SS02_COLONNE\n"
                          "(SS02_ID_SS01, SS02_NCOL, SS02_NUM1, SS02_NUM2, SS02_NUM3, SS02_NUM4, SS02_NUM5)\n"
                          "values ")
           + valori.join(QStringLiteral(", ")) + QStringLiteral(";\n");
}
// The single-row insert, used for the columns left over after the last full block and by
// Insert_SS02.
const QString kInsertSS02 = insertSS02(1);
// How many columns a system's save writes with one statement.
constexpr int kColonneBlocco = 50;

// Tag written to the debug log after a header insert.
const QString kTagInsertSS01 = QStringLiteral("INSERT INTO SS01_SISTEMI");
// A new header can get the key of a deleted one (the newest system gone, or a user
// database of an earlier version that deleted headers without their columns): column
// rows still under that key are removed with the header's insert, never inherited.
const QString kDeleteColonneRimaste = QStringLiteral("delete from SS02_COLONNE\n"
                                                     "where SS02_ID_SS01 = last_insert_rowid();\n");
// Tag written to the debug log after column inserts.
const QString kTagInsertSS02 = QStringLiteral("INSERT INTO SS02_COLONNE");

// Column indexes of the cursor's select: the column's number and values first, so that a
// select of those alone reads them at the same places.
enum ColonnaSS02 { kNCOL, kNUM1, kNUM2, kNUM3, kNUM4, kNUM5, kID, kIDSS01 };

// Writes the columns, in their order, to the statement's rows.
bool scriviColonne(SqlStatement& statement, qint64 idSS01, std::span<const ClsColonna> colonne)
{
    // Reset lets the one prepared statement be reused for every block. Parameter indexes start at
    // 1 and run across the rows, so row r fills indexes 7r+1 to 7r+7; for example, the second
    // row's Num1 is index 10.
    statement.Reset();
    int indice = 0;
    for (const ClsColonna& c : colonne) {
        // This order matches insertSS02's column list, so a ClsColonna's ID is stored as SS02_NCOL
        // and Num1 to Num5 as SS02_NUM1 to SS02_NUM5.
        for (const qint64 valore : {idSS01, c.ID, c.Num1, c.Num2, c.Num3, c.Num4, c.Num5}) {
            // The first failed bind stops the write: the statement is not executed and false is
            // returned.
            if (!statement.BindInt64(++indice, valore))
                return false;
        }
    }
    // One execution writes every row bound above.
    return statement.Execute();
}

// Every column of the source under the key, in the source's order: by blocks of rows, the
// last few one by one. `scritte` counts the columns written.
bool insertColonne(DbSQLite& db, qint64 idSS01, const ColonneSource& next, qint64& scritte)
{
    // Both statements are prepared before any column is taken from the source. If either prepare
    // fails, next is never called and no column row is written.
    const std::unique_ptr<SqlStatement> blocco = db.Prepare(insertSS02(kColonneBlocco));
    // riga is prepared only when blocco was, so a null riga covers both failures.
    const std::unique_ptr<SqlStatement> riga = blocco ? db.Prepare(kInsertSS02) : nullptr;
    if (!riga)
        return false;
    // Holds the rows of the block being filled. The source writes straight into the next free
    // slot.
    std::array<ClsColonna, kColonneBlocco> attese;
    size_t n = 0;
    // The source returns false at its end. The slot given to that last call is not counted,
    // because n only advances on true.
    while (next(attese[n])) {
        // For example, 120 columns give two 50-row executions (scritte 100), then 20 single-row
        // inserts, for a final scritte of 120.
        if (++n == attese.size()) {
            if (!scriviColonne(*blocco, idSS01, attese))
                return false;
            // scritte grows only after a block has executed.
            scritte += kColonneBlocco;
            n = 0;
        }
    }
    // The fewer than 50 leftover rows go one per statement, so a save never needs more than these
    // two prepared statements.
    for (size_t i = 0; i < n; ++i) {
        if (!scriviColonne(*riga, idSS01, {&attese[i], 1}))
            return false;
        ++scritte;
    }
    return true;
}

// True when the columns of the system are so many of the saved columns that emptying the
// table and writing back the few of the other systems is faster than deleting its rows one
// by one (each one taken out of the table and of the index): the others are at most a fifth
// of all. Counted through the index, never further than that fifth.
bool ColonneQuasiTutte(DbSQLite& db, qint64 idSS01)
{
    // If this count fails or returns no row, the result is false and the caller deletes row by
    // row.
    const std::optional<RecordSet> tutte = db.SQLSelect(QStringLiteral("select count(*) from SS02_COLONNE;"));
    if (!tutte || tutte->RecordCount() < 1)
        return false;
    // Integer division: 1000 rows give a threshold of 200, and fewer than 5 rows give 0.
    const qint64 soglia = tutte->At(0, 0).toLongLong() / 5;
    // ?1 is the system's key and ?2 is soglia + 1, so each of the three counts stops once it
    // passes the threshold. Null keys get their own count because neither < nor > matches null.
    // For example, 1000 rows of which 150 belong to other systems give 150 ≤ 200, so the result is
    // true.
    const std::optional<RecordSet> altre = db.SQLSelect(
        QStringLiteral("select (select count(*) from (select 1 from SS02_COLONNE where SS02_ID_SS01 is null limit ?2))\n"
                       "+ (select count(*) from (select 1 from SS02_COLONNE where SS02_ID_SS01 < ?1 limit ?2))\n"
                       "+ (select count(*) from (select 1 from SS02_COLONNE where SS02_ID_SS01 > ?1 limit ?2));\n"),
        {idSS01, soglia + 1});
    return altre && altre->RecordCount() > 0 && altre->At(0, 0).toLongLong() <= soglia;
}

}  // namespace

// Newest date first, and equal dates by ascending key. The limit clause comes from frame::Limit,
// which also gets binds, and the select runs with binds as they are after that call.
std::optional<RecordSet> GetRs_SS01(qint64 limit)
{
    QVariantList binds;
    const QString sql = QStringLiteral("select *\n"
                                       "from SS01_SISTEMI\n"
                                       "order by SS01_DATA desc, SS01_ID asc\n")
                        + frame::Limit(limit, binds);
    return frame::Select(sql, binds);
}

// The highest SS01_ID, whatever the dates are.
qint64 GetRs_LastSS01()
{
    return frame::SelectKey(QStringLiteral("select SS01_ID\n"
                                           "from SS01_SISTEMI\n"
                                           "order by SS01_ID desc\n"
                                           "limit 1;\n"));
}

// The header insert runs immediately before the delete of leftover column rows, because that
// delete reads last_insert_rowid() and so must follow the insert directly. Only the insert step
// carries a log tag.
bool Insert_SS01(const SS01_SISTEMI& rec, qint64* newKey)
{
    return frame::WriteTogether({{insertSS01(), valoriSS01(rec), kTagInsertSS01}, {kDeleteColonneRimaste, {}, {}}},
                                newKey);
}

bool Insert_SS01_SS02(const SS01_SISTEMI& rec, const ColonneSource& next, qint64* newKey)
{
    // The header, the delete, the columns and the commit all share one Transaction. Every early
    // return below leaves it uncommitted.
    DbSQLite& db = uDB();
    Transaction transaction(db);
    // An inactive transaction is reported the same way as a failed header insert.
    if (!transaction.IsActive() || !db.SQLExecute(insertSS01(), valoriSS01(rec))) {
        frame::LogError();
        return false;
    }
    // Read straight after the insert, before another statement can change the connection's last
    // row id.
    const qint64 key = db.LastInsertRowID();
    // This statement reads last_insert_rowid() itself, so nothing may run between it and the
    // header insert.
    if (!db.SQLExecute(kDeleteColonneRimaste)) {
        frame::LogError();
        return false;
    }
    qint64 scritte = 0;
    if (!insertColonne(db, key, next, scritte)) {
        db.TakeErrorState();
        frame::LogError();
        return false;
    }
    if (!transaction.Commit()) {
        frame::LogError();
        return false;
    }
    // The debug log is written only after the commit has succeeded.
    DebugLog::Write(kTagInsertSS01);
    DebugLog::Write(kTagInsertSS02);
    // Only saves of at least frame::kRigheLogGrande column rows call SvuotaLog.
    if (scritte >= frame::kRigheLogGrande)
        frame::SvuotaLog(QStringLiteral("userDB.Insert_SS01_SS02"));
    // newKey is optional and is set only when everything succeeded.
    if (newKey)
        *newKey = key;
    return true;
}

// Feeds the span to the source-based overload in order and returns false past its end. An empty
// span writes the header alone.
bool Insert_SS01_SS02(const SS01_SISTEMI& rec, std::span<const ClsColonna> colonne, qint64* newKey)
{
    size_t index = 0;
    return Insert_SS01_SS02(
        rec,
        [&](ClsColonna& next) {
            if (index >= colonne.size())
                return false;
            next = colonne[index++];
            return true;
        },
        newKey);
}

// Writes one column row with kInsertSS02, with its values in the order of insertSS02's column
// list.
bool Insert_SS02(const SS02_COLONNE& rec)
{
    return frame::Write(kInsertSS02,
                        {rec.SS02_ID_SS01, rec.SS02_NCOL, rec.SS02_NUM1, rec.SS02_NUM2, rec.SS02_NUM3, rec.SS02_NUM4,
                         rec.SS02_NUM5},
                        kTagInsertSS02);
}

// The constructor steps to the first row, so a new cursor is either on a row or already after the
// last. apriCursore relies on this to return none for an empty result.
SS02Cursor::SS02Cursor(DbSQLite& db, std::unique_ptr<SqlStatement> statement)
    : m_db(db), m_statement(std::move(statement))
{
    MoveNext();
}

void SS02Cursor::MoveNext()
{
    // Once past the end, further calls do nothing and Failed is not asked again.
    if (m_afterLast)
        return;
    if (m_statement->Next())
        return;
    m_afterLast = true;
    // Next returns false both at the end and on an error. Only an error sets m_failed and is
    // logged.
    if (m_statement->Failed()) {
        m_failed = true;
        m_db.TakeErrorState();
        frame::LogError(m_db);
    }
}

// The select with keys returns 8 columns and the numbers-only select returns 6. ColumnCount() >
// kIDSS01 (7) tells them apart, and with the short select SS02_ID and SS02_ID_SS01 keep their
// default values.
SS02_COLONNE SS02Cursor::Record() const
{
    SS02_COLONNE rec;
    if (m_statement->ColumnCount() > kIDSS01) {
        rec.SS02_ID = m_statement->Integer(kID);
        rec.SS02_ID_SS01 = m_statement->Integer(kIDSS01);
    }
    rec.SS02_NCOL = m_statement->Integer(kNCOL);
    rec.SS02_NUM1 = m_statement->Integer(kNUM1);
    rec.SS02_NUM2 = m_statement->Integer(kNUM2);
    rec.SS02_NUM3 = m_statement->Integer(kNUM3);
    rec.SS02_NUM4 = m_statement->Integer(kNUM4);
    rec.SS02_NUM5 = m_statement->Integer(kNUM5);
    return rec;
}

// Reads only the first six columns, which both selects share. SS02_NCOL goes back into ID, the
// reverse of what scriviColonne binds.
ClsColonna SS02Cursor::Colonna() const
{
    ClsColonna colonna;
    colonna.ID = m_statement->Integer(kNCOL);
    colonna.Num1 = m_statement->Integer(kNUM1);
    colonna.Num2 = m_statement->Integer(kNUM2);
    colonna.Num3 = m_statement->Integer(kNUM3);
    colonna.Num4 = m_statement->Integer(kNUM4);
    colonna.Num5 = m_statement->Integer(kNUM5);
    return colonna;
}

// Runs on the connection from uDB().
std::unique_ptr<SS02Cursor> GetRs_SS02(qint64 idSS01, qint64 limit) { return GetRs_SS02(uDB(), idSS01, limit); }

namespace {

// The numbers come first and the keys after them (kChiaviSS02), as ColonnaSS02 requires. kDaSS02's
// single ? is the system's key, and rows come by SS02_NCOL, then by SS02_ID for equal values.
const QString kNumeriSS02 = QStringLiteral("select SS02_NCOL, SS02_NUM1, SS02_NUM2, SS02_NUM3, SS02_NUM4, SS02_NUM5");
const QString kChiaviSS02 = QStringLiteral(", SS02_ID, SS02_ID_SS01");
const QString kDaSS02 = QStringLiteral("\n"
                                       "from SS02_COLONNE\n"
                                       "where SS02_ID_SS01 = ?\n"
                                       "order by SS02_NCOL asc, SS02_ID asc\n");

// The cursor of a select of SS02_COLONNE, on its first row; none when it fails (logged) or
// finds no row.
std::unique_ptr<SS02Cursor> apriCursore(DbSQLite& db, const QString& sql, const QVariantList& binds)
{
    // A failed prepare or bind is logged and gives none, which is also what a select with no rows
    // gives.
    std::unique_ptr<SqlStatement> statement = db.Prepare(sql);
    if (!statement || !statement->BindAll(binds)) {
        db.TakeErrorState();
        frame::LogError(db);
        return nullptr;
    }
    auto cursor = std::make_unique<SS02Cursor>(db, std::move(statement));
    // The constructor has already taken the first step, so after-last here means no row or a
    // failed step. The caller gets none in both cases.
    if (cursor->AfterLastRow())
        return nullptr;
    return cursor;
}

}  // namespace

std::unique_ptr<SS02Cursor> GetRs_SS02(DbSQLite& db, qint64 idSS01, qint64 limit)
{
    // idSS01 is bound first because kDaSS02's ? comes before anything frame::Limit adds.
    QVariantList binds{idSS01};
    return apriCursore(db, kNumeriSS02 + kChiaviSS02 + kDaSS02 + frame::Limit(limit, binds), binds);
}

// A cursor from this select leaves SS02_ID and SS02_ID_SS01 unset in Record().
std::unique_ptr<SS02Cursor> GetRs_SS02_Colonne(qint64 idSS01)
{
    return apriCursore(uDB(), kNumeriSS02 + kDaSS02, {idSS01});
}

bool Delete_SS02(qint64 idSS01)
{
    return frame::Write(QStringLiteral("delete from SS02_COLONNE\n"
                                       "where SS02_ID_SS01 = ?;\n"),
                        {idSS01}, QStringLiteral("DELETE SS02_COLONNE"));
}

// ColonneQuasiTutte runs before frame::WriteTogether, so its counts are taken outside the write.
bool Delete_SS01(qint64 idSS01)
{
    DbSQLite& db = uDB();
    const bool svuota = ColonneQuasiTutte(db, idSS01);
    std::vector<frame::Step> steps;
    // Other systems' rows go to a temporary table, the table is emptied, and they are copied back.
    // "is not ?" also keeps rows whose key is null, which "<> ?" would drop. For example, 1000
    // rows of which 900 belong to this system: 100 rows are copied out and back instead of 900
    // rows being deleted one by one.
    if (svuota) {
        steps = {
            {QStringLiteral("create temp table QR_SS02_RESTANTI as\n"
                            "select * from SS02_COLONNE\n"
                            "where SS02_ID_SS01 is not ?;\n"),
             {idSS01}, {}},
            {QStringLiteral("delete from SS02_COLONNE;\n"), {}, QStringLiteral("DELETE SS02_COLONNE")},
            {QStringLiteral("insert into SS02_COLONNE\n"
                            "select * from temp.QR_SS02_RESTANTI;\n"),
             {}, {}},
            {QStringLiteral("drop table temp.QR_SS02_RESTANTI;\n"), {}, {}},
        };
    } else {
        steps = {{QStringLiteral("delete from SS02_COLONNE\n"
                                 "where SS02_ID_SS01 = ?;\n"),
                  {idSS01}, QStringLiteral("DELETE SS02_COLONNE")}};
    }
    // The header is deleted last, after its columns, in both cases.
    steps.push_back({QStringLiteral("delete from SS01_SISTEMI\n"
                                    "where SS01_ID = ?;\n"),
                     {idSS01}, QStringLiteral("DELETE SS01_SISTEMI")});
    // When the write fails, SvuotaLog is not called.
    if (!frame::WriteTogether(steps))
        return false;
    // The deleted rows went through the write-ahead log.
    frame::SvuotaLog(QStringLiteral("userDB.Delete_SS01"));
    return true;
}

}  // namespace userDB
