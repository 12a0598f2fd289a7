/*
 * Chooses where copies on one data folder meet by trying the runtime folder, then the data folder,
 * and keeping the first that passes the ownership and write-permission test.
 */
#include "app/single_instance_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

bool SingleInstanceFolder::IsPrivate(const QString& folder)
{
    struct stat status {};
    if (folder.isEmpty() || stat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString SingleInstanceFolder::Of(const QString& dataFolder)
{
    for (const QString& candidate :
         {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), dataFolder}) {
        // A folder that does not exist yields an empty canonical path, which IsPrivate refuses.
        const QString folder = candidate.isEmpty() ? QString() : QFileInfo(candidate).canonicalFilePath();
        if (IsPrivate(folder))
            return folder;
    }
    return QString();
}
