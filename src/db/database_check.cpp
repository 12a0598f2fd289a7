#include "db/database_check.h"

#include "db/db_sqlite.h"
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
    if (!missingTables.isEmpty())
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

QString Problem(DbSQLite& db, const QList<Table>& tables)
{
    if (!db.IsConnected())
        return Unusable(db);
    // The quick check reads every page of the file: a cut or overwritten file fails it.
    const std::optional<RecordSet> check = db.SQLSelect(QStringLiteral("pragma quick_check(1);"));
    if (!check || check->RecordCount() == 0)
        return Unusable(db);
    const QString verdict = check->At(0, 0).toString().trimmed();
    if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0) {
        // A page that could not be read is named with the read's result code: the disk failed,
        // not the file.
        const int code = readFailureCode(verdict);
        const Cause cause = code == SQLITE_OK ? Cause::Damaged : causeOf(code, false);
        if (cause != Cause::Damaged)
            return words(cause, verdict.left(200), Access::Read);
        return QStringLiteral("il file è danneggiato (%1).").arg(verdict.left(200));
    }

    const std::optional<Present> present = presentTables(db);
    if (!present)
        return Unusable(db);
    return missingIn(*present, tables);
}

QString Unusable(const DbSQLite& db)
{
    return words(causeOf(db.ErrorCode(), DiscoPieno(db)), db.ErrorMessage().trimmed(), Access::Read);
}

QString Unwritable(const DbSQLite& db)
{
    return words(causeOf(db.ErrorCode(), DiscoPieno(db)), db.ErrorMessage().trimmed(), Access::Write);
}

QString MissingParts(DbSQLite& db, const QList<Table>& tables)
{
    const std::optional<Present> present = presentTables(db);
    return present ? missingIn(*present, tables) : QString();
}

}  // namespace DatabaseCheck
