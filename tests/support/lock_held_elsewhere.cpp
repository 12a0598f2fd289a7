/*
 * Takes an SQLite lock on a worker thread through a raw connection, reports through a promise
 * whether it got it, holds it for the given time and then commits.
 */
#include "support/lock_held_elsewhere.h"

#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>

LockHeldElsewhere::LockHeldElsewhere(const QString& databaseFile, Kind kind, std::chrono::milliseconds hold)
{
    std::promise<bool> taken;
    std::future<bool> answer = taken.get_future();
    m_thread = std::thread([path = databaseFile.toUtf8(), kind, hold, taken = std::move(taken)]() mutable {
        // A connection as another program opens it: it changes nothing of the file's settings.
        sqlite3* other = nullptr;
        // A deferred begin takes no lock by itself; the count query is what acquires the read
        // lock.
        const char* begin = kind == Kind::Write ? "begin immediate;" : "begin; select count(*) from sqlite_schema;";
        const bool held = sqlite3_open_v2(path.constData(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                          && sqlite3_exec(other, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
        // Reported before sleeping, so the constructor returns while the lock is still held.
        taken.set_value(held);
        if (held) {
            std::this_thread::sleep_for(hold);
            // Lets the commit wait up to five seconds for other connections rather than fail at
            // once.
            sqlite3_busy_timeout(other, 5000);
            sqlite3_exec(other, "commit;", nullptr, nullptr, nullptr);
        }
        // Also frees the handle that a failed open leaves behind.
        sqlite3_close(other);
    });
    m_taken = answer.get();
    EXPECT_TRUE(m_taken) << "the lock elsewhere could not be taken";
}

LockHeldElsewhere::~LockHeldElsewhere() { m_thread.join(); }
