#pragma once

#include <QString>

// Leaves a write cut short in a database file, as a writer killed in the middle of a transaction
// leaves it: the file in rollback-journal mode, pages of the transaction already in it, and the
// hot journal "<file>-journal" beside it that holds what they replaced. The statements run in one
// transaction with a page cache so small that their pages reach the file; the file and its
// journal are kept as they were at that moment. False when no page reached the file.
bool LeaveInterruptedWrite(const QString& path, const QString& sql);
