#pragma once

#include <QStringList>

// quintaroll-bench generate --numbers 1,2,...,N --guarantee G --seed S --out FILE
// Runs a generation over the picked numbers (5 to 55 different numbers of 1..55), with
// no condition, the guarantee G (5 integral, 4, 3 or 2) and the shuffle seeded with S,
// and writes the reduced columns to FILE, one per line as "n1;n2;n3;n4;n5". Gives the
// exit status: 0 done, 1 the file could not be written, 2 the arguments were wrong.
int ComandoGenera(const QStringList& argomenti);
