#include "sync/draw_import.h"

#include "sync/draw_store.h"

void DrawImport::SetBlocks(const QStringList& estrazioni)
{
    m_estrazioni = estrazioni;
    m_contatore = std::max<qint64>(0, m_estrazioni.size() - 1);
}

DrawImport::Step DrawImport::ImportNext()
{
    Step step;
    const std::optional<SyncPoint> sync = DrawStore::ReadSyncPoint(m_db);
    const QDateTime syncLast = sync ? sync->DateTime() : QDateTime();
    const qint64 lastCounter = sync ? sync->counter : 0;

    while (m_contatore > 0) {
        const QString& block = m_estrazioni[static_cast<int>(m_contatore)];
        const auto when = DrawBlock::ParseDateTime(block);
        if (const auto* refused = std::get_if<BlockError>(&when)) {
            step.skipped.append(QStringLiteral("Estrazione scartata: ") + refused->reason);
            --m_contatore;
            continue;
        }
        if (syncLast.isValid() && std::get<QDateTime>(when) <= syncLast) {
            ++step.passedOver;
            --m_contatore;
            continue;
        }
        const auto parsed = DrawBlock::Parse(block);
        if (const auto* refused = std::get_if<BlockError>(&parsed)) {
            step.skipped.append(QStringLiteral("Estrazione del %1 scartata: %2")
                                    .arg(DrawLogText(std::get<QDateTime>(when)), refused->reason));
            --m_contatore;
            continue;
        }
        step.draw = std::get<ParsedDraw>(parsed);
        step.blocksLeft = m_contatore;
        QString error;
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
        const Step step = ImportNext();
        totals.skipped += step.passedOver + static_cast<int>(step.skipped.size());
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
