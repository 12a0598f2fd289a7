/*
 * Builds and runs the SQL of the draw archive: the draws (ES01_ESTRAZIONI), their per-draw
 * statistics (ES04_STATS), the totals, yearly, per-number and delay tables (ST01 to ST05), and the
 * settings and sync reads. Each statement is assembled as a list of lines joined by Statement,
 * with every value passed through the Sql* literal helpers. It is then run by WriteStatement or
 * FetchRows, which take a context text for the log. The archive connection is one static object,
 * shared through DB().
 */
#include "db/archive_store.h"

#include "common/debug_log.h"
#include "db/db_sqlite.h"
#include "db/row_editor.h"
#include "db/sql_literals.h"
#include "db/store_conventions.h"

namespace {

// Puts SQLite's rowid first under the name kRowIdColumn, followed by every column through *.
QString selectForEditing() { return QStringLiteral("select rowid as %1, *").arg(QLatin1String(mDB::kRowIdColumn)); }

// "  first" then ", value" for each further value, one per line.
QStringList valueLines(const QStringList& literals)
{
    QStringList lines;
    for (qsizetype i = 0; i < literals.size(); ++i)
        lines.append((i == 0 ? QStringLiteral("  ") : QStringLiteral(", ")) + literals[i]);
    return lines;
}

QStringList integers(std::initializer_list<qint64> values)
{
    QStringList literals;
    for (qint64 v : values)
        literals.append(mDB::SqlInteger(v));
    return literals;
}

// The six recomputed columns of a totals row, over the rows of ES04_STATS the filter
// selects, read in one pass over the table.
QStringList sommeLines(const QString& prefix, const QString& filter)
{
    // Each entry names the target column suffix, the SQLite aggregate and the ES04_STATS source
    // column. Round(...,0) makes the averages whole numbers.
    const struct { const char* column; const char* aggregate; const char* source; } columns[] = {
        {"SOMMA_MIN", "Min", "ES04_SOMMA"},        {"SOMMA_MAX", "Max", "ES04_SOMMA"},
        {"SOMMA_MED", "avg", "ES04_SOMMA"},        {"DIST_MIN_MED", "avg", "ES04_DIST_MIN"},
        {"DIST_MAX_MED", "avg", "ES04_DIST_MAX"},  {"DIST_MED", "avg", "ES04_DIST_MED"},
    };
    QStringList assignments;
    QStringList values;
    for (const auto& c : columns) {
        const QString column = QLatin1String(c.column);
        // With prefix "ST01_" this gives "ST01_SOMMA_MIN = S.SOMMA_MIN".
        assignments.append(prefix + column + QStringLiteral(" = S.") + column);
        values.append(QStringLiteral("Round(%1(%2),0) as %3").arg(QLatin1String(c.aggregate), QLatin1String(c.source), column));
    }
    // Gives a set line and a from line with a subquery named S, which SQLite's UPDATE ... FROM
    // joins to the updated row. The filter goes right after "from ES04_STATS", so it must begin
    // with a space. With no matching rows the aggregate subquery still returns one row of NULLs,
    // and the six columns become NULL.
    return {QStringLiteral("set ") + assignments.join(QStringLiteral(", ")),
            QStringLiteral("from (Select ") + values.join(QStringLiteral(", ")) + QStringLiteral(" from ES04_STATS") + filter
                + QStringLiteral(") as S")};
}

}  // namespace

namespace mDB {

// One archive connection for the whole program, made on first use.
DbSQLite& DB()
{
    static DbSQLite archive;
    return archive;
}

QString GetDatabaseVersion(DbSQLite& db)
{
    // The settings row with IM01_ID 1 holds the version; a failed query or a missing row gives an
    // empty text.
    const auto rs = db.SQLSelect(QStringLiteral("select * from IM01_SETTINGS where IM01_ID = 1"));
    if (!rs || rs->RecordCount() <= 0)
        return QString();
    return rs->StringValue(QStringLiteral("IM01_VERSION"));
}

bool AggiornaVersioneDatabase(DbSQLite& db, const QString& version)
{
    const QString sql = Statement({QStringLiteral("update IM01_SETTINGS"),
                                   QStringLiteral("set IM01_VERSION = ") + SqlString(version.trimmed()),
                                   QStringLiteral("where IM01_ID = 1"),
                                   QStringLiteral(";")});
    // On failure the error is logged and nothing is committed.
    if (!db.SQLExecute(sql)) {
        DebugLog::Write(QStringLiteral("mDB.AggiornaVersioneDatabase - ErrorCode: ") + QString::number(db.ErrorCode())
                        + QStringLiteral(" - ErrorMessage: ") + db.ErrorMessage().trimmed());
        return false;
    }
    db.Commit();
    return true;
}

bool CreaIndici(DbSQLite& db)
{
    // "if not exists" makes each statement change nothing when its index is already there, so
    // running this again is harmless.
    return ExecuteEach(db, {"create index if not exists IX_ES01_DATA_ORA on ES01_ESTRAZIONI (ES01_DATA, ES01_ORA)",
                            "create index if not exists IX_ES01_ANNO_DATA_ORA on ES01_ESTRAZIONI (ES01_ANNO, ES01_DATA, ES01_ORA)",
                            "create index if not exists IX_ES04_ANNO_DATA_ORA on ES04_STATS (ES04_ANNO, ES04_DATA, ES04_ORA)",
                            "create index if not exists IX_ES04_GRUPPI11 on ES04_STATS (ES04_01_11, ES04_12_22, "
                            "ES04_23_33, ES04_34_44, ES04_45_55, ES04_ANNO, ES04_DATA, ES04_ORA)",
                            "create index if not exists IX_ES01_COUNTER on ES01_ESTRAZIONI (ES01_COUNTER)",
                            "create index if not exists IX_ES01_NUM1 on ES01_ESTRAZIONI (ES01_NUM1)",
                            "create index if not exists IX_ES01_NUM2 on ES01_ESTRAZIONI (ES01_NUM2)",
                            "create index if not exists IX_ES01_NUM3 on ES01_ESTRAZIONI (ES01_NUM3)",
                            "create index if not exists IX_ES01_NUM4 on ES01_ESTRAZIONI (ES01_NUM4)",
                            "create index if not exists IX_ES01_NUM5 on ES01_ESTRAZIONI (ES01_NUM5)"});
}

std::optional<RecordSet> GetRs_ES01(DbSQLite& db, DrawOrder order)
{
    QString orderLine;
    // For any other order value no "order by" line is added, and rows come in SQLite's own order.
    if (order == DrawOrder::NewestFirst)
        orderLine = QStringLiteral("order by ES01_ANNO desc, ES01_DATA desc, ES01_ORA desc");
    else if (order == DrawOrder::OldestFirst)
        orderLine = QStringLiteral("order by ES01_ANNO asc, ES01_DATA asc, ES01_ORA asc");
    const QString sql = Statement({QStringLiteral("select *"), QStringLiteral("from ES01_ESTRAZIONI"), orderLine});
    return FetchRows(db, sql, QStringLiteral("mDB.GetRs_ES01 - "));
}

qint64 GetRs_ES01_PreviousCounter(DbSQLite& db, qint64 number, qint64 beforeCounter)
{
    // Walking the counters down from the given one (an index) stops at the number's latest
    // appearance instead of reading the whole table.
    const QString n = SqlInteger(number);
    // For example, number 7 with counter 120 gives the highest counter below 120 whose draw holds
    // 7 in any of its five positions.
    const QString sql = Statement({QStringLiteral("select ES01_COUNTER as LAST_COUNTER"),
                                   QStringLiteral("from ES01_ESTRAZIONI"),
                                   QStringLiteral("where ES01_COUNTER < ") + SqlInteger(beforeCounter),
                                   QStringLiteral("and %1 in (ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5)").arg(n),
                                   QStringLiteral("order by ES01_COUNTER desc"),
                                   QStringLiteral("limit 1;")});
    const auto rs = FetchRows(db, sql);
    // -1 when the fetch failed or the counter came back null.
    if (!rs || rs->IsNull(QStringLiteral("LAST_COUNTER")))
        return -1;
    return rs->IntegerValue(QStringLiteral("LAST_COUNTER"));
}

bool Insert_ES01(DbSQLite& db, qint64 anno, const QDate& data, const QString& ora,
                 qint64 num1, qint64 num2, qint64 num3, qint64 num4, qint64 num5,
                 qint64 num1Ext, qint64 num2Ext, qint64 num3Ext, qint64 num4Ext, qint64 num5Ext,
                 qint64 counter)
{
    // The values follow the column list exactly: year, date, time, the five numbers, the five _EXT
    // values, then the counter. The time goes through StoredTime before it is quoted.
    QStringList values{SqlInteger(anno), SqlDateFormat(data), SqlString(StoredTime(ora))};
    values += integers({num1, num2, num3, num4, num5, num1Ext, num2Ext, num3Ext, num4Ext, num5Ext, counter});
    QStringList lines{QStringLiteral("insert into ES01_ESTRAZIONI"),
                      QStringLiteral("(ES01_ANNO, ES01_DATA, ES01_ORA"),
                      QStringLiteral(", ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5"),
                      QStringLiteral(", ES01_NUM1_EXT, ES01_NUM2_EXT, ES01_NUM3_EXT, ES01_NUM4_EXT, ES01_NUM5_EXT"),
                      QStringLiteral(", ES01_COUNTER"),
                      QStringLiteral(") values (")};
    lines += valueLines(values);
    lines.append(QStringLiteral(");"));
    return WriteStatement(db, Statement(lines), QStringLiteral("INSERT INTO ES01_ESTRAZIONI"));
}

bool Insert_ES04(DbSQLite& db, qint64 anno, const QDate& data, const QString& ora,
                 qint64 range01_11, qint64 range12_22, qint64 range23_33, qint64 range34_44, qint64 range45_55,
                 qint64 pari, qint64 dispari, qint64 consecutivi, qint64 somma,
                 qint64 distMin, qint64 distMax, qint64 distMed,
                 qint64 num1RitPos, qint64 num1FreqPos, qint64 num2RitPos, qint64 num2FreqPos,
                 qint64 num3RitPos, qint64 num3FreqPos, qint64 num4RitPos, qint64 num4FreqPos,
                 qint64 num5RitPos, qint64 num5FreqPos)
{
    QStringList values{SqlInteger(anno), SqlDateFormat(data), SqlString(StoredTime(ora))};
    // The order must match the column lines below, from the five range counts to the fifth
    // number's frequency position.
    values += integers({range01_11, range12_22, range23_33, range34_44, range45_55, pari, dispari, consecutivi, somma,
                        distMin, distMax, distMed, num1RitPos, num1FreqPos, num2RitPos, num2FreqPos, num3RitPos,
                        num3FreqPos, num4RitPos, num4FreqPos, num5RitPos, num5FreqPos});
    QStringList lines{QStringLiteral("insert into ES04_STATS"),
                      QStringLiteral("("),
                      QStringLiteral("  ES04_ANNO, ES04_DATA, ES04_ORA"),
                      QStringLiteral(", ES04_01_11, ES04_12_22, ES04_23_33, ES04_34_44, ES04_45_55"),
                      QStringLiteral(", ES04_PARI, ES04_DISPARI, ES04_CONSECUTIVI, ES04_SOMMA"),
                      QStringLiteral(", ES04_DIST_MIN,  ES04_DIST_MAX, ES04_DIST_MED"),
                      QStringLiteral(", ES04_NUM1_RIT_POS, ES04_NUM1_FREQ_POS"),
                      QStringLiteral(", ES04_NUM2_RIT_POS, ES04_NUM2_FREQ_POS"),
                      QStringLiteral(", ES04_NUM3_RIT_POS, ES04_NUM3_FREQ_POS"),
                      QStringLiteral(", ES04_NUM4_RIT_POS, ES04_NUM4_FREQ_POS"),
                      QStringLiteral(", ES04_NUM5_RIT_POS, ES04_NUM5_FREQ_POS"),
                      QStringLiteral(") values (")};
    lines += valueLines(values);
    lines.append(QStringLiteral(");"));
    return WriteStatement(db, Statement(lines), QStringLiteral("INSERT INTO ES04_STATS"));
}

bool Insert_ST01(DbSQLite& db)
{
    // ST01 holds a single row with ST01_ID 1, the row that Update_ST01_SOMME and GetRs_ST01
    // address.
    return WriteStatement(db, Statement({QStringLiteral("insert into ST01_TOTAL_STATS"), QStringLiteral("(ST01_ID) values (1);")}),
                          QStringLiteral("INSERT INTO ST01_TOTAL_STATS"));
}

bool Insert_ST02(DbSQLite& db, qint64 anno)
{
    // Only the year is set; Update_ST02_SOMME fills that year's totals.
    return WriteStatement(db,
                          Statement({QStringLiteral("insert into ST02_YEAR_STATS"),
                                     QStringLiteral("(ST02_ANNO) values ( ") + SqlInteger(anno) + QStringLiteral(" );")}),
                          QStringLiteral("INSERT INTO ST02_YEAR_STATS"));
}

bool Insert_ST03(DbSQLite& db, qint64 number, qint64 count)
{
    // The number goes into the log context, so a failed insert shows which number it was.
    return WriteStatement(db,
                          Statement({QStringLiteral("insert into ST03_NUMBERS"),
                                     QStringLiteral("(ST03_NUMBER, ST03_COUNT) values ( ") + SqlInteger(number)
                                         + QStringLiteral(", ") + SqlInteger(count) + QStringLiteral(" );")}),
                          QStringLiteral("INSERT INTO ST03_NUMBERS -> Num: ") + SqlInteger(number));
}

bool Insert_ST04(DbSQLite& db, qint64 anno, qint64 number, qint64 count)
{
    return WriteStatement(db,
                          Statement({QStringLiteral("insert into ST04_YEAR_NUMBERS"),
                                     QStringLiteral("(ST04_ANNO, ST04_NUMBER, ST04_COUNT"),
                                     QStringLiteral(") values ( "),
                                     QStringLiteral("  ") + SqlInteger(anno),
                                     QStringLiteral(", ") + SqlInteger(number),
                                     QStringLiteral(", ") + SqlInteger(count),
                                     QStringLiteral(" );")}),
                          QStringLiteral("INSERT INTO ST04_YEAR_NUMBERS -> Num: ") + SqlInteger(number));
}

bool Insert_ST05(DbSQLite& db, qint64 number, qint64 ritardo)
{
    return WriteStatement(db,
                          Statement({QStringLiteral("insert into ST05_NUM_RITARDI"),
                                     QStringLiteral("(ST05_NUMBER, ST05_RITARDO)"),
                                     QStringLiteral("values"),
                                     QStringLiteral("(") + SqlInteger(number) + QStringLiteral(", ") + SqlInteger(ritardo) + QStringLiteral(")"),
                                     QStringLiteral(";")}),
                          QStringLiteral("INSERT INTO ST05_NUM_RITARDI -> Num: ") + SqlInteger(number));
}

bool Update_ST01_SOMME(DbSQLite& db)
{
    QStringList lines{QStringLiteral("update ST01_TOTAL_STATS")};
    // No filter, so the totals cover every row of ES04_STATS.
    lines += sommeLines(QStringLiteral("ST01_"), QString());
    lines += {QStringLiteral("where ST01_ID = 1"), QStringLiteral(";")};
    return WriteStatement(db, Statement(lines), QStringLiteral("UPDATE ST01_TOTAL_STATS"));
}

bool Update_ST02_SOMME(DbSQLite& db, qint64 anno)
{
    QStringList lines{QStringLiteral("update ST02_YEAR_STATS")};
    // Only that year's statistics rows feed its totals.
    lines += sommeLines(QStringLiteral("ST02_"), QStringLiteral(" where ES04_ANNO = ") + SqlInteger(anno));
    lines += {QStringLiteral("where ST02_ANNO = ") + SqlInteger(anno), QStringLiteral(";")};
    return WriteStatement(db, Statement(lines), QStringLiteral("UPDATE ST02_YEAR_STATS"));
}

std::optional<RecordSet> GetRs_ST01(DbSQLite& db)
{
    // "limit 1" returns at most one row.
    return FetchRows(db, Statement({selectForEditing(), QStringLiteral("from ST01_TOTAL_STATS"),
                                    QStringLiteral("where ST01_ID = 1"), QStringLiteral("limit 1;")}));
}

std::optional<RecordSet> GetRs_ST02(DbSQLite& db, qint64 anno)
{
    return FetchRows(db, Statement({selectForEditing(), QStringLiteral("from ST02_YEAR_STATS"),
                                    QStringLiteral("where ST02_ANNO = ") + SqlInteger(anno), QStringLiteral("limit 1;")}));
}

std::optional<RecordSet> GetRs_ST03(DbSQLite& db, qint64 number)
{
    return FetchRows(db, Statement({selectForEditing(), QStringLiteral("from ST03_NUMBERS"),
                                    QStringLiteral("where ST03_NUMBER = ") + SqlInteger(number), QStringLiteral("limit 1;")}));
}

std::optional<RecordSet> GetRs_ST04(DbSQLite& db, qint64 anno, qint64 number)
{
    // The year and the number together pick the row.
    return FetchRows(db, Statement({selectForEditing(), QStringLiteral("from ST04_YEAR_NUMBERS"),
                                    QStringLiteral("where ST04_ANNO = ") + SqlInteger(anno),
                                    QStringLiteral("and ST04_NUMBER = ") + SqlInteger(number), QStringLiteral("limit 1;")}));
}

std::optional<RecordSet> GetRs_UP01(DbSQLite& db)
{
    // Only the newest sync row, ordered by year, date and time.
    return FetchRows(db, Statement({selectForEditing(), QStringLiteral("from UP01_SYNC"),
                                    QStringLiteral("order by UP01_LAST_ANNO desc, UP01_LAST_DATA desc, UP01_LAST_ORA desc"),
                                    QStringLiteral("limit 1;")}));
}

}  // namespace mDB
