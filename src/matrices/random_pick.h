#pragma once

#include <QList>
#include <QtGlobal>

// The numbers that "Numeri casuali" picks on the board: `quanti` distinct numbers of
// 1..55 drawn by mFunz::RandomNumber, in the order drawn. A count outside 1..55 (an empty
// or unreadable total, or more numbers than the board holds) picks all 55.
QList<qint64> NumeriCasuali(qint64 quanti);
