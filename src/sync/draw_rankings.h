#pragma once

#include <QtGlobal>
#include <array>

class DbSQLite;

// The places of a draw's five numbers in the delay and frequency rankings, as they stand
// before the draw is counted: for N1..N5 in turn, the delay place then the frequency place
// (1 = absent longest / drawn most; 0 when the ranking holds no row for the number).
class DrawRankings {
public:
    virtual ~DrawRankings() = default;
    virtual std::array<qint64, 10> Positions(const std::array<qint64, 5>& numbers) = 0;
};

// The rankings of the archive's per-number rows, read once per draw.
class ArchiveRankings : public DrawRankings {
public:
    explicit ArchiveRankings(DbSQLite& db) : m_db(db) {}
    std::array<qint64, 10> Positions(const std::array<qint64, 5>& numbers) override;

private:
    DbSQLite& m_db;
};
