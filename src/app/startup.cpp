/*
 * Builds the program's folder paths from an executable folder and a per-user data folder, and
 * seeds the data folder's IniFiles subfolder from the installed seed folder. CreaCartelleProgramma
 * walks kSeedFiles in order: entries marked for replacement are deleted and copied again, the rest
 * are copied only when missing. Each path getter ends in '/', so file names are appended directly.
 */
#include "app/startup.h"

#include "common/debug_log.h"
#include "common/message_dialogs.h"
#include "db/db_sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace {

// Adds a trailing '/' only when missing: "/home/u" becomes "/home/u/" and "/home/u/" is kept, so
// joining a name never doubles or drops the separator.
QString withSeparator(const QString& path)
{
    const QString qtPath = QDir::fromNativeSeparators(path);
    return qtPath.endsWith(QLatin1Char('/')) ? qtPath : qtPath + QLatin1Char('/');
}

struct SeedFile {
    const char* name;
    bool replacedAtEveryStart;
};

// In the order in which they are handled.
constexpr SeedFile kSeedFiles[] = {
    {"Quintaroll.s3db", false},
    {"Quintaroll_ini.s3db", true},
    {"UserData.s3db", false},
    {"QRL_128.png", true},
};

// Goes through UTF-16 so that names outside ASCII are kept when handed to std::filesystem.
std::filesystem::path fileSystemPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// A copy keeps the source's permissions: an installed, read-only seed file must still
// give the user a database that can be written. A file copied once is written whole to the
// disk before it takes its name; a file copied at every start is copied without waiting for
// the disk, since the next start copies it again.
bool copySeedFile(const QString& source, const QString& destination, bool replacedAtEveryStart)
{
    if (replacedAtEveryStart) {
        std::error_code error;
        // With default options copy_file fails when the destination exists; on any failure a
        // partial destination is removed, so the next start finds it missing and copies again.
        if (!std::filesystem::copy_file(fileSystemPath(source), fileSystemPath(destination), error)) {
            QFile::remove(destination);
            return false;
        }
    } else if (!QFile::copy(source, destination)) {
        return false;
    }
    QFile copied(destination);
    copied.setPermissions(copied.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

}  // namespace

STARTUP::STARTUP()
    : STARTUP(QCoreApplication::applicationDirPath(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
{
}

STARTUP::STARTUP(const QString& contentsFolder, const QString& userDataFolder)
    : m_contentsFolder(contentsFolder), m_userDataFolder(userDataFolder)
{
}

QString STARTUP::DataFolderName() { return QStringLiteral("it.quintaroll.quintaroll"); }

QString STARTUP::pathContents() const { return withSeparator(m_contentsFolder); }

QString STARTUP::pathContIni() const { return pathContents() + QStringLiteral("Quintaroll Resources/IniFiles/"); }

QString STARTUP::pathAppData() const { return withSeparator(m_userDataFolder) + DataFolderName() + QLatin1Char('/'); }

QString STARTUP::pathAppIni() const { return pathAppData() + QStringLiteral("IniFiles/"); }

void STARTUP::CreaCartelleProgramma() const
{
    DebugLog::Write(QStringLiteral("##### COPIA FILES INI #####"));
    // Made before the seed-folder check, so the data folder exists even when seeding is abandoned.
    QDir().mkpath(pathAppData());

    // Without the seed folder nothing is copied and the IniFiles subfolder is not made; the dialog
    // reports it.
    if (!QDir(pathContIni()).exists()) {
        MessageDialogs::current().showDialog(QString(), QStringLiteral("3. itmOrig.Exists = False"), QString(), false);
        return;
    }
    QDir().mkpath(pathAppIni());

    for (const SeedFile& seed : kSeedFiles) {
        const QString name = QString::fromLatin1(seed.name);
        DebugLog::Write(QStringLiteral("File...: ") + name);
        const QString source = pathContIni() + name;
        const QString destination = pathAppIni() + name;
        DebugLog::Write(QStringLiteral("itmOrig: ") + source);
        DebugLog::Write(QStringLiteral("itmDest: ") + destination);

        // A replaced file is copied again only if its removal succeeded; when removal fails the
        // old copy stays, and the exists check below skips it.
        if (seed.replacedAtEveryStart && QFile::exists(destination) && QFile::remove(destination))
            DebugLog::Write(QStringLiteral("itmDest: ") + destination + QStringLiteral(" -> Cancellato!"));

        if (!QFile::exists(destination)) {
            // Runs for every seed file about to be copied, the icon included, and only while the
            // destination is absent.
            DbSQLite::RemoveJournals(destination);
            if (copySeedFile(source, destination, seed.replacedAtEveryStart))
                DebugLog::Write(QStringLiteral("itmDest: ") + destination + QStringLiteral(" -> Copiato!"));
            else
                DebugLog::Write(QStringLiteral("itmDest: ") + destination + QStringLiteral(" -> Copia non riuscita!"));
        }
    }
    DebugLog::Write(QStringLiteral("##### COPIA FILES END #####"));
}
