#pragma once

#include "app/startup.h"

#include <QApplication>

// The application object, one for the run: the program's identity, its language (the
// locale it formats with and Qt's Italian texts), the start-up object and the order in
// which the program starts.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // The start-up object: the program's folders.
    const STARTUP& cStart() const { return m_start; }

    // Seeds the data folder, builds and opens the main window and runs the event loop;
    // returns its exit code.
    int Run();

private:
    STARTUP m_start;
};
