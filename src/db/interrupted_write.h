#pragma once

class DbSQLite;

// A writer stopped in the middle of a transaction (killed, or out of power) leaves a hot rollback
// journal beside a database in rollback-journal mode: "<file>-journal". The first connection that
// can write and reads the file rolls it back, SQLite's own recovery, which brings the file back to
// its last committed state; a read-only connection refuses the file instead.
namespace InterruptedWrite {

// Lets SQLite roll back the write cut short of the connection's file, when a journal lies beside
// it: one connection opened for writing, with the file's journal mode left as it is, reads the
// file and closes again, under the connection's wait for locks held elsewhere. Where the folder,
// the file or the journal cannot be written, nothing is tried and both stay as they are. The
// connection is left closed, in its open mode. True when a journal was found and the file then
// read.
bool RollBack(DbSQLite& db);

}  // namespace InterruptedWrite
