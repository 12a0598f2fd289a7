#pragma once

#include <QString>

class DbSQLite;

namespace mFunz {

// Tells the user that a write failed: a plain message whose explanation ends with why, as
// the connection says it (a full disk said as such). Call it right after the failed write,
// before the connection runs anything else.
void ShowDialogScritturaFallita(const QString& title, const QString& message, const QString& explanation,
                                const DbSQLite& db);

}  // namespace mFunz
