#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class DbSQLite;
class RecordSet;

namespace mDB {

// The column under which the fetchers that serve editing return the row's rowid.
inline constexpr const char* kRowIdColumn = "QR_ROWID";

// Edits one fetched row in place: the columns set are written back into that same row
// (UPDATE ... WHERE rowid = ?) when Update is called; nothing else changes. Inside a
// Transaction the write waits for its commit.
class RowEditor {
public:
    // The row is the current row of a record set whose fetch returned kRowIdColumn.
    RowEditor(DbSQLite& db, const QString& table, const RecordSet& row);

    void SetInteger(const QString& column, qint64 value);
    void SetString(const QString& column, const QString& value);
    // 'YYYY-MM-DD'; NULL for an absent date.
    void SetDate(const QString& column, const QDate& date);
    // 'YYYY-MM-DD HH:MM:SS'; NULL for an absent date.
    void SetDateTime(const QString& column, const QDateTime& dateTime);

    // Writes the columns set. False, with the error line in the debug log, when the
    // statement failed or the row carries no rowid.
    bool Update();

private:
    void set(const QString& column, const QVariant& value);

    DbSQLite& m_db;
    QString m_table;
    QVariant m_rowId;
    QList<QPair<QString, QVariant>> m_values;
};

}  // namespace mDB
