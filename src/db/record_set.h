#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// The rows of one select, read into memory, with a cursor on the current row.
// Column names are looked up without regard to letter case; a NULL value reads as 0 or "".
class RecordSet {
public:
    RecordSet(QStringList columns, std::vector<std::vector<QVariant>> rows);

    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    QString ColumnName(int index) const { return m_columns.value(index); }
    const QStringList& ColumnNames() const { return m_columns; }
    int ColumnIndex(const QString& name) const;  // -1 when there is no such column

    // Cursor over the rows; a new record set stands on its first row.
    bool AfterLastRow() const { return m_current >= m_rows.size(); }
    void MoveNext() { ++m_current; }
    void MoveFirst() { m_current = 0; }
    void MoveTo(int row) { m_current = static_cast<size_t>(row); }
    int CurrentRow() const { return static_cast<int>(m_current); }

    // Values of the current row.
    QVariant Value(const QString& column) const;
    bool IsNull(const QString& column) const;
    qint64 IntegerValue(const QString& column) const;
    double DoubleValue(const QString& column) const;
    QString StringValue(const QString& column) const;
    // The column read as a date ('YYYY-MM-DD', possibly followed by a time); none when NULL or unreadable.
    std::optional<QDate> DateValue(const QString& column) const;

    // Values of the current row by column index, as ColumnIndex gives it once for many
    // rows; read as the getters by name read them (no such column: null, 0 or "").
    QVariant ValueAt(int column) const;
    qint64 IntegerAt(int column) const;
    QString StringAt(int column) const;

    // Values of any row by column index.
    const QVariant& At(int row, int column) const { return m_rows[static_cast<size_t>(row)][static_cast<size_t>(column)]; }

private:
    const QVariant* cell(int column) const;

    QStringList m_columns;
    std::vector<std::vector<QVariant>> m_rows;
    size_t m_current = 0;
};

// A date text as stored in the databases: 'YYYY-MM-DD', optionally followed by a time.
std::optional<QDate> ParseStoredDate(const QString& text);
