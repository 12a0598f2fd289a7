#pragma once

// Makes SQLite's database files fail as a disk can, for tests of what the program says where
// the machine cannot be brought to fail for real (a full or unreadable disk needs a filesystem
// of its own). While an object lives, it is SQLite's default file system: every file opened
// through it fails in the chosen way and the system's error number says why. Close the
// connections opened under it before it goes.
class FailingFiles {
public:
    enum class Failure {
        DiskFull,    // no file may grow, nor the write-ahead log's index: ENOSPC
        ReadError,   // no file can be read: EIO, answered as SQLite's own file layer answers it
        CannotOpen,  // the database file cannot be opened: EACCES
    };

    // With a read error from a page after the first, only the database files fail, and only
    // their pages from that one on: the file opens and its header reads.
    explicit FailingFiles(Failure failure, int firstFailingPage = 1);
    ~FailingFiles();
    FailingFiles(const FailingFiles&) = delete;
    FailingFiles& operator=(const FailingFiles&) = delete;
};
