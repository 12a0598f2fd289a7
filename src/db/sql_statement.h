#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, for bulk writes and for reading many rows without
// materialising them. Binds are positional (1-based) QVariants: null, integer,
// double, text or byte array.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool IsValid() const { return m_stmt != nullptr; }
    // True when the text holds more than one statement: only the first one runs.
    bool HasTrailingText() const { return m_trailing; }

    bool Bind(int index, const QVariant& value);
    // The fast path of bulk writes: an integer without a QVariant.
    bool BindInt64(int index, qint64 value);
    bool BindAll(const QVariantList& values);

    // One step: true when a row is available.
    bool Next();
    // Steps to completion of a write: true when it succeeded.
    bool Execute();
    // Clears the bindings' results so that the statement can run again.
    void Reset();

    bool Failed() const { return m_failed; }

    int ColumnCount() const;
    QString ColumnName(int index) const;
    QVariant Value(int index) const;
    qint64 Integer(int index) const;
    double Double(int index) const;
    QString Text(int index) const;
    // The storage class of the value: LongLong, Double, QString, QByteArray, or UnknownType for NULL.
    QMetaType::Type ValueType(int index) const;
    // The value as UTF-8 text, without a copy; valid until the next step.
    QByteArrayView Utf8(int index) const;

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
    bool m_trailing = false;
};
