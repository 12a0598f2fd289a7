#pragma once

#include "sync/draw_block.h"

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

class DbSQLite;
class DrawRankings;

// The import of a cut draw-archive page, one draw at a time, oldest first: the blocks are
// ordered newest first by their date and time and taken from the last index down to 1
// (element 0 is the page head). Draws not newer than the synchronisation point are passed
// over, with a line for each one the archive lacks; blocks that fail their checks, and
// draws dated more than a day after the machine's clock, are skipped with a line saying why.
class DrawImport {
public:
    struct Step {
        // Pending: the time given ran out while blocks were being passed over; no draw was
        // stored and the next call goes on from there.
        enum class Kind { Stored, Pending, Finished, Failed };
        Kind kind = Kind::Finished;
        ParsedDraw draw;            // Stored and Failed: the draw
        qint64 blocksLeft = 0;      // Stored and Failed: blocks left, this draw's one included
        int passedOver = 0;         // stored draws not newer than the synchronisation point
        QStringList skipped;        // one line per refused, missed or already stored block
        QString error;              // Failed: why the draw was not stored
    };

    struct Totals {
        int stored = 0;
        int skipped = 0;            // passed over, refused and already stored blocks
        bool failed = false;
        QString error;
    };

    DrawImport(DbSQLite& db, DrawRankings& rankings) : m_db(db), m_rankings(rankings) {}

    void SetBlocks(const QStringList& estrazioni);
    const QStringList& Estrazioni() const { return m_estrazioni; }
    // Index of the next block to examine; 0 when no block is left.
    qint64 EstrazioniContatore() const { return m_contatore; }

    // Stores the next new draw, if any. A failed draw stays at the head of the queue. Blocks
    // are passed over until the deadline expires (at least one block is examined per call).
    Step ImportNext(const QDeadlineTimer& deadline = QDeadlineTimer(QDeadlineTimer::Forever));
    // Imports every block left (the tool and the benchmarks); the skipped lines go to the debug log.
    Totals ImportAll();

private:
    DbSQLite& m_db;
    DrawRankings& m_rankings;
    QStringList m_estrazioni;
    qint64 m_contatore = 0;
};

// The date and time of a draw as the log shows them: "DD/MM/YYYY - HH:MM".
QString DrawLogText(const QDateTime& when);
