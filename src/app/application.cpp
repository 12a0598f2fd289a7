#include "app/application.h"

#include "app/single_instance.h"
#include "app/w_main.h"
#include "common/app_version.h"
#include "common/program_locale.h"
#include "ui/control_style.h"
#include "ui/qt_message_dialogs.h"

#include <QScreen>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(App::Title());
    setApplicationVersion(App::VersioneMaxjMin());
    setOrganizationDomain(QStringLiteral("quintaroll.example"));
    // Before any window exists: every control and dialog formats and speaks as the program does.
    ProgramLocale::Install();
    ProgramLocale::LoadQtTranslations(*this);
}

int Application::Run()
{
    InstallMessageDialogs();
    ControlStyle::RegisterOpenSans();
    // Before anything in the data folder is written or opened: one copy of the program works
    // on it at a time, and a later start brings that copy to the front instead.
    SingleInstance instance(m_start.pathAppData());
    if (!instance.Claim())
        return 0;
    m_start.CreaCartelleProgramma();

    wMain window(m_start);
    instance.ShowOnRequest(window);
    window.Open();
    window.PlaceOn(primaryScreen()->availableGeometry());
    window.show();
    return exec();
}
