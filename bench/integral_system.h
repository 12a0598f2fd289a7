#pragma once

#include <QtGlobal>
#include <optional>

// The integral system of the 55 numbers (3,478,761 columns, every five out of 55) saved as
// the builder saves a system into the user database userDB::uDB() is connected to. Gives the
// seconds the write took, or none when it failed; key receives the system's key.
inline constexpr qint64 kColonneIntegrale55 = 3478761;
std::optional<double> SalvaSistemaIntegrale(qint64* key = nullptr);
