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
#include <cmath>

namespace mDB {

namespace {

struct KeyTable {
    QString table;
    QString column;
    int size;  // numbers per key: 1 is compared by value, 2 and 3 as hyphenated text
    QString logPrefix;
};

// The numbers of a key, for ordering keys with equal counts.
std::vector<qint64> keyOrder(const QString& form)
{
    std::vector<qint64> numbers;
    for (const QString& part : form.split(QLatin1Char('-')))
        numbers.push_back(part.toLongLong());
    return numbers;
}

struct KeyGroup {
    QVariant stored;  // as the key table holds it; kept for keys without a code
    QString form;     // the form of a key without a code
    qint64 code = -1;  // -1 for a key that is not made of small plain numbers
    qint64 copies = 0;
    qint64 draws = 0;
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
        if (std::abs(number) < 9e18 && number == std::trunc(number))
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

// Keys made of small plain numbers (every key of the shipped tables) are also found by a
// code of their numbers, without building the draw's key text.
constexpr qint64 kCodeBase = 64;

qint64 codeOf(QByteArrayView form, int size)
{
    qint64 code = 0;
    qint64 number = -1;
    int parts = 0;
    for (const char ch : form) {
        if (ch == '-') {
            if (number < 0)
                return -1;
            code = code * kCodeBase + number;
            number = -1;
            ++parts;
        } else if (ch >= '0' && ch <= '9') {
            if (number == 0)
                return -1;  // a leading zero
            number = (number < 0 ? 0 : number * 10) + (ch - '0');
            if (number >= kCodeBase)
                return -1;
        } else {
            return -1;
        }
    }
    if (number < 0 || parts + 1 != size)
        return -1;
    return code * kCodeBase + number;
}

// The text of a key made of small plain numbers.
QString textOfCode(qint64 code, int size)
{
    QString text;
    for (int i = size - 1; i >= 0; --i) {
        qint64 divisor = 1;
        for (int k = 0; k < i; ++k)
            divisor *= kCodeBase;
        text += QString::number(code / divisor % kCodeBase);
        if (i > 0)
            text += QLatin1Char('-');
    }
    return text;
}

// The form a key is matched by: its text, or for one number the text of its value.
QString formOf(const KeyGroup& group, int size) { return group.code >= 0 ? textOfCode(group.code, size) : group.form; }

// Keys with equal counts come by their numbers.
bool keyBefore(const KeyGroup& a, const KeyGroup& b, int size)
{
    if (a.code >= 0 && b.code >= 0)
        return a.code < b.code;
    const QString formA = formOf(a, size);
    const QString formB = formOf(b, size);
    const auto numbersA = keyOrder(formA);
    const auto numbersB = keyOrder(formB);
    return numbersA != numbersB ? numbersA < numbersB : formA < formB;
}

std::optional<RecordSet> countKeys(DbSQLite& db, const KeyTable& keys)
{
    auto keyRows = db.Prepare(QStringLiteral("select ") + keys.column + QStringLiteral(" from ") + keys.table);
    if (!keyRows) {
        LogStatsError(db, keys.logPrefix);
        return std::nullopt;
    }
    // Keys are found by their code; keys of other forms, and draws holding other values,
    // by their text (the map of texts is made only when such a draw comes).
    std::vector<KeyGroup> groups;
    QHash<QString, int> otherForms;
    QHash<QString, int> groupOf;
    std::vector<int> groupOfCode(static_cast<size_t>(keys.size == 1 ? kCodeBase : keys.size == 2 ? kCodeBase * kCodeBase
                                                                                              : kCodeBase * kCodeBase * kCodeBase),
                                 -1);
    while (keyRows->Next()) {
        // A hyphenated key is found by the text it stores; a one-number key by its value.
        const QMetaType::Type type = keyRows->ValueType(0);
        qint64 code = -1;
        if (keys.size > 1 && type == QMetaType::QString)
            code = codeOf(keyRows->Utf8(0), keys.size);
        QVariant stored;
        QString form;
        if (code < 0) {
            stored = keyRows->Value(0);
            if (keys.size == 1)
                form = numericForm(stored);
            else if (type == QMetaType::QString)
                form = stored.toString();
            if (form.isNull())
                continue;  // a NULL, a blob or a number never equals a hyphenated key
            code = codeOf(form.toLatin1(), keys.size);
        }
        int group = code >= 0 ? groupOfCode[static_cast<size_t>(code)] : otherForms.value(form, -1);
        if (group < 0) {
            group = static_cast<int>(groups.size());
            groups.push_back({stored, form, code, 0, 0});
            if (code >= 0)
                groupOfCode[static_cast<size_t>(code)] = group;
            else
                otherForms.insert(form, group);
        }
        ++groups[static_cast<size_t>(group)].copies;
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
    std::array<qint64, 5> small{};  // the value when it is a plain number below kCodeBase, else -1
    std::vector<int> matched;
    QString key;
    while (draws->Next()) {
        for (size_t i = 0; i < 5; ++i) {
            const int column = static_cast<int>(i);
            const qint64 number = draws->ValueType(column) == QMetaType::LongLong ? draws->Integer(column) : -1;
            small[i] = number >= 0 && number < kCodeBase ? number : -1;
        }
        matched.clear();
        for (const auto& columns : combinations) {
            int group = -1;
            qint64 code = 0;
            for (int c = 0; c < keys.size && code >= 0; ++c) {
                const qint64 number = small[static_cast<size_t>(columns[static_cast<size_t>(c)])];
                code = number < 0 ? -1 : code * kCodeBase + number;
            }
            if (code >= 0) {
                group = groupOfCode[static_cast<size_t>(code)];
            } else {
                // The key text that SQL's || builds from these values; NULL builds none.
                key.clear();
                bool complete = true;
                for (int c = 0; c < keys.size && complete; ++c) {
                    const int column = columns[static_cast<size_t>(c)];
                    complete = draws->ValueType(column) != QMetaType::UnknownType;
                    if (c > 0)
                        key += QLatin1Char('-');
                    key += keys.size == 1 ? numericForm(draws->Value(column)) : draws->Text(column);
                }
                if (complete) {
                    if (groupOf.isEmpty()) {
                        for (size_t g = 0; g < groups.size(); ++g)
                            groupOf.insert(formOf(groups[g], keys.size), static_cast<int>(g));
                    }
                    group = groupOf.value(key, -1);
                }
            }
            if (group >= 0 && std::find(matched.begin(), matched.end(), group) == matched.end())
                matched.push_back(group);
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
    std::stable_sort(found.begin(), found.end(), [&keys](const KeyGroup* a, const KeyGroup* b) {
        const qint64 countA = a->draws * a->copies;
        const qint64 countB = b->draws * b->copies;
        if (countA != countB)
            return countA > countB;
        return keyBefore(*a, *b, keys.size);
    });
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(found.size());
    for (const KeyGroup* group : found)
        rows.push_back({group->stored.isValid() ? group->stored : QVariant(textOfCode(group->code, keys.size)),
                        QVariant(group->draws * group->copies)});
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
