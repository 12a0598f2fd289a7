/*
 * Stores the matrix systems (SS03_SISTEMI_MATRICE) and their columns (SS04_MATRICE), each column
 * holding five numbers and an ordering position. Single-row writes go through the frame runners.
 * Deletes and swaps that span rows use frame::WriteTogether. Large imports bypass the frame: they
 * prepare one insert statement, rebind it for each column inside one transaction, and read columns
 * back through a callback rather than a RecordSet. After a matrix is deleted, or after a large
 * import, the write-ahead log is truncated so it does not keep that size.
 */
#include "db/user_store.h"

#include "common/debug_log.h"
#include "db/transaction.h"
#include "db/user_store_frame.h"

#include <QStringList>
#include <cmath>

namespace userDB {

namespace {

// Used both by Insert_SS04 and by the import, which prepares it once and rebinds it for every
// column.
const QString kInsertSS04 = QStringLiteral("insert into SS04_MATRICE\n"
                                           "(SS04_ID_SS03, SS04_POS, SS04_NUM1, SS04_NUM2, SS04_NUM3, SS04_NUM4, SS04_NUM5)\n"
                                           "values (?, ?, ?, ?, ?, ?, ?);\n");
const QString kTagInsertSS04 = QStringLiteral("INSERT INTO SS04_MATRICE");
const QString kUpdateSS04 = QStringLiteral("update SS04_MATRICE\n"
                                           "set SS04_POS = ?\n"
                                           ", SS04_NUM1 = ?\n"
                                           ", SS04_NUM2 = ?\n"
                                           ", SS04_NUM3 = ?\n"
                                           ", SS04_NUM4 = ?\n"
                                           ", SS04_NUM5 = ?\n"
                                           "where SS04_ID = ?;\n");
const QString kTagUpdateSS04 = QStringLiteral("UPDATE SS04_MATRICE");
// Shared by GetRs_LastPosSS04 and by the import, which runs it inside its own transaction.
const QString kLastPosSS04 = QStringLiteral("select SS04_POS\n"
                                            "from SS04_MATRICE\n"
                                            "where SS04_ID_SS03 = ?\n"
                                            "order by SS04_POS desc\n"
                                            "limit 1;\n");

// Ordering positions are written with five decimals.
QVariant posizione(double pos) { return frame::Decimals(pos, 5); }

// Takes the position separately so Update_SS04_Scambia can give each column its neighbour's
// position.
QVariantList valoriUpdateSS04(const SS04_MATRICE& rec, double pos)
{
    return {posizione(pos), rec.SS04_NUM1, rec.SS04_NUM2, rec.SS04_NUM3, rec.SS04_NUM4, rec.SS04_NUM5, rec.SS04_ID};
}

// Shared by Delete_SS03, inside its transaction, and by Delete_SS04 for a matrix, where it runs
// alone.
frame::Step deleteColonneDi(qint64 idSS03)
{
    return {QStringLiteral("delete from SS04_MATRICE\n"
                           "where SS04_ID_SS03 = ?;\n"),
            {idSS03}, QStringLiteral("DELETE SS04_MATRICE con SS03_ID")};
}

}  // namespace

std::optional<RecordSet> GetRs_SS03(qint64 limit, const QList<qint64>& garanzieDel)
{
    QVariantList binds;
    QString sql = QStringLiteral("select *\n"
                                 "from SS03_SISTEMI_MATRICE\n");
    // An empty list adds no filter. Otherwise one placeholder is added per value: {3, 4} gives "in
    // (?, ?)" with binds 3 and 4. These are appended before Limit adds its bind, matching the
    // order of the placeholders in the text.
    if (!garanzieDel.isEmpty()) {
        QStringList marks;
        for (qint64 garanzia : garanzieDel) {
            marks.append(QStringLiteral("?"));
            binds.append(garanzia);
        }
        sql += QStringLiteral("where SS03_GARANZIA_DEL in (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")\n");
    }
    // Matrices with the same total of numbers fall back to ID order.
    sql += QStringLiteral("order by SS03_TOT_NUMERI asc, SS03_ID asc\n") + frame::Limit(limit, binds);
    return frame::Select(sql, binds);
}

// Returns -1 when there is no matrix or the query fails.
qint64 GetRs_LastSS03()
{
    return frame::SelectKey(QStringLiteral("select SS03_ID\n"
                                           "from SS03_SISTEMI_MATRICE\n"
                                           "order by SS03_ID desc\n"
                                           "limit 1;\n"));
}

// The second step binds nothing and uses last_insert_rowid(), which at that point is the matrix
// just inserted. Its empty tag keeps it out of the log. newKey gets the first step's key, so it is
// the matrix's key even though the delete follows.
bool Insert_SS03(const SS03_SISTEMI_MATRICE& rec, qint64* newKey)
{
    // Columns still under the new key (a deleted matrix's key given out again) are not
    // inherited: they go with the insert.
    return frame::WriteTogether(
        {
            {QStringLiteral("insert into SS03_SISTEMI_MATRICE\n"
                            "(SS03_NOME, SS03_TOT_NUMERI, SS03_GARANZIA_DEL, SS03_GARANZIA_CON, SS03_TOT_COLONNE)\n"
                            "values (?, ?, ?, ?, ?);\n"),
             {frame::Text(rec.SS03_NOME), rec.SS03_TOT_NUMERI, rec.SS03_GARANZIA_DEL, rec.SS03_GARANZIA_CON,
              rec.SS03_TOT_COLONNE},
             QStringLiteral("INSERT INTO SS03_SISTEMI_MATRICE")},
            {QStringLiteral("delete from SS04_MATRICE\n"
                            "where SS04_ID_SS03 = last_insert_rowid();\n"),
             {}, QString()},
        },
        newKey);
}

// Only the matrix row changes; its columns are untouched.
bool Update_SS03(const SS03_SISTEMI_MATRICE& rec)
{
    return frame::Write(QStringLiteral("update SS03_SISTEMI_MATRICE\n"
                                       "set SS03_NOME = ?\n"
                                       ", SS03_TOT_NUMERI = ?\n"
                                       ", SS03_GARANZIA_DEL = ?\n"
                                       ", SS03_GARANZIA_CON = ?\n"
                                       ", SS03_TOT_COLONNE = ?\n"
                                       "where SS03_ID = ?;\n"),
                        {frame::Text(rec.SS03_NOME), rec.SS03_TOT_NUMERI, rec.SS03_GARANZIA_DEL, rec.SS03_GARANZIA_CON,
                         rec.SS03_TOT_COLONNE, rec.SS03_ID},
                        QStringLiteral("UPDATE SS03_SISTEMI_MATRICE"));
}

// Columns go before the matrix, in one transaction. The log is truncated only after a successful
// delete, and the result is true whether or not that checkpoint succeeds.
bool Delete_SS03(const SS03_SISTEMI_MATRICE& rec)
{
    if (!frame::WriteTogether({
            deleteColonneDi(rec.SS03_ID),
            {QStringLiteral("delete from SS03_SISTEMI_MATRICE\n"
                            "where SS03_ID = ?;\n"),
             {rec.SS03_ID}, QStringLiteral("DELETE SS03_SISTEMI_MATRICE")},
        }))
        return false;
    // The deleted columns went through the write-ahead log.
    frame::SvuotaLog(QStringLiteral("userDB.Delete_SS03"));
    return true;
}

// Streams columns to the callback one at a time instead of building a RecordSet, so a large matrix
// is never held whole in memory. The select lists its columns explicitly because rows are read by
// index.
bool GetRs_SS04(qint64 idSS03, qint64 limit, const std::function<void(const SS04_MATRICE&)>& colonna)
{
    DbSQLite& db = uDB();
    QVariantList binds{idSS03};
    const QString sql = QStringLiteral("select SS04_ID, SS04_ID_SS03, SS04_POS, SS04_NUM1, SS04_NUM2, SS04_NUM3, "
                                       "SS04_NUM4, SS04_NUM5\n"
                                       "from SS04_MATRICE\n"
                                       "where SS04_ID_SS03 = ?\n"
                                       "order by SS04_POS asc, SS04_ID asc\n")
                        + frame::Limit(limit, binds);
    std::unique_ptr<SqlStatement> statement = db.Prepare(sql);
    // A failed prepare or bind reports false before any row reaches the callback.
    if (!statement || !statement->BindAll(binds)) {
        db.TakeErrorState();
        frame::LogError();
        return false;
    }
    // One record is reused: every field is overwritten on each row before the callback sees it.
    SS04_MATRICE rec;
    while (statement->Next()) {
        rec.SS04_ID = statement->Integer(0);
        rec.SS04_ID_SS03 = statement->Integer(1);
        rec.SS04_POS = statement->Double(2);
        rec.SS04_NUM1 = statement->Integer(3);
        rec.SS04_NUM2 = statement->Integer(4);
        rec.SS04_NUM3 = statement->Integer(5);
        rec.SS04_NUM4 = statement->Integer(6);
        rec.SS04_NUM5 = statement->Integer(7);
        colonna(rec);
    }
    // A step failure can come after some rows were already passed to the callback. The caller then
    // gets false with part of the matrix delivered.
    if (statement->Failed()) {
        db.TakeErrorState();
        frame::LogError();
        return false;
    }
    return true;
}

// Returns 0 for a matrix with no columns; otherwise the highest position with its fraction cut
// off.
double GetRs_LastPosSS04(qint64 idSS03) { return frame::SelectLastPos(kLastPosSS04, idSS03); }

qint64 GetRs_LastSS04()
{
    return frame::SelectKey(QStringLiteral("select SS04_ID\n"
                                           "from SS04_MATRICE\n"
                                           "order by SS04_ID desc\n"
                                           "limit 1;\n"));
}

// The position is stored with five decimals.
bool Insert_SS04(const SS04_MATRICE& rec, qint64* newKey)
{
    return frame::Write(kInsertSS04,
                        {rec.SS04_ID_SS03, posizione(rec.SS04_POS), rec.SS04_NUM1, rec.SS04_NUM2, rec.SS04_NUM3,
                         rec.SS04_NUM4, rec.SS04_NUM5},
                        kTagInsertSS04, newKey);
}

bool Update_SS04(const SS04_MATRICE& rec)
{
    return frame::Write(kUpdateSS04, valoriUpdateSS04(rec, rec.SS04_POS), kTagUpdateSS04);
}

// Both columns are written in one transaction, each keeping its numbers and taking the other's
// position.
bool Update_SS04_Scambia(const SS04_MATRICE& colonna, const SS04_MATRICE& vicina)
{
    return frame::WriteTogether({
        {kUpdateSS04, valoriUpdateSS04(colonna, vicina.SS04_POS), kTagUpdateSS04},
        {kUpdateSS04, valoriUpdateSS04(vicina, colonna.SS04_POS), kTagUpdateSS04},
    });
}

// Appends the columns after the matrix's current last position, all in one transaction. Either
// every column is stored or none is.
bool Insert_SS04_Importa(qint64 idSS03, std::span<const ClsColonna> colonne)
{
    DbSQLite& db = uDB();
    Transaction transaction(db);
    if (!transaction.IsActive()) {
        frame::LogError();
        return false;
    }
    // Unlike frame::Select, an empty result arrives here as a RecordSet with no rows. Only
    // std::nullopt means failure.
    const std::optional<RecordSet> last = db.SQLSelect(kLastPosSS04, {idSS03});
    if (!last) {
        frame::LogError();
        return false;
    }
    // A last position of 7.5 becomes 7, so three imported columns get 8, 9 and 10. A matrix with
    // no columns starts them at 1. Positions stay whole, so they are bound without rounding.
    double pos = last->RecordCount() > 0 ? std::trunc(last->At(0, 0).toDouble()) : 0.0;
    std::unique_ptr<SqlStatement> statement = db.Prepare(kInsertSS04);
    if (!statement) {
        frame::LogError();
        return false;
    }
    for (const ClsColonna& colonna : colonne) {
        pos += 1.0;
        // Reset lets the same prepared statement run again with new binds. Bind indexes start at 1
        // and follow the column order of kInsertSS04.
        statement->Reset();
        const bool ok = statement->BindInt64(1, idSS03) && statement->Bind(2, pos)
                        && statement->BindInt64(3, colonna.Num1) && statement->BindInt64(4, colonna.Num2)
                        && statement->BindInt64(5, colonna.Num3) && statement->BindInt64(6, colonna.Num4)
                        && statement->BindInt64(7, colonna.Num5) && statement->Execute();
        if (!ok) {
            db.TakeErrorState();
            frame::LogError();
            return false;
        }
    }
    // The prepared statement is released before the transaction commits.
    statement.reset();
    if (!transaction.Commit()) {
        frame::LogError();
        return false;
    }
    // One tag is logged for the whole import. An empty span still commits, logs and returns true.
    DebugLog::Write(kTagInsertSS04);
    // Only imports of at least kRigheLogGrande columns truncate the log. Smaller ones leave it for
    // later checkpoints.
    if (static_cast<qint64>(colonne.size()) >= frame::kRigheLogGrande)
        frame::SvuotaLog(kTagInsertSS04);
    return true;
}

bool Delete_SS04(const SS04_MATRICE& rec)
{
    return frame::Write(QStringLiteral("delete from SS04_MATRICE\n"
                                       "where SS04_ID = ?;\n"),
                        {rec.SS04_ID}, QStringLiteral("DELETE SS04_MATRICE con SS04_ID"));
}

// Removes every column of the matrix as a single committed write. The matrix row itself is kept.
bool Delete_SS04(const SS03_SISTEMI_MATRICE& rec)
{
    const frame::Step step = deleteColonneDi(rec.SS03_ID);
    return frame::Write(step.sql, step.binds, step.tag);
}

}  // namespace userDB
