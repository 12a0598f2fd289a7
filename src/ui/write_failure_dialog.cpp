/*
 * Shows a plain, non-question dialog whose explanation gets a blank line and then the connection's
 * reason for the failed write.
 */
#include "ui/write_failure_dialog.h"

#include "db/write_failure.h"
#include "ui/m_funz.h"

namespace mFunz {

void ShowDialogScritturaFallita(const QString& title, const QString& message, const QString& explanation,
                                const DbSQLite& db)
{
    ShowDialog(title, message, explanation + QStringLiteral("\n\n") + MotivoScritturaFallita(db), false);
}

}  // namespace mFunz
