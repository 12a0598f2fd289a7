#pragma once

#include <QApplication>

// The application object: name, version and the window that opens first.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Builds and shows the first window; returns the event loop's exit code.
    int Run();
};
