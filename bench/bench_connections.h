#pragma once

class QString;
class QTemporaryDir;

// The program's two long-lived connections, userDB::uDB() and mDB::DB(), held by one
// benchmark. From the object's making to its end both are the benchmark's own: they start
// closed and pointed at no file, the benchmark points them at databases of its own, and at
// the end both are closed and pointed at no file again, as at the program's start. What a
// benchmark measures then never depends on where an earlier one left them. Make the object
// before anything that reads through them, so that it ends after them.
class ConnessioniBenchmark {
public:
    ConnessioniBenchmark();
    ~ConnessioniBenchmark();
    ConnessioniBenchmark(const ConnessioniBenchmark&) = delete;
    ConnessioniBenchmark& operator=(const ConnessioniBenchmark&) = delete;

    // uDB() connected to a new user database in the folder, made from the seed under the seed
    // file's name, as the program connects it at start: write-ahead log and the child indexes.
    bool NuovoUtente(const QTemporaryDir& folder);
    // uDB() connected to the user database already in the folder, as the program connects it.
    bool Utente(const QTemporaryDir& folder);
    // uDB() connected to the user database file, as the program connects it.
    bool Utente(const QString& file);
    // mDB::DB() connected to a new archive in the folder, made from the seed (indexes
    // included) under the seed file's name, as the program connects it at start.
    bool NuovoArchivio(const QTemporaryDir& folder);
};
