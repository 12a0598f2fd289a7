#include "benchmark.h"

#include "db/user_store.h"
#include "integral_system.h"

#include <QTemporaryDir>

// Saving the integral system of the 55 numbers, header and columns, into a fresh user database.
QUINTAROLL_BENCHMARK(save_columns_s_3478761, "s")
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const std::optional<double> seconds = SalvaSistemaIntegrale(folder.filePath(QStringLiteral("UserData.s3db")));
    userDB::uDB().Close();
    return seconds;
}
