// Pair, triple and twin frequencies. Each draw's own keys are built from its number
// columns (lower column first, joined by "-") and looked up among the keys of the key
// table, so the work grows with draws plus keys rather than with their product. The
// counts are those of matching every draw against every key: a draw adds at most 1 to a
// key, a key standing twice in its table counts twice, and the draw's numbers become text
// exactly as SQLite's || writes them.
#include "db/db_sqlite.h"
#include "db/stats_queries.h"
#include "db/stats_query_run.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace mDB {

namespace {

struct KeyTable {
    QString table;
    QString column;
    int size;  // numbers per key: 1 is compared by value, 2 and 3 as hyphenated text
    QString logPrefix;
};

struct KeyGroup {
    QVariant stored;
    qint64 copies = 0;
    qint64 draws = 0;
    std::vector<qint64> order;
};

// A value compared by number, as the number columns compare with a one-number key.
// Texts that do not read as a number keep their own form and match only the same text.
QString numericForm(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (number == static_cast<double>(static_cast<qint64>(number)))
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    case QMetaType::QString: {
        bool ok = false;
        const QString text = value.toString().trimmed();
        const qint64 integer = text.toLongLong(&ok);
        if (ok)
            return QString::number(integer);
        const double number = text.toDouble(&ok);
        if (ok)
            return numericForm(QVariant(number));
        return QStringLiteral("\x01") + value.toString();
    }
    default:
        return {};
    }
}

// The numbers of a key, for ordering keys with equal counts.
std::vector<qint64> keyOrder(const QVariant& stored)
{
    std::vector<qint64> numbers;
    for (const QString& part : stored.toString().split(QLatin1Char('-')))
        numbers.push_back(part.toLongLong());
    return numbers;
}

// Column combinations of a draw, in the order the keys are written: lower column first.
std::vector<std::array<int, 3>> columnCombinations(int size)
{
    std::vector<std::array<int, 3>> combinations;
    for (int a = 0; a < 5; ++a) {
        if (size == 1) {
            combinations.push_back({a, -1, -1});
            continue;
        }
        for (int b = a + 1; b < 5; ++b) {
            if (size == 2) {
                combinations.push_back({a, b, -1});
                continue;
            }
            for (int c = b + 1; c < 5; ++c)
                combinations.push_back({a, b, c});
        }
    }
    return combinations;
}

std::optional<RecordSet> countKeys(DbSQLite& db, const KeyTable& keys)
{
    auto keyRows = db.Prepare(QStringLiteral("select ") + keys.column + QStringLiteral(" from ") + keys.table);
    if (!keyRows) {
        LogStatsError(db, keys.logPrefix);
        return std::nullopt;
    }
    std::vector<KeyGroup> groups;
    QHash<QString, int> groupOf;
    while (keyRows->Next()) {
        const QVariant stored = keyRows->Value(0);
        QString form;
        if (keys.size == 1)
            form = numericForm(stored);
        else if (stored.typeId() == QMetaType::QString)
            form = stored.toString();
        if (form.isNull())
            continue;  // a NULL, a blob or a number never equals a hyphenated key
        auto it = groupOf.find(form);
        if (it == groupOf.end()) {
            it = groupOf.insert(form, static_cast<int>(groups.size()));
            groups.push_back({stored, 0, 0, keyOrder(stored)});
        }
        ++groups[static_cast<size_t>(*it)].copies;
    }
    if (keyRows->Failed()) {
        db.TakeErrorState();
        LogStatsError(db, keys.logPrefix);
        return std::nullopt;
    }

    auto draws = db.Prepare(QStringLiteral("select ES01_NUM1, ES01_NUM2, ES01_NUM3, ES01_NUM4, ES01_NUM5 from ES01_ESTRAZIONI"));
    if (!draws) {
        LogStatsError(db, keys.logPrefix);
        return std::nullopt;
    }
    const auto combinations = columnCombinations(keys.size);
    std::array<QString, 5> texts;
    std::array<bool, 5> present{};
    std::vector<int> matched;
    QString key;
    while (draws->Next()) {
        for (int i = 0; i < 5; ++i) {
            const QVariant value = draws->Value(i);
            present[static_cast<size_t>(i)] = !value.isNull();
            if (keys.size == 1)
                texts[static_cast<size_t>(i)] = numericForm(value);
            else if (!value.isNull())
                texts[static_cast<size_t>(i)] = draws->Text(i);
        }
        matched.clear();
        for (const auto& columns : combinations) {
            key.clear();
            bool complete = true;
            for (int c = 0; c < keys.size; ++c) {
                const auto column = static_cast<size_t>(columns[static_cast<size_t>(c)]);
                if (!present[column]) {
                    complete = false;
                    break;
                }
                if (c > 0)
                    key += QLatin1Char('-');
                key += texts[column];
            }
            if (!complete)
                continue;
            const auto it = groupOf.constFind(key);
            if (it != groupOf.constEnd() && std::find(matched.begin(), matched.end(), *it) == matched.end())
                matched.push_back(*it);
        }
        for (const int group : matched)
            ++groups[static_cast<size_t>(group)].draws;
    }
    if (draws->Failed()) {
        db.TakeErrorState();
        LogStatsError(db, keys.logPrefix);
        return std::nullopt;
    }

    std::vector<const KeyGroup*> found;
    for (const KeyGroup& group : groups) {
        if (group.draws > 0)
            found.push_back(&group);
    }
    if (found.empty())
        return std::nullopt;
    std::stable_sort(found.begin(), found.end(), [](const KeyGroup* a, const KeyGroup* b) {
        const qint64 countA = a->draws * a->copies;
        const qint64 countB = b->draws * b->copies;
        if (countA != countB)
            return countA > countB;
        return a->order < b->order;
    });
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(found.size());
    for (const KeyGroup* group : found)
        rows.push_back({group->stored, QVariant(group->draws * group->copies)});
    return RecordSet({QStringLiteral("Assieme"), QStringLiteral("TotVolte")}, std::move(rows));
}

}  // namespace

std::optional<RecordSet> GetRs_StatsFreqAmbi(DbSQLite& db)
{
    return countKeys(db, {QStringLiteral("TB02_STATS_DOPPIE"), QStringLiteral("TB02_NUMS"), 2,
                          QStringLiteral("mDB.GetRs_StatsFreqAmbi - ")});
}

std::optional<RecordSet> GetRs_StatsFreqTerni(DbSQLite& db)
{
    return countKeys(db, {QStringLiteral("TB03_STATS_TRIPLE"), QStringLiteral("TB03_NUMS"), 3,
                          QStringLiteral("mDB.GetRs_StatsFreqTerni - ")});
}

std::optional<RecordSet> GetRs_StatsFreqGemelli1(DbSQLite& db)
{
    return countKeys(db, {QStringLiteral("TB06_STATS_GEMELLI_1"), QStringLiteral("TB06_NUMS"), 1,
                          QStringLiteral("mDB.GetRs_StatsFreqGemelli1 - ")});
}

std::optional<RecordSet> GetRs_StatsFreqGemelli2(DbSQLite& db)
{
    return countKeys(db, {QStringLiteral("TB07_STATS_GEMELLI_2"), QStringLiteral("TB07_NUMS"), 2,
                          QStringLiteral("mDB.GetRs_StatsFreqGemelli2 - ")});
}

std::optional<RecordSet> GetRs_StatsFreqGemelli3(DbSQLite& db)
{
    return countKeys(db, {QStringLiteral("TB08_STATS_GEMELLI_3"), QStringLiteral("TB08_NUMS"), 3,
                          QStringLiteral("mDB.GetRs_StatsFreqGemelli3 - ")});
}

}  // namespace mDB
