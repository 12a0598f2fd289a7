/*
 * Stores the algorithms (AL01_ALGORITMI) and their ordered rules (AL02_REGOLE) in the user
 * database through the shared frame runners. Single writes go through frame::Write, and writes
 * that must succeed or fail together go through frame::WriteTogether. Reads return std::nullopt
 * both on error and when no row is found. Rules belong to an algorithm through AL02_ID_AL01 and
 * are ordered by AL02_POS, which is always stored as a whole number. Deleting an algorithm removes
 * its rules first, in the same transaction.
 */
#include "db/user_store.h"

#include "db/user_store_frame.h"

namespace userDB {

namespace {

// Shared by Update_AL02 and Update_AL02_Scambia; its placeholders follow the order that
// valoriUpdateAL02 builds, with the ID last for the where clause.
const QString kUpdateAL02 = QStringLiteral("update AL02_REGOLE\n"
                                           "set AL02_POS = ?\n"
                                           ", AL02_COMANDO = ?\n"
                                           ", AL02_TIPO = ?\n"
                                           ", AL02_DAL = ?\n"
                                           ", AL02_AL = ?\n"
                                           "where AL02_ID = ?;\n");
const QString kTagUpdateAL02 = QStringLiteral("update AL02_REGOLE");

// The position is a separate argument so a swap can write one rule's fields with its neighbour's
// position. It is rounded to a whole number, so 2.6 is stored as 3.
QVariantList valoriUpdateAL02(const AL02_REGOLE& rec, double pos)
{
    return {frame::Decimals(pos, 0), rec.AL02_COMANDO, rec.AL02_TIPO, rec.AL02_DAL, rec.AL02_AL, rec.AL02_ID};
}

// Shared by Delete_AL01, inside its transaction, and by Delete_AL02 for an algorithm, where it
// runs alone.
frame::Step deleteRegoleDi(qint64 idAL01)
{
    return {QStringLiteral("delete from AL02_REGOLE\n"
                           "where AL02_ID_AL01 = ?;\n"),
            {idAL01}, QStringLiteral("DELETE AL02_REGOLE con AL01_ID")};
}

}  // namespace

// A limit of 0 adds no limit line and no bind. Names that are equal fall back to ID order, so the
// list order is stable.
std::optional<RecordSet> GetRs_AL01(qint64 limit)
{
    QVariantList binds;
    const QString sql = QStringLiteral("select *\n"
                                       "from AL01_ALGORITMI\n"
                                       "order by AL01_NOME asc, AL01_ID asc\n")
                        + frame::Limit(limit, binds);
    return frame::Select(sql, binds);
}

// Returns -1 when the table is empty or the query fails.
qint64 GetRs_LastAL01()
{
    return frame::SelectKey(QStringLiteral("select AL01_ID\n"
                                           "from AL01_ALGORITMI\n"
                                           "order by AL01_ID desc\n"
                                           "limit 1;\n"));
}

// A null name is stored as '' and an invalid or absent date as NULL. newKey is read before the
// commit.
bool Insert_AL01(const AL01_ALGORITMI& rec, qint64* newKey)
{
    return frame::Write(QStringLiteral("insert into AL01_ALGORITMI\n"
                                       "(AL01_DATA, AL01_NOME, AL01_DESCR)\n"
                                       "values (?, ?, ?);\n"),
                        {frame::Date(rec.AL01_DATA), frame::Text(rec.AL01_NOME), frame::Text(rec.AL01_DESCR)},
                        QStringLiteral("INSERT INTO AL01_ALGORITMI"), newKey);
}

bool Update_AL01(const AL01_ALGORITMI& rec)
{
    return frame::Write(QStringLiteral("update AL01_ALGORITMI\n"
                                       "set AL01_DATA = ?\n"
                                       ", AL01_NOME = ?\n"
                                       ", AL01_DESCR = ?\n"
                                       "where AL01_ID = ?;\n"),
                        {frame::Date(rec.AL01_DATA), frame::Text(rec.AL01_NOME), frame::Text(rec.AL01_DESCR),
                         rec.AL01_ID},
                        QStringLiteral("update AL01_ALGORITMI"));
}

// The rules are deleted before the algorithm in one transaction, so a failure leaves both in
// place.
bool Delete_AL01(const AL01_ALGORITMI& rec)
{
    return frame::WriteTogether({
        deleteRegoleDi(rec.AL01_ID),
        {QStringLiteral("delete from AL01_ALGORITMI\n"
                        "where AL01_ID = ?;\n"),
         {rec.AL01_ID}, QStringLiteral("DELETE AL01_ALGORITMI")},
    });
}

// Rules with an equal position fall back to ID order.
std::optional<RecordSet> GetRs_AL02(const AL01_ALGORITMI& rec)
{
    return frame::Select(QStringLiteral("select *\n"
                                        "from AL02_REGOLE\n"
                                        "where AL02_ID_AL01 = ?\n"
                                        "order by AL02_POS asc, AL02_ID asc;\n"),
                         {rec.AL01_ID});
}

qint64 GetRs_LastAL02()
{
    return frame::SelectKey(QStringLiteral("select AL02_ID\n"
                                           "from AL02_REGOLE\n"
                                           "order by AL02_ID desc\n"
                                           "limit 1;\n"));
}

// Returns 0 when the algorithm has no rules; otherwise the highest position with its fraction cut
// off.
double GetRs_LastPosAL02(qint64 idAL01)
{
    return frame::SelectLastPos(QStringLiteral("select AL02_POS\n"
                                               "from AL02_REGOLE\n"
                                               "where AL02_ID_AL01 = ?\n"
                                               "order by AL02_POS desc\n"
                                               "limit 1;\n"),
                                idAL01);
}

bool Insert_AL02(const AL02_REGOLE& rec, qint64* newKey)
{
    return frame::Write(QStringLiteral("insert into AL02_REGOLE\n"
                                       "(AL02_ID_AL01, AL02_POS, AL02_COMANDO, AL02_TIPO, AL02_DAL, AL02_AL)\n"
                                       "values (?, ?, ?, ?, ?, ?);\n"),
                        {rec.AL02_ID_AL01, frame::Decimals(rec.AL02_POS, 0), rec.AL02_COMANDO, rec.AL02_TIPO,
                         rec.AL02_DAL, rec.AL02_AL},
                        QStringLiteral("INSERT INTO AL02_REGOLE"), newKey);
}

bool Update_AL02(const AL02_REGOLE& rec)
{
    return frame::Write(kUpdateAL02, valoriUpdateAL02(rec, rec.AL02_POS), kTagUpdateAL02);
}

// Both rows are updated in one transaction, each with its own fields and the other's position. If
// regola is at 3 and vicina at 4, regola ends at 4 and vicina at 3. If either update fails,
// neither is kept.
bool Update_AL02_Scambia(const AL02_REGOLE& regola, const AL02_REGOLE& vicina)
{
    return frame::WriteTogether({
        {kUpdateAL02, valoriUpdateAL02(regola, vicina.AL02_POS), kTagUpdateAL02},
        {kUpdateAL02, valoriUpdateAL02(vicina, regola.AL02_POS), kTagUpdateAL02},
    });
}

// Removes only the algorithm's rules, as a single committed write. The AL01 row is kept.
bool Delete_AL02(const AL01_ALGORITMI& rec)
{
    const frame::Step step = deleteRegoleDi(rec.AL01_ID);
    return frame::Write(step.sql, step.binds, step.tag);
}

bool Delete_AL02(const AL02_REGOLE& rec)
{
    return frame::Write(QStringLiteral("delete from AL02_REGOLE\n"
                                       "where AL02_ID = ?;\n"),
                        {rec.AL02_ID}, QStringLiteral("DELETE AL02_REGOLE con AL02_ID"));
}

}  // namespace userDB
