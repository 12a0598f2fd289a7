/*
 * Reads and writes the printer calibration, a single IM01_IMP_STAMPANTE row. The table kValori
 * pairs each column name with its member and decimal count. That one table drives the column list
 * of both SQL statements, the bind values and the reading of a row, so its order is the column
 * order everywhere. Update_IM01 first tries an update, then inserts the row if none matched, both
 * in one transaction, and reports which of the two happened.
 */
#include "db/user_store.h"

#include "common/debug_log.h"
#include "db/transaction.h"
#include "db/user_store_frame.h"

#include <QStringList>
#include <cmath>
#include <sqlite3.h>

namespace userDB {

namespace {

// One calibration value: its column, its field and the decimals the calibration keeps.
struct ValoreIM01 {
    const char* column;
    double IM01_IMP_STAMPANTE::*field;
    int decimals;
};

// Adding or reordering an entry changes the update, the insert, the binds and GetClass_IM01
// together. The decimal count sets how each value is rounded when written.
const ValoreIM01 kValori[] = {
    {"IM01_ZOOMX", &IM01_IMP_STAMPANTE::IM01_ZOOMX, 4},
    {"IM01_ZOOMY", &IM01_IMP_STAMPANTE::IM01_ZOOMY, 4},
    {"IM01_SCHED_LARGHEZZA", &IM01_IMP_STAMPANTE::IM01_SCHED_LARGHEZZA, 2},
    {"IM01_SCHED_ALTEZZA", &IM01_IMP_STAMPANTE::IM01_SCHED_ALTEZZA, 2},
    {"IM01_OFFSET_LEFT", &IM01_IMP_STAMPANTE::IM01_OFFSET_LEFT, 2},
    {"IM01_OFFSET_TOP", &IM01_IMP_STAMPANTE::IM01_OFFSET_TOP, 2},
    {"IM01_COL_LARGHEZZA", &IM01_IMP_STAMPANTE::IM01_COL_LARGHEZZA, 1},
    {"IM01_COL_ALTEZZA", &IM01_IMP_STAMPANTE::IM01_COL_ALTEZZA, 1},
    {"IM01_COL_INI_X", &IM01_IMP_STAMPANTE::IM01_COL_INI_X, 1},
    {"IM01_COL_INI_Y", &IM01_IMP_STAMPANTE::IM01_COL_INI_Y, 1},
    {"IM01_COL_DIST_Y", &IM01_IMP_STAMPANTE::IM01_COL_DIST_Y, 1},
    {"IM01_MARC_LARGHEZZA", &IM01_IMP_STAMPANTE::IM01_MARC_LARGHEZZA, 2},
    {"IM01_MARC_ALTEZZA", &IM01_IMP_STAMPANTE::IM01_MARC_ALTEZZA, 2},
    {"IM01_MARC_INI_X", &IM01_IMP_STAMPANTE::IM01_MARC_INI_X, 2},
    {"IM01_MARC_INI_Y", &IM01_IMP_STAMPANTE::IM01_MARC_INI_Y, 2},
    {"IM01_MARC_DIST_X", &IM01_IMP_STAMPANTE::IM01_MARC_DIST_X, 2},
    {"IM01_MARC_DIST_Y", &IM01_IMP_STAMPANTE::IM01_MARC_DIST_Y, 2},
    {"IM01_EXTRA_X", &IM01_IMP_STAMPANTE::IM01_EXTRA_X, 2},
    {"IM01_EXTRA_Y", &IM01_IMP_STAMPANTE::IM01_EXTRA_Y, 2},
};

QStringList colonne()
{
    QStringList names;
    for (const ValoreIM01& valore : kValori)
        names.append(QString::fromLatin1(valore.column));
    return names;
}

// Each value is rounded to its own decimals: a zoom of 1.23456 with 4 becomes 1.2346.
QVariantList valori(const IM01_IMP_STAMPANTE& rec)
{
    QVariantList values;
    for (const ValoreIM01& valore : kValori)
        values.append(frame::Decimals(rec.*valore.field, valore.decimals));
    return values;
}

QString updateIM01()
{
    // The join writes " = ?" after every name but the last, so one more " = ?" is appended.
    // IM01_ID is bound last, after the values.
    return QStringLiteral("update IM01_IMP_STAMPANTE\nset ") + colonne().join(QStringLiteral(" = ?\n, "))
           + QStringLiteral(" = ?\nwhere IM01_ID = ?;\n");
}

QString insertIM01()
{
    QStringList marks;
    // The loop runs once more than there are values, giving the extra mark for IM01_ID: 19 values
    // produce 20 marks.
    for (size_t i = 0; i <= std::size(kValori); ++i)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("insert into IM01_IMP_STAMPANTE\n(IM01_ID, ") + colonne().join(QStringLiteral(", "))
           + QStringLiteral(")\nvalues (") + marks.join(QStringLiteral(", ")) + QStringLiteral(");\n");
}

}  // namespace

std::optional<IM01_IMP_STAMPANTE> GetClass_IM01()
{
    // Only the row with ID 1 is read. Its absence or a failed query gives std::nullopt.
    const std::optional<RecordSet> rs = frame::Select(QStringLiteral("select *\n"
                                                                     "from IM01_IMP_STAMPANTE\n"
                                                                     "where IM01_ID = 1\n"
                                                                     "limit 1;\n"));
    if (!rs)
        return std::nullopt;
    IM01_IMP_STAMPANTE rec;
    rec.IM01_ID = rs->IntegerValue(QStringLiteral("IM01_ID"));
    for (const ValoreIM01& valore : kValori)
        rec.*valore.field = rs->DoubleValue(QString::fromLatin1(valore.column));
    return rec;
}

Update_IM01_Result Update_IM01(const IM01_IMP_STAMPANTE& rec)
{
    // Every value is checked before the database is touched. A NaN or infinite value fails the
    // call and logs the first bad column.
    for (const ValoreIM01& valore : kValori) {
        if (!std::isfinite(rec.*valore.field)) {
            DebugLog::Write(QStringLiteral("userDB.Update_IM01 - valore non valido in ") + QLatin1String(valore.column));
            return Update_IM01_Result::Failed;
        }
    }
    DbSQLite& db = uDB();
    Transaction transaction(db);
    QVariantList binds = valori(rec);
    binds.append(rec.IM01_ID);
    if (!transaction.IsActive() || !db.SQLExecute(updateIM01(), binds)) {
        frame::LogError();
        return Update_IM01_Result::Failed;
    }
    // No row changed means no calibration row has this ID, so one is inserted instead.
    const bool missing = sqlite3_changes(db.Handle()) == 0;
    if (missing) {
        // The ID was bound last for the update's where clause. The insert lists IM01_ID first, so
        // it is moved to the front.
        binds.prepend(binds.takeLast());
        if (!db.SQLExecute(insertIM01(), binds)) {
            frame::LogError();
            return Update_IM01_Result::Failed;
        }
    }
    // The log line and the result are given only after the commit, so Inserted or Updated always
    // describes a stored row.
    if (!transaction.Commit()) {
        frame::LogError();
        return Update_IM01_Result::Failed;
    }
    if (missing) {
        DebugLog::Write(QStringLiteral("INSERT INTO IM01_IMP_STAMPANTE"));
        return Update_IM01_Result::Inserted;
    }
    DebugLog::Write(QStringLiteral("UPDATE IM01_IMP_STAMPANTE"));
    return Update_IM01_Result::Updated;
}

}  // namespace userDB
