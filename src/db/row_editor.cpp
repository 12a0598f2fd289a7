/*
 * Gathers column values for one fetched row and writes them in a single UPDATE keyed by the row's
 * rowid. The setters only record values. Update builds the statement from quoted identifiers and
 * binds every value, so no value enters the SQL text.
 */
#include "db/row_editor.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/record_set.h"
#include "db/store_conventions.h"

namespace {

// A name as an SQL identifier: in double quotes, every double quote doubled.
QString identifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

namespace mDB {

RowEditor::RowEditor(DbSQLite& db, const QString& table, const RecordSet& row)
    : m_db(db), m_table(table), m_rowId(row.Value(QLatin1String(kRowIdColumn)))
{
}

void RowEditor::set(const QString& column, const QVariant& value)
{
    for (auto& entry : m_values) {
        // A column set twice, in any letter case, keeps its first spelling and the last value, so
        // no column appears twice in the SET list.
        if (entry.first.compare(column, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    m_values.append({column, value});
}

void RowEditor::SetInteger(const QString& column, qint64 value) { set(column, value); }

void RowEditor::SetString(const QString& column, const QString& value) { set(column, value); }

void RowEditor::SetDate(const QString& column, const QDate& date)
{
    set(column, date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant());
}

void RowEditor::SetDateTime(const QString& column, const QDateTime& dateTime)
{
    set(column, dateTime.isValid() ? QVariant(dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant());
}

bool RowEditor::Update()
{
    if (m_rowId.isNull()) {
        DebugLog::Write(QStringLiteral("RowEditor.Update - %1: the row carries no rowid").arg(m_table));
        return false;
    }
    // With nothing set there is nothing to write, and that counts as success without running a
    // statement.
    if (m_values.isEmpty())
        return true;
    QStringList assignments;
    QVariantList binds;
    for (const auto& [column, value] : m_values) {
        assignments.append(identifier(column) + QStringLiteral(" = ?"));
        binds.append(value);
    }
    // The rowid is bound last to match the final placeholder: "set A = ?, B = ? where rowid = ?"
    // binds A, B, then the rowid.
    binds.append(m_rowId);
    const QString sql = QStringLiteral("update %1 set %2 where rowid = ?").arg(identifier(m_table), assignments.join(QStringLiteral(", ")));
    if (!m_db.SQLExecute(sql, binds)) {
        DebugLog::Write(ErrorLine(m_db));
        return false;
    }
    return true;
}

}  // namespace mDB
