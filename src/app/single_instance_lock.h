#pragma once

#include <QLockFile>
#include <QString>

// The lock that lets one copy of the program at a time work on a data folder: a lock file in
// the folder, held while the copy runs. A lock left by a copy that has ended (crashed or
// killed) is taken over; a lock is never taken over for its age alone, since a copy holds it
// for its whole session.
class SingleInstanceLock {
public:
    enum class Result {
        Held,           // this copy holds the lock
        HeldElsewhere,  // a running copy holds it
        Unavailable,    // the folder cannot be made or written: no copy can hold a lock in it
    };

    // The lock of the data folder; nothing is taken yet.
    explicit SingleInstanceLock(const QString& dataFolder);

    // Makes the data folder when it is missing and takes the lock without waiting.
    Result Take();

    // The lock file's name inside the data folder.
    static QString FileName();

private:
    QString m_dataFolder;
    QLockFile m_file;
};
