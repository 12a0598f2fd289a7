#pragma once

#include <QString>
#include <chrono>
#include <thread>

// A lock on a database file held by another connection, as another program holds it while it
// works: a thread of its own takes it before the constructor returns and gives it back after
// `hold`. The destructor waits for the thread.
class LockHeldElsewhere {
public:
    enum class Kind {
        Read,   // a read transaction: the log's frames it may read cannot be moved or emptied
        Write,  // the write lock
    };

    LockHeldElsewhere(const QString& databaseFile, Kind kind, std::chrono::milliseconds hold);
    ~LockHeldElsewhere();
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

    // True when the lock was taken; the test fails otherwise.
    bool Taken() const { return m_taken; }

private:
    std::thread m_thread;
    bool m_taken = false;
};
