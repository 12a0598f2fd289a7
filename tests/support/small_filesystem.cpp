#include "support/small_filesystem.h"

#include <QByteArray>
#include <QFile>
#include <sys/mount.h>
#include <sys/statvfs.h>

SmallFilesystem::SmallFilesystem(int megabytes)
{
    const QByteArray target = path().toLocal8Bit();
    const QByteArray options = "size=" + QByteArray::number(megabytes) + "m,mode=0777";
    m_mounted = ::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallFilesystem::~SmallFilesystem()
{
    // Detached, so that a file a test left open does not keep the filesystem; the temporary
    // folder under it is then removed empty.
    if (m_mounted)
        ::umount2(path().toLocal8Bit().constData(), MNT_DETACH);
}

bool SmallFilesystem::Fill()
{
    if (!m_mounted)
        return false;
    QFile filler(file(QStringLiteral("riempitivo")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(64 * 1024, '\0');
    while (filler.write(block) == block.size()) {
    }
    // What is left is less than a block: written byte by byte.
    while (filler.write(block.constData(), 1) == 1) {
    }
    filler.close();
    struct statvfs room {};
    return ::statvfs(path().toLocal8Bit().constData(), &room) == 0 && room.f_bavail == 0;
}

bool SmallFilesystem::MakeReadOnly()
{
    return m_mounted &&
           ::mount("tmpfs", path().toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                   nullptr) == 0;
}
