#pragma once

#include "db/db_sqlite.h"
#include "db/records.h"
#include "db/record_set.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>

// The user database: saved systems and their columns, matrix systems, algorithms and
// rules, the printer calibration and the version row.
//
// Every function works on the one long-lived connection uDB(), on the UI thread. Values
// reach SQL as bound parameters. A failed statement writes "<code> - <message>" to the
// debug log and gives false (writers), none (list and record readers), -1 (last-key
// readers) or 0 (last-position readers); a reader that finds no row gives the same result
// without a line. A successful write is committed at once and logs its tag. Writes that
// belong together (a system with its columns, an item deleted with its children, the two
// updates of a move, the rows of an import) are one transaction: all or nothing.
// A list ordered by a position takes the key as tie-break.
namespace userDB {

// The user-database connection. The main window points it at the working copy of
// UserData.s3db and connects it at start, and closes it when it closes.
DbSQLite& uDB();

// --- Version row and table lookup ---------------------------------------------------

// True when the user database has a table with exactly this name (blanks around it ignored).
bool ChekIfTableExists(const QString& tableName);
// IM00_VERSION of row 1 of IM00_SETTINGS; empty when there is none (never logs).
QString GetDatabaseVersion();
// Writes the version text, trimmed, into row 1 of IM00_SETTINGS.
bool AggiornaVersioneDatabase(const QString& version);
// Creates, where missing, the indexes that find a system's columns, a matrix's columns
// and an algorithm's rules without reading the whole child table. False when one failed.
bool CreaIndiciFigli();

// --- Saved systems (SS01_SISTEMI, SS02_COLONNE) -------------------------------------

// Every column of the saved systems, newest day first, then by key; limit 0 = no limit,
// a negative limit is no limit either.
std::optional<RecordSet> GetRs_SS01(qint64 limit);
// The highest SS01_ID, or -1.
qint64 GetRs_LastSS01();
// Inserts the header's 56 columns (not SS01_ID, not ConCondizioni). newKey receives the
// row's own key. A header never inherits column rows left under a reused key: they go.
bool Insert_SS01(const SS01_SISTEMI& rec, qint64* newKey = nullptr);
// Gives a saved system a new name.
bool Update_SS01(qint64 idSS01, const QString& nome);

// Saves a whole system in one transaction with one prepared statement: the header, then
// every column under the header's own key (ID to SS02_NCOL, Num1..Num5 to SS02_NUM1..5).
// On any failure nothing is left behind. newKey receives the header's key.
using ColonneSource = std::function<bool(ClsColonna& next)>;  // false when none is left
bool Insert_SS01_SS02(const SS01_SISTEMI& rec, const ColonneSource& next, qint64* newKey = nullptr);
bool Insert_SS01_SS02(const SS01_SISTEMI& rec, std::span<const ClsColonna> colonne, qint64* newKey = nullptr);

// Stores one column row.
bool Insert_SS02(const SS02_COLONNE& rec);

// Streams the columns of one saved system from the database, one row at a time, in
// ascending SS02_NCOL. Stands on its first row when returned.
class SS02Cursor {
public:
    SS02Cursor(DbSQLite& db, std::unique_ptr<SqlStatement> statement);

    bool AfterLastRow() const { return m_afterLast; }
    void MoveNext();
    // True when reading stopped on an error rather than at the end (the line is logged).
    bool Failed() const { return m_failed; }

    SS02_COLONNE Record() const;
    // The row as a column: ID from SS02_NCOL, Num1..Num5 from SS02_NUM1..5.
    ClsColonna Colonna() const;

private:
    DbSQLite& m_db;
    std::unique_ptr<SqlStatement> m_statement;
    bool m_afterLast = false;
    bool m_failed = false;
};

// The columns of the system idSS01 in ascending SS02_NCOL (then key); limit 0 = all.
// None when the query fails or the system has no columns.
std::unique_ptr<SS02Cursor> GetRs_SS02(qint64 idSS01, qint64 limit);
// The same on another connection to the user database: a worker thread's own.
std::unique_ptr<SS02Cursor> GetRs_SS02(DbSQLite& db, qint64 idSS01, qint64 limit);
// Every column of the system idSS01 as GetRs_SS02 gives them, without reading the two keys:
// the cursor's Record() leaves SS02_ID and SS02_ID_SS01 at -1. Reading millions of rows, two
// values fewer a row save a tenth of the time.
std::unique_ptr<SS02Cursor> GetRs_SS02_Colonne(qint64 idSS01);
// Deletes every column of one system.
bool Delete_SS02(qint64 idSS01);
// Deletes a saved system: its columns and its header, in one transaction.
bool Delete_SS01(qint64 idSS01);

// --- Algorithms and rules (AL01_ALGORITMI, AL02_REGOLE) -----------------------------

// Every algorithm, by name then key; limit 0 = no limit.
std::optional<RecordSet> GetRs_AL01(qint64 limit);
qint64 GetRs_LastAL01();
// A missing date is written as NULL. Rules left under a reused key go.
bool Insert_AL01(const AL01_ALGORITMI& rec, qint64* newKey = nullptr);
// Rewrites date (NULL when missing), name and description of the row AL01_ID.
bool Update_AL01(const AL01_ALGORITMI& rec);
// Deletes an algorithm: its rules and its header, in one transaction.
bool Delete_AL01(const AL01_ALGORITMI& rec);

// The rules of an algorithm by position, then key; none when it has no rule.
std::optional<RecordSet> GetRs_AL02(const AL01_ALGORITMI& rec);
qint64 GetRs_LastAL02();
// The algorithm's highest AL02_POS as a whole number; 0 when it has no rule.
double GetRs_LastPosAL02(qint64 idAL01);
// AL02_POS is written as a whole number.
bool Insert_AL02(const AL02_REGOLE& rec, qint64* newKey = nullptr);
// Rewrites position, command, typology and range of the row AL02_ID (never the owner).
bool Update_AL02(const AL02_REGOLE& rec);
// Moves a rule: writes both rules with their positions exchanged, in one transaction.
bool Update_AL02_Scambia(const AL02_REGOLE& regola, const AL02_REGOLE& vicina);
// Deletes every rule of an algorithm.
bool Delete_AL02(const AL01_ALGORITMI& rec);
// Deletes one rule; the others keep their positions.
bool Delete_AL02(const AL02_REGOLE& rec);

// --- Matrix systems (SS03_SISTEMI_MATRICE, SS04_MATRICE) ----------------------------

// The matrix headers by SS03_TOT_NUMERI, then key; only those whose SS03_GARANZIA_DEL is
// in garanzieDel unless it is empty; limit 0 = no limit.
std::optional<RecordSet> GetRs_SS03(qint64 limit, const QList<qint64>& garanzieDel = {});
qint64 GetRs_LastSS03();
// Columns left under a reused key go.
bool Insert_SS03(const SS03_SISTEMI_MATRICE& rec, qint64* newKey = nullptr);
bool Update_SS03(const SS03_SISTEMI_MATRICE& rec);
// Deletes a matrix system: its columns and its header, in one transaction.
bool Delete_SS03(const SS03_SISTEMI_MATRICE& rec);

// Hands the columns of a matrix to `colonna` one at a time, by ordering position, then
// key, without holding them; limit 0 = all. False when the read failed.
bool GetRs_SS04(qint64 idSS03, qint64 limit, const std::function<void(const SS04_MATRICE&)>& colonna);
// The matrix's highest SS04_POS as a whole number; 0 when it has no column.
double GetRs_LastPosSS04(qint64 idSS03);
qint64 GetRs_LastSS04();
// SS04_POS is written with five decimals.
bool Insert_SS04(const SS04_MATRICE& rec, qint64* newKey = nullptr);
// Rewrites position and the five positions of the row SS04_ID (never the owner).
bool Update_SS04(const SS04_MATRICE& rec);
// Moves a column: writes both columns with their ordering positions exchanged, in one
// transaction.
bool Update_SS04_Scambia(const SS04_MATRICE& colonna, const SS04_MATRICE& vicina);
// Imports columns into a matrix in one transaction: Num1..Num5 of each become the five
// positions, and the ordering positions follow the highest one already stored, in list
// order. IDs are ignored.
bool Insert_SS04_Importa(qint64 idSS03, std::span<const ClsColonna> colonne);
// Deletes one column.
bool Delete_SS04(const SS04_MATRICE& rec);
// Deletes every column of a matrix.
bool Delete_SS04(const SS03_SISTEMI_MATRICE& rec);

// --- Printer calibration (IM01_IMP_STAMPANTE) ---------------------------------------

// Row 1 of the calibration; none when the query fails or the row is missing.
std::optional<IM01_IMP_STAMPANTE> GetClass_IM01();

enum class Update_IM01_Result { Failed, Updated, Inserted };
// Writes the nineteen values, rounded to the decimals the calibration keeps, into the row
// rec.IM01_ID; inserts the row when it is missing. A value that is not finite is refused:
// nothing is written.
Update_IM01_Result Update_IM01(const IM01_IMP_STAMPANTE& rec);

}  // namespace userDB
