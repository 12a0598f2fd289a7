/*
 * Wraps one SQLite prepared statement: the constructor compiles the SQL text, the Bind methods
 * fill its 1-based parameters, Next or Execute step it, and the column readers convert the current
 * row. m_failed is state shared by all of them. A failed prepare, bind or step sets it, Next and
 * Execute then refuse to step, and only Reset clears it. A typical cycle is bind, step, read, then
 * Reset before binding again, and the destructor finalizes the statement.
 */
#include "db/sql_statement.h"

#include <cstring>
#include <sqlite3.h>

SqlStatement::SqlStatement(sqlite3* db, const QString& sql) : m_db(db)
{
    if (!db) {
        m_failed = true;
        return;
    }
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    // The byte length is passed, so SQLite need not scan for a terminator, and tail is set to the
    // first byte after the first statement.
    if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &m_stmt, &tail) != SQLITE_OK) {
        // Finalizing and nulling m_stmt makes IsValid false, so every later method returns early.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_failed = true;
        return;
    }
    // What follows the first statement, separators and blanks aside, is a statement that
    // this object would never run.
    const char* end = text.constData() + text.size();
    // Example: "select 1;  " ends only in separators, so m_trailing stays false, while "select 1;
    // select 2" sets it.
    for (; tail && tail < end; ++tail) {
        // strchr matches the string's own terminator when given '\0', so a NUL byte is tested
        // first to count it as text rather than as a separator.
        if (*tail == '\0' || !std::strchr("; \t\r\n\v\f", *tail)) {
            m_trailing = true;
            break;
        }
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(m_stmt); }

bool SqlStatement::Bind(int index, const QVariant& value)
{
    if (!m_stmt)
        return false;
    int rc = SQLITE_OK;
    // A null QVariant binds SQL NULL whatever type it holds.
    if (value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        // All integer kinds, bool included (as 0 or 1), go in as 64-bit integers.
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because bytes is a
            // local that dies at the end of this case.
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        // Any other type, a QString or a QDate for example, is bound as the UTF-8 text of its
        // toString().
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    // A failed bind stays recorded: Next and Execute refuse to step until Reset.
    if (rc != SQLITE_OK)
        m_failed = true;
    return rc == SQLITE_OK;
}

bool SqlStatement::BindInt64(int index, qint64 value)
{
    if (!m_stmt)
        return false;
    const bool ok = sqlite3_bind_int64(m_stmt, index, value) == SQLITE_OK;
    if (!ok)
        m_failed = true;
    return ok;
}

bool SqlStatement::BindAll(const QVariantList& values)
{
    bool ok = true;
    for (int i = 0; i < values.size(); ++i)
        ok = Bind(i + 1, values[i]) && ok;
    return ok;
}

bool SqlStatement::Next()
{
    if (!m_stmt || m_failed)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE ends the rows without an error, so callers tell the end apart from a failure by
    // Failed().
    if (rc != SQLITE_DONE)
        m_failed = true;
    return false;
}

bool SqlStatement::Execute()
{
    if (!m_stmt || m_failed)
        return false;
    int rc = sqlite3_step(m_stmt);
    // Any rows a write returns are stepped through and dropped.
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE)
        m_failed = true;
    return rc == SQLITE_DONE;
}

void SqlStatement::Reset()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    // After this, every parameter is NULL, so each run must bind again.
    sqlite3_clear_bindings(m_stmt);
    m_failed = false;
}

int SqlStatement::ColumnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

QString SqlStatement::ColumnName(int index) const
{
    return m_stmt ? QString::fromUtf8(sqlite3_column_name(m_stmt, index)) : QString();
}

QVariant SqlStatement::Value(int index) const
{
    if (!m_stmt)
        return {};
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qint64>(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT:
        return QVariant(Text(index));
    case SQLITE_BLOB: {
        // The blob pointer is taken before its size, as SQLite's rules for the column accessors
        // ask.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, index)));
    }
    default:
        // SQL NULL gives an invalid QVariant.
        return {};
    }
}

qint64 SqlStatement::Integer(int index) const { return m_stmt ? sqlite3_column_int64(m_stmt, index) : 0; }

double SqlStatement::Double(int index) const { return m_stmt ? sqlite3_column_double(m_stmt, index) : 0.0; }

QString SqlStatement::Text(int index) const
{
    if (!m_stmt)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    // Passing the byte length keeps text with embedded NUL bytes whole.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index)) : QString();
}

QMetaType::Type SqlStatement::ValueType(int index) const
{
    if (!m_stmt)
        return QMetaType::UnknownType;
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QMetaType::LongLong;
    case SQLITE_FLOAT:
        return QMetaType::Double;
    case SQLITE_TEXT:
        return QMetaType::QString;
    case SQLITE_BLOB:
        return QMetaType::QByteArray;
    default:
        return QMetaType::UnknownType;
    }
}

QByteArrayView SqlStatement::Utf8(int index) const
{
    if (!m_stmt)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    // The view points into SQLite's own buffer, which the next step or Reset frees.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, index)) : QByteArrayView();
}
