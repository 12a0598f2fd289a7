#include "db/database_check.h"

#include "db/db_sqlite.h"

#include <QRegularExpression>
#include <QSet>

namespace DatabaseCheck {

QStringList SchemaTables(const QString& schemaSql)
{
    static const QRegularExpression table(
        QStringLiteral("create\\s+table\\s+\\[?(\\w+)\\]?"), QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QRegularExpressionMatch& match : table.globalMatch(schemaSql))
        names.append(match.captured(1));
    return names;
}

QString Problem(DbSQLite& db, const QStringList& tables)
{
    if (!db.IsConnected())
        return QStringLiteral("il file non si apre (%1).").arg(db.ErrorMessage().trimmed());
    // The quick check reads every page of the file: a cut or overwritten file fails it.
    const std::optional<RecordSet> check = db.SQLSelect(QStringLiteral("pragma quick_check(1);"));
    if (!check || check->RecordCount() == 0)
        return QStringLiteral("il file è danneggiato o non è un database (%1).").arg(db.ErrorMessage().trimmed());
    const QString verdict = check->At(0, 0).toString().trimmed();
    if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("il file è danneggiato (%1).").arg(verdict.left(200));

    const std::optional<RecordSet> present =
        db.SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table';"));
    if (!present)
        return QStringLiteral("il file è danneggiato o non è un database (%1).").arg(db.ErrorMessage().trimmed());
    QSet<QString> names;
    for (int row = 0; row < present->RecordCount(); ++row)
        names.insert(present->At(row, 0).toString().toUpper());
    QStringList missing;
    for (const QString& name : tables) {
        if (!names.contains(name.toUpper()))
            missing.append(name);
    }
    if (!missing.isEmpty())
        return QStringLiteral("nel file mancano le tabelle %1.").arg(missing.join(QStringLiteral(", ")));
    return QString();
}

}  // namespace DatabaseCheck
