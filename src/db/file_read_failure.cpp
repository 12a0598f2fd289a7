#include "db/file_read_failure.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

// A file of SQLite's default file layer, open for reading while it lives. The layer keeps a
// file's locks per process: closing this one never drops those of the program's connections.
class LayerFile {
public:
    explicit LayerFile(const QString& path)
        : m_vfs(sqlite3_vfs_find(nullptr)),
          m_name(sqlite3_create_filename(path.toUtf8().constData(), "", "", 0, nullptr)),
          m_storage(m_vfs ? static_cast<size_t>(m_vfs->szOsFile) : 0)
    {
        if (!m_vfs || !m_name)
            return;
        int flags = 0;
        // A failed open may leave pMethods set; only a successful one is closed.
        m_open = m_vfs->xOpen(m_vfs, m_name, file(), SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags) == SQLITE_OK
                 && file()->pMethods;
    }
    ~LayerFile()
    {
        if (m_open)
            file()->pMethods->xClose(file());
        sqlite3_free_filename(m_name);
    }
    LayerFile(const LayerFile&) = delete;
    LayerFile& operator=(const LayerFile&) = delete;

    bool IsOpen() const { return m_open; }
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(m_storage.data()); }
    sqlite3_int64 Size()
    {
        sqlite3_int64 size = 0;
        return file()->pMethods->xFileSize(file(), &size) == SQLITE_OK ? size : 0;
    }
    int Read(void* buffer, int amount, sqlite3_int64 offset) { return file()->pMethods->xRead(file(), buffer, amount, offset); }
    // The system's error number of the layer's last failure.
    int SystemError() { return m_vfs->xGetLastError ? m_vfs->xGetLastError(m_vfs, 0, nullptr) : 0; }

private:
    sqlite3_vfs* m_vfs;
    sqlite3_filename m_name;
    std::vector<char> m_storage;
    bool m_open = false;
};

// The page size that the file's header gives; SQLite's smallest when the header does not say.
int PageSize(LayerFile& file)
{
    unsigned char bytes[2] = {};
    if (file.Read(bytes, 2, 16) != SQLITE_OK)
        return 512;
    const int size = bytes[0] << 8 | bytes[1];
    if (size == 1)
        return 65536;
    const bool powerOfTwo = size >= 512 && size <= 32768 && (size & (size - 1)) == 0;
    return powerOfTwo ? size : 512;
}

}  // namespace

namespace FileReadFailure {

std::optional<QString> Of(const QString& databaseFile)
{
    LayerFile file(databaseFile);
    if (!file.IsOpen())
        return std::nullopt;
    const sqlite3_int64 size = file.Size();
    const int page = PageSize(file);
    std::vector<char> buffer(static_cast<size_t>(page));
    for (sqlite3_int64 offset = 0; offset < size; offset += page) {
        const int amount = static_cast<int>(std::min<sqlite3_int64>(page, size - offset));
        const int rc = file.Read(buffer.data(), amount, offset);
        // A short read is the end of a file that another program just cut: what is there read.
        if (rc == SQLITE_OK || rc == SQLITE_IOERR_SHORT_READ)
            continue;
        const int system = file.SystemError();
        QString reason = QString::fromUtf8(sqlite3_errstr(rc));
        if (system != 0)
            reason += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(system));
        return reason;
    }
    return std::nullopt;
}

}  // namespace FileReadFailure
