#pragma once

#include <QString>

// The program's folders and the seeding of the per-user data folder.
// Paths are Qt paths with '/' separators, each ending in '/'.
class STARTUP {
public:
    // The folders of this installation: the executable's folder and the platform's
    // per-user application-data folder.
    STARTUP();
    // Explicit folders (tests): the folder holding the executable and the per-user
    // application-data folder under which the data folder is made.
    STARTUP(const QString& contentsFolder, const QString& userDataFolder);

    // The data folder's name, a reverse-domain identifier of the product.
    static QString DataFolderName();

    // The folder that holds the program's executable file.
    QString pathContents() const;
    // The seed folder installed with the program.
    QString pathContIni() const;
    // The per-user data folder.
    QString pathAppData() const;
    // The working folder of the three databases and of the notification icon.
    QString pathAppIni() const;

    // Creates the data folder and its IniFiles subfolder and copies the seed files into it:
    // the template archive and the icon at every start, the archive and the user database
    // only when they are missing.
    void CreaCartelleProgramma() const;

private:
    QString m_contentsFolder;
    QString m_userDataFolder;
};
