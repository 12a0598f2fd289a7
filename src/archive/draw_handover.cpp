/*
 * Copies a selected draw into the check's popups and fields, matching the year and the draw by
 * their exact item text, and presets the builder's sum range from the average sum.
 */
#include "archive/draw_handover.h"

#include "db/record_set.h"
#include "ui/m_funz.h"

namespace {

// A value of the draw's record as plain text: whole numbers without leading zeros.
QString ValueText(const QVariantMap& draw, const QString& key)
{
    const QVariant value = draw.value(key);
    if (value.isNull())
        return QString();
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Whole numbers lose leading zeros, e.g. a stored "07" becomes "7"; other values keep their
    // text.
    return ok ? QString::number(number) : value.toString();
}

QString DrawItemText(const QVariantMap& draw)
{
    const std::optional<QDate> date = ParseStoredDate(draw.value(QStringLiteral("ES01_DATA")).toString());
    // An unreadable date leaves only " - " and the time, which can match no draw item.
    const QString dateText = date ? mFunz::LongEuropeanDate(*date, QStringLiteral("/")) : QString();
    return dateText + QStringLiteral(" - ") + draw.value(QStringLiteral("ES01_ORA")).toString().trimmed();
}

template <typename Count, typename Text, typename Select>
void SelectItem(const QString& wanted, Count count, Text text, Select select)
{
    // The first item with exactly this text is selected; with no match the popup keeps its
    // selection.
    for (int index = 0; index < count(); ++index) {
        if (text(index) == wanted) {
            select(index);
            return;
        }
    }
}

}  // namespace

void HandDrawToCheck(const QVariantMap& draw, CheckDrawTarget& target)
{
    // The year goes first because selecting it fills the draw popup that the second search reads.
    SelectItem(
        ValueText(draw, QStringLiteral("ES01_ANNO")), [&] { return target.AnnoCount(); },
        [&](int index) { return target.AnnoText(index); }, [&](int index) { target.SelectAnno(index); });
    SelectItem(
        DrawItemText(draw), [&] { return target.ConcorsoCount(); },
        [&](int index) { return target.ConcorsoText(index); }, [&](int index) { target.SelectConcorso(index); });
    for (int position = 1; position <= 5; ++position)
        target.SetNumero(position, ValueText(draw, QStringLiteral("ES01_NUM%1").arg(position)));
    for (int position = 1; position <= 5; ++position)
        target.SetExtra(position, ValueText(draw, QStringLiteral("ES01_NUM%1_EXT").arg(position)));
}

void PresetBuilderSums(qint64 sommaMedia, BuilderSumTarget& target)
{
    if (target.SommeAttive())
        return;
    // An average of 140, for instance, gives 90 and 190.
    target.SetSommaMin(QString::number(sommaMedia - 50));
    target.SetSommaMax(QString::number(sommaMedia + 50));
}
