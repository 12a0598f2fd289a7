#pragma once

#include "db/db_sqlite.h"
#include "support/temp_folder.h"

#include <QDate>
#include <QString>
#include <array>
#include <map>

// A draw archive in a temporary folder, made as the seed archive is made. Draws are stored with their statistics row (ranking
// positions included), the number rows, the finished delays, the totals and the
// synchronisation point, as the draw import leaves them.
class StatsArchive {
public:
    StatsArchive();

    DbSQLite& db() { return m_db; }
    QString path() const { return m_db.DatabaseFile(); }

    // Stores one draw, newer than every stored one; the numbers in any order.
    void AddDraw(const QDate& date, const QString& time, std::array<int, 5> numbers,
                 std::array<int, 5> extras = {1, 2, 3, 4, 5});
    // Stores count pseudo-random draws, one or two a day from the day after the newest draw.
    void AddRandomDraws(int count, quint32 seed);

    qint64 lastCounter() const { return m_counter; }
    // Runs one statement that must succeed (for cases the draw import never writes).
    void exec(const QString& sql);

private:
    struct NumberState {
        qint64 count = 0;
        QString lastDate;
        QString lastTime;
        qint64 lastCounter = 0;
    };
    qint64 delayRank(int number) const;
    qint64 frequencyRank(int number) const;

    TempFolder m_folder;
    DbSQLite m_db;
    qint64 m_counter = 0;
    QDate m_lastDate;
    std::map<int, NumberState> m_numbers;
};
