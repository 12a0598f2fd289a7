/*
 * Feeds the blocks of a cut draw-archive page to the archive, one draw per call. SetBlocks orders
 * the blocks and sets the counter at the oldest. Each ImportNext re-reads the synchronisation
 * point and walks the counter down past the blocks it refuses or passes over. It then hands the
 * first new draw to DrawStore::StoreDraw, with the counter one past the synchronisation point's.
 * ImportAll repeats ImportNext with no deadline until it finishes or fails.
 */
#include "sync/draw_import.h"

#include "common/debug_log.h"
#include "sync/draw_store.h"

#include <algorithm>
#include <vector>

void DrawImport::SetBlocks(const QStringList& estrazioni)
{
    // The page should list the newest draw first; whatever its order, the blocks are put in
    // that order by their date and time, so that the import meets them oldest first. Blocks
    // whose date and time cannot be read go last: they are met, and refused, first.
    struct DatedBlock {
        QDateTime when;
        QString block;
    };
    std::vector<DatedBlock> blocks;
    // Index 0 is the page head and is kept apart, so the blocks are read from index 1.
    for (qsizetype i = 1; i < estrazioni.size(); ++i) {
        const auto when = DrawBlock::ParseDateTime(estrazioni[i]);
        const QDateTime* dateTime = std::get_if<QDateTime>(&when);
        blocks.push_back({dateTime ? *dateTime : QDateTime(), estrazioni[i]});
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const DatedBlock& a, const DatedBlock& b) {
        if (a.when.isValid() != b.when.isValid())
            return a.when.isValid();
        // Among readable blocks the newer comes first; stable_sort keeps page order between blocks
        // of the same date and time.
        return a.when > b.when;
    });
    m_estrazioni.clear();
    if (!estrazioni.isEmpty())
        m_estrazioni.append(estrazioni.first());
    for (const DatedBlock& dated : blocks)
        m_estrazioni.append(dated.block);
    // The counter points at the last element, the oldest readable block, which comes after any
    // unreadable ones. A head and three blocks give 3; a list with only the head, or an empty one,
    // gives 0.
    m_contatore = std::max<qint64>(0, m_estrazioni.size() - 1);
}

DrawImport::Step DrawImport::ImportNext(const QDeadlineTimer& deadline)
{
    Step step;
    const std::optional<SyncPoint> sync = DrawStore::ReadSyncPoint(m_db);
    // With no synchronisation point, every readable draw counts as newer.
    const QDateTime syncLast = sync ? sync->DateTime() : QDateTime();
    const qint64 lastCounter = sync ? sync->counter : 0;

    // A draw cannot lie in the future; a day of margin covers the clocks of other time zones.
    const QDateTime latest = QDateTime::currentDateTime().addDays(1);

    for (qint64 examined = 0; m_contatore > 0; ++examined) {
        // The deadline is checked only after the first block, so a call always examines one block
        // even when its deadline has already expired.
        if (examined > 0 && deadline.hasExpired()) {
            step.kind = Step::Kind::Pending;
            return step;
        }
        const QString& block = m_estrazioni[static_cast<int>(m_contatore)];
        const auto parsedWhen = DrawBlock::ParseDateTime(block);
        if (const auto* refused = std::get_if<BlockError>(&parsedWhen)) {
            step.skipped.append(QStringLiteral("Estrazione scartata: ") + refused->reason);
            --m_contatore;
            continue;
        }
        const QDateTime when = std::get<QDateTime>(parsedWhen);
        if (when > latest) {
            step.skipped.append(QStringLiteral("Estrazione del %1 scartata: data futura").arg(DrawLogText(when)));
            --m_contatore;
            continue;
        }
        if (syncLast.isValid() && when <= syncLast) {
            if (DrawStore::IsStored(m_db, when))
                ++step.passedOver;
            else
                step.skipped.append(QStringLiteral("Estrazione del %1 non importata: precedente all'ultima sincronizzazione")
                                        .arg(DrawLogText(when)));
            --m_contatore;
            continue;
        }
        const auto parsed = DrawBlock::Parse(block);
        if (const auto* refused = std::get_if<BlockError>(&parsed)) {
            step.skipped.append(QStringLiteral("Estrazione del %1 scartata: %2").arg(DrawLogText(when), refused->reason));
            --m_contatore;
            continue;
        }
        step.draw = std::get<ParsedDraw>(parsed);
        // This is taken before the counter moves: with the counter at 3, this draw reports 3
        // blocks left.
        step.blocksLeft = m_contatore;
        QString error;
        // The archive counter passed is one past the synchronisation point's counter as read at
        // the start of this call.
        switch (DrawStore::StoreDraw(m_db, step.draw, lastCounter + 1, m_rankings, &error)) {
        case DrawStore::Result::Stored:
            step.kind = Step::Kind::Stored;
            --m_contatore;
            return step;
        case DrawStore::Result::AlreadyStored:
            step.skipped.append(QStringLiteral("Estrazione del %1 già presente in archivio")
                                    .arg(DrawLogText(step.draw.DateTime())));
            --m_contatore;
            continue;
        case DrawStore::Result::Failed:
            // The counter is not moved here, so the next call tries the same draw again.
            step.kind = Step::Kind::Failed;
            step.error = error;
            return step;
        }
    }
    step.kind = Step::Kind::Finished;
    return step;
}

DrawImport::Totals DrawImport::ImportAll()
{
    Totals totals;
    for (;;) {
        // With the default deadline, which never expires, ImportNext never returns Pending, so the
        // loop ends only on Finished or Failed.
        const Step step = ImportNext();
        // Passed-over draws and refused lines both count as skipped, though only the refused lines
        // are written to the log.
        totals.skipped += step.passedOver + static_cast<int>(step.skipped.size());
        for (const QString& line : step.skipped)
            DebugLog::Write(line);
        if (step.kind == Step::Kind::Stored) {
            ++totals.stored;
            continue;
        }
        if (step.kind == Step::Kind::Failed) {
            totals.failed = true;
            totals.error = step.error;
        }
        return totals;
    }
}

QString DrawLogText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
           when.toString(QStringLiteral("HH:mm"));
}
