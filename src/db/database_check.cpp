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
    if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("il file è danneggiato (%1).").arg(verdict.left(200));

    const std::optional<Present> present = presentTables(db);
    if (!present)
        return Unusable(db);
    return missingIn(*present, tables);
}

QString Unusable(const DbSQLite& db)
{
    const QString reason = db.ErrorMessage().trimmed();
    const int code = db.ErrorCode() & 0xff;
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        return QStringLiteral("il file è danneggiato o non è un database (%1).").arg(reason);
    if (DiscoPieno(db))
        return QStringLiteral("Disco pieno: non c'è spazio per usare il file (%1). Il file è stato lasciato com'è: "
                              "libera spazio sul disco e riavvia il programma.")
            .arg(reason);
    return QStringLiteral("il file non si può aprire o leggere in questo momento (%1). Il file è stato lasciato "
                          "com'è: controlla che il disco e la cartella si possano leggere e scrivere e che nessun "
                          "altro programma stia usando il file, poi riavvia il programma.")
        .arg(reason);
}

QString MissingParts(DbSQLite& db, const QList<Table>& tables)
{
    const std::optional<Present> present = presentTables(db);
    return present ? missingIn(*present, tables) : QString();
}

}  // namespace DatabaseCheck
