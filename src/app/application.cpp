#include "app/application.h"

#include "common/app_version.h"

#include <QWidget>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(App::Title());
    setApplicationVersion(App::VersioneMaxjMin());
    setOrganizationDomain(QStringLiteral("quintaroll.example"));
}

int Application::Run()
{
    QWidget window;
    window.setWindowTitle(App::Title());
    window.resize(1000, 700);
    window.show();
    return exec();
}
