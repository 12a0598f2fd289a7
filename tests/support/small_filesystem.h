#pragma once

#include "support/temp_folder.h"

#include <QString>

// A folder on a small filesystem of its own (a tmpfs), for tests of what the program does when
// its disk is full or may only be read. Mounting needs the right to, which root has where the
// machine allows it; where it is refused, Mounted() is false and the folder is a plain
// temporary one that can be neither filled nor made read-only.
class SmallFilesystem {
public:
    explicit SmallFilesystem(int megabytes = 8);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool Mounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    QString file(const QString& name) const { return m_folder.file(name); }

    // Takes every byte still free with a file of its own; false when the filesystem is not
    // mounted or still has room afterwards.
    bool Fill();
    // From now on the filesystem may only be read, by root too; false when that failed.
    bool MakeReadOnly();

private:
    TempFolder m_folder;
    bool m_mounted = false;
};
