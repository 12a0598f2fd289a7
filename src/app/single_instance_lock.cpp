/*
 * Takes the data folder's lock file without waiting, and tells a lock held by a live copy from a
 * folder where no lock can be made.
 */
#include "app/single_instance_lock.h"

#include <QDir>

SingleInstanceLock::SingleInstanceLock(const QString& dataFolder)
    : m_dataFolder(dataFolder), m_file(QDir(dataFolder).filePath(FileName()))
{
    // Zero turns off takeover by age; a lock whose holding process has ended is still taken over.
    m_file.setStaleLockTime(0);
}

QString SingleInstanceLock::FileName() { return QStringLiteral("Quintaroll.lock"); }

SingleInstanceLock::Result SingleInstanceLock::Take()
{
    QDir().mkpath(m_dataFolder);
    if (m_file.tryLock(0))
        return Result::Held;
    return m_file.error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::Unavailable;
}
