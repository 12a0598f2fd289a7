// quintaroll-seedgen --out DIR: writes the seed databases and the program icon that the
// resources folder beside the program holds.
#include "db/seed_databases.h"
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
    parser.process(app);

    QTextStream err(stderr);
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
