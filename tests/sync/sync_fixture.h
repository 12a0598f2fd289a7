#pragma once

#include "db/db_sqlite.h"
#include "db/seed_databases.h"
#include "support/temp_folder.h"
#include "sync/draw_block.h"
#include "sync/draw_rankings.h"

#include <gtest/gtest.h>
#include <numeric>
#include <ostream>
#include <random>
#include <vector>

// Readable failures of text comparisons.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A new draw archive in a temporary folder, made as the seed archive is made.
struct SyncArchive {
    TempFolder folder;
    DbSQLite db;

    SyncArchive()
    {
        db.SetDatabaseFile(folder.file(QStringLiteral("Quintaroll.s3db")));
        EXPECT_TRUE(db.CreateDatabaseFile());
        EXPECT_TRUE(SeedDatabases::CreateArchive(db));
        // The tests never lose power: spare them the disk flushes.
        EXPECT_TRUE(db.SQLExecute(QStringLiteral("pragma synchronous = off")));
    }

    qint64 scalar(const QString& sql)
    {
        auto rs = db.SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->At(0, 0).toLongLong() : -1;
    }

    QString text(const QString& sql)
    {
        auto rs = db.SQLSelect(sql);
        return rs && rs->RecordCount() > 0 ? rs->At(0, 0).toString() : QStringLiteral("<none>");
    }

    // Every row of a query, its columns joined by "|", rows by "\n": for comparing archives.
    QString dump(const QString& sql)
    {
        QStringList rows;
        if (auto rs = db.SQLSelect(sql)) {
            for (int r = 0; r < rs->RecordCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < rs->ColumnCount(); ++c)
                    cells.append(rs->At(r, c).toString());
                rows.append(cells.join(QLatin1Char('|')));
            }
        }
        return rows.join(QLatin1Char('\n'));
    }
};

inline ParsedDraw MakeDraw(const QDate& date, int hour, int minute, std::array<qint64, 5> numbers,
                           std::array<qint64, 5> extras = {1, 2, 3, 4, 5})
{
    ParsedDraw draw;
    draw.date = date;
    draw.hour = hour;
    draw.minute = minute;
    std::sort(numbers.begin(), numbers.end());
    std::sort(extras.begin(), extras.end());
    draw.numbers = numbers;
    draw.extras = extras;
    return draw;
}

// A draw of the given day and time whose numbers and extras the generator picks.
inline ParsedDraw RandomDraw(std::mt19937& random, const QDate& day, int hour, int minute)
{
    std::vector<qint64> pool(55);
    std::iota(pool.begin(), pool.end(), 1);
    std::shuffle(pool.begin(), pool.end(), random);
    const std::array<qint64, 5> numbers{pool[0], pool[1], pool[2], pool[3], pool[4]};
    std::shuffle(pool.begin(), pool.end(), random);
    const std::array<qint64, 5> extras{pool[0], pool[1], pool[2], pool[3], pool[4]};
    return MakeDraw(day, hour, minute, numbers, extras);
}

// Draws at 9:05 and 20:30 of consecutive days from the given day, oldest first, with
// numbers from a fixed seed.
inline std::vector<ParsedDraw> RandomDraws(int count, const QDate& from = QDate(2023, 12, 30), unsigned seed = 7)
{
    std::mt19937 random(seed);
    std::vector<ParsedDraw> draws;
    for (int i = 0; i < count; ++i) {
        const bool evening = i % 2 == 1;
        draws.push_back(RandomDraw(random, from.addDays(i / 2), evening ? 20 : 9, evening ? 30 : 5));
    }
    return draws;
}

inline std::vector<ParsedDraw> NewestFirst(std::vector<ParsedDraw> draws)
{
    std::reverse(draws.begin(), draws.end());
    return draws;
}

// Ranking places fixed by the test.
struct FixedRankings : DrawRankings {
    std::array<qint64, 10> places{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::array<qint64, 10> Positions(const std::array<qint64, 5>&) override { return places; }
};
