#pragma once

#include <QApplication>
#include <QCursor>

// Shows the busy cursor for the life of the scope: the window says it is working while the
// UI thread runs a long step (a load, a delete, a save).
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
