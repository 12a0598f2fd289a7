// quintaroll-seedgen --out DIR: writes the seed databases and the program icon that the
// resources folder beside the program holds. With --archive FILE --import-page PAGE it
// imports the draws of a saved draw-archive page into an archive file instead. It prints
// its result lines and errors; --verbose adds the program's debug log.
#include "common/debug_log.h"
#include "db/seed_databases.h"
#include "import_page.h"
#include "seed_icon.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // The icon is painted without a window: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the seed databases and the icon of Quintaroll."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder to write into."), QStringLiteral("DIR"));
    parser.addOption(out);
    const QCommandLineOption archive(QStringLiteral("archive"), QStringLiteral("Archive file to import into."), QStringLiteral("FILE"));
    const QCommandLineOption importPage(QStringLiteral("import-page"), QStringLiteral("Draw-archive page to import."), QStringLiteral("PAGE"));
    parser.addOption(archive);
    parser.addOption(importPage);
    const QCommandLineOption verbose(QStringLiteral("verbose"), QStringLiteral("Print the debug log as well."));
    parser.addOption(verbose);
    parser.process(app);
    if (parser.isSet(verbose))
        DebugLog::TurnOn();

    QTextStream err(stderr);
    if (parser.isSet(archive) || parser.isSet(importPage)) {
        if (!parser.isSet(archive) || !parser.isSet(importPage)) {
            err << "quintaroll-seedgen: --archive FILE and --import-page PAGE go together\n";
            return 2;
        }
        QTextStream out(stdout);
        return ImportPageIntoArchive(parser.value(archive), parser.value(importPage), out, err);
    }
    if (!parser.isSet(out)) {
        err << "quintaroll-seedgen: --out DIR is required\n";
        return 2;
    }
    const QString folder = parser.value(out);
    QString error;
    if (!SeedDatabases::WriteSeedFiles(folder, &error)) {
        err << "quintaroll-seedgen: " << error << "\n";
        return 1;
    }
    const QString iconPath = QDir(folder).filePath(QStringLiteral("QRL_128.png"));
    if (!DrawSeedIcon().save(iconPath, "PNG")) {
        err << "quintaroll-seedgen: cannot write " << iconPath << "\n";
        return 1;
    }
    return 0;
}
