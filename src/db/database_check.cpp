#include "db/database_check.h"

#include "db/db_sqlite.h"
#include "db/file_read_failure.h"
#include "db/sql_literals.h"
#include "db/write_failure.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <sqlite3.h>

namespace {

// The definitions between the parentheses of a CREATE TABLE that opens at `from`, split at
// the commas that stand outside inner parentheses ("nvarchar(300)", "decimal(10,2)").
QStringList definitions(const QString& sql, qsizetype from)
{
    QStringList parts;
    QString part;
    int depth = 0;
    for (qsizetype i = from; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == u',' && depth == 0) {
            parts.append(part);
            part.clear();
            continue;
        }
        part.append(c);
    }
    parts.append(part);
    return parts;
}

QString withoutComments(const QString& sql)
{
    static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
    return QString(sql).remove(comment);
}

using Present = QHash<QString, QSet<QString>>;  // upper-case table name -> upper-case column names

// Every table of the file with its columns; none when the file's schema cannot be read.
std::optional<Present> presentTables(DbSQLite& db)
{
    const std::optional<RecordSet> rs =
        db.SQLSelect(QStringLiteral("select m.name, c.name from sqlite_master as m "
                                    "left join pragma_table_info(m.name) as c where m.type = 'table';"));
    if (!rs)
        return std::nullopt;
    Present present;
    for (int row = 0; row < rs->RecordCount(); ++row) {
        QSet<QString>& columns = present[rs->At(row, 0).toString().toUpper()];
        if (!rs->At(row, 1).isNull())
            columns.insert(rs->At(row, 1).toString().toUpper());
    }
    return present;
}

QString missingIn(const Present& present, const QList<DatabaseCheck::Table>& tables)
{
    QStringList missingTables;
    QStringList sentences;
    for (const DatabaseCheck::Table& table : tables) {
        const auto found = present.constFind(table.name.toUpper());
        if (found == present.constEnd()) {
            missingTables.append(table.name);
            continue;
        }
        QStringList missingColumns;
        for (const QString& column : table.columns) {
            if (!found->contains(column.toUpper()))
                missingColumns.append(column);
        }
        if (missingColumns.size() == 1)
            sentences.append(QStringLiteral("nella tabella %1 manca la colonna %2").arg(table.name, missingColumns.first()));
        else if (!missingColumns.isEmpty())
            sentences.append(QStringLiteral("nella tabella %1 mancano le colonne %2")
                                 .arg(table.name, missingColumns.join(QStringLiteral(", "))));
    }
    if (missingTables.size() == 1)
        sentences.prepend(QStringLiteral("nel file manca la tabella %1").arg(missingTables.first()));
    else if (!missingTables.isEmpty())
        sentences.prepend(QStringLiteral("nel file mancano le tabelle %1").arg(missingTables.join(QStringLiteral(", "))));
    return sentences.isEmpty() ? QString() : sentences.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// Why a file cannot be used, as the user must hear it: a damaged file is never worth another
// try, a sound one never worth deleting.
enum class Cause { Damaged, FullDisk, Passing };

// What SQLite's result code of a failed open, read or write says of the file: the codes of a
// file that cannot be opened, read, written or locked now, for a reason outside it, pass; any
// other code that keeps a file from being used is damage.
Cause causeOf(int code, bool fullDisk)
{
    if (fullDisk)
        return Cause::FullDisk;
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT:
        return Cause::Passing;
    case SQLITE_FULL:
        return Cause::FullDisk;
    default:
        return Cause::Damaged;
    }
}

// The result code that a line of the quick check names for a page it could not get
// ("unable to get the page. error code=266"); SQLITE_OK when it names none.
int readFailureCode(const QString& line)
{
    static const QRegularExpression code(QStringLiteral("error code[= ](\\d+)"));
    const QRegularExpressionMatch match = code.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : SQLITE_OK;
}

// A file is damaged only where the system could read it: a disk that refuses a read makes SQLite
// find the file malformed. Where a read of the file fails, the cause passes, and the reason says
// what the disk said too.
Cause confirmed(Cause cause, const QString& file, QString& reason)
{
    if (cause != Cause::Damaged)
        return cause;
    const std::optional<QString> failedRead = FileReadFailure::Of(file);
    if (!failedRead)
        return cause;
    reason += QStringLiteral("; lettura dal disco non riuscita: ") + *failedRead;
    return Cause::Passing;
}

enum class Access { Read, Write };

QString words(Cause cause, const QString& reason, Access access)
{
    switch (cause) {
    case Cause::Damaged:
        return QStringLiteral("il file è danneggiato o non è un database (%1).").arg(reason);
    case Cause::FullDisk:
        return QStringLiteral("Disco pieno: non c'è spazio per usare il file (%1). Il file è stato lasciato com'è: "
                              "libera spazio sul disco e riavvia il programma.")
            .arg(reason);
    case Cause::Passing:
        break;
    }
    if (access == Access::Write)
        return QStringLiteral("il file non si può scrivere in questo momento (%1). Il file è stato lasciato com'è: "
                              "controlla che il file e la cartella si possano scrivere e che nessun altro programma "
                              "stia usando il file, poi riavvia il programma.")
            .arg(reason);
    return QStringLiteral("il file non si può aprire o leggere in questo momento (%1). Il file è stato lasciato "
                          "com'è: controlla che il disco e la cartella si possano leggere e scrivere e che nessun "
                          "altro programma stia usando il file, poi riavvia il programma.")
        .arg(reason);
}

// The words for the connection's last failure.
QString wordsOfFailure(const DbSQLite& db, Access access)
{
    QString reason = db.ErrorMessage().trimmed();
    const Cause cause = confirmed(causeOf(db.ErrorCode(), DiscoPieno(db)), db.DatabaseFile(), reason);
    return words(cause, reason, access);
}

// The first line that SQLite's quick check gives, on one line; "ok" for a sound file. None when
// the check cannot run. With a table, only that table and its indexes are read.
std::optional<QString> quickCheck(DbSQLite& db, const QString& table = QString())
{
    const std::optional<RecordSet> check =
        table.isEmpty() ? db.SQLSelect(QStringLiteral("pragma quick_check(1);"))
                        : db.SQLSelect(QStringLiteral("pragma quick_check(%1);").arg(mDB::SqlString(table)));
    if (!check || check->RecordCount() == 0)
        return std::nullopt;
    return check->At(0, 0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).simplified();
}

// What the quick check's verdict says of the file; empty for "ok".
QString problemOfVerdict(const QString& verdict, const QString& file)
{
    if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
        return QString();
    // A page that could not be read is named with the read's result code: the disk failed,
    // not the file.
    QString reason = verdict.left(200);
    const int code = readFailureCode(verdict);
    const Cause cause = confirmed(code == SQLITE_OK ? Cause::Damaged : causeOf(code, false), file, reason);
    if (cause == Cause::Damaged)
        return QStringLiteral("il file è danneggiato (%1).").arg(reason);
    return words(cause, reason, Access::Read);
}

}  // namespace

namespace DatabaseCheck {

QList<Table> Schema(const QString& schemaSql)
{
    static const QRegularExpression create(QStringLiteral("create\\s+table\\s+\\[?(\\w+)\\]?\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression firstName(QStringLiteral("^\\s*\\[?(\\w+)\\]?"));
    static const QStringList constraints = {QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                            QStringLiteral("UNIQUE"), QStringLiteral("CHECK"), QStringLiteral("FOREIGN")};
    const QString sql = withoutComments(schemaSql);
    QList<Table> tables;
    for (const QRegularExpressionMatch& match : create.globalMatch(sql)) {
        Table table{match.captured(1), {}};
        for (const QString& definition : definitions(sql, match.capturedEnd())) {
            const QString name = firstName.match(definition).captured(1);
            if (!name.isEmpty() && !constraints.contains(name.toUpper()))
                table.columns.append(name);
        }
        tables.append(table);
    }
    return tables;
}

QString Problem(DbSQLite& db, const QList<Table>& tables, const QStringList& checkedLater)
{
    if (!db.IsConnected())
        return Unusable(db);
    if (checkedLater.isEmpty()) {
        // The quick check reads every page of the file: a cut or overwritten file fails it.
        const std::optional<QString> verdict = quickCheck(db);
        if (!verdict)
            return Unusable(db);
        if (const QString problem = problemOfVerdict(*verdict, db.DatabaseFile()); !problem.isEmpty())
            return problem;
    }
    const std::optional<Present> present = presentTables(db);
    if (!present)
        return Unusable(db);
    if (!checkedLater.isEmpty()) {
        QStringList checked = {QStringLiteral("sqlite_schema")};
        for (const Table& table : tables) {
            const bool later = checkedLater.contains(table.name, Qt::CaseInsensitive);
            if (!later && present->contains(table.name.toUpper()))
                checked.append(table.name);
        }
        for (const QString& table : checked) {
            const std::optional<QString> verdict = quickCheck(db, table);
            if (!verdict)
                return Unusable(db);
            if (const QString problem = problemOfVerdict(*verdict, db.DatabaseFile()); !problem.isEmpty())
                return problem;
        }
    }
    return missingIn(*present, tables);
}

std::optional<QString> PagesProblem(DbSQLite& db)
{
    const QString problem = Problem(db, {});
    if ((db.ErrorCode() & 0xff) == SQLITE_INTERRUPT)
        return std::nullopt;
    return problem;
}

QString Unusable(const DbSQLite& db) { return wordsOfFailure(db, Access::Read); }

QString Unwritable(const DbSQLite& db) { return wordsOfFailure(db, Access::Write); }

QString MissingParts(DbSQLite& db, const QList<Table>& tables)
{
    const std::optional<Present> present = presentTables(db);
    return present ? missingIn(*present, tables) : QString();
}

}  // namespace DatabaseCheck
