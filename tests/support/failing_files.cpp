#include "support/failing_files.h"

#include <array>
#include <cerrno>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The file system this one wraps, and the failure it makes.
sqlite3_vfs g_vfs;
sqlite3_vfs* g_base = nullptr;
FailingFiles::Failure g_failure = FailingFiles::Failure::DiskFull;
int g_firstFailingPage = 1;
int g_systemError = 0;

// The methods of each kind of file the wrapped system opens (database, journal, log), and the
// same methods with a few replaced. A wrapped file keeps its own state: only its table of
// methods is swapped, and the wrappers find the original, and whether the file is a database,
// by the table the file points to.
struct Methods {
    const sqlite3_io_methods* base = nullptr;
    bool database = false;
    sqlite3_io_methods failing{};
};
std::array<Methods, 8> g_methods;

const Methods& methodsOf(const sqlite3_file* file)
{
    for (const Methods& methods : g_methods) {
        if (file->pMethods == &methods.failing)
            return methods;
    }
    static const Methods none;
    ADD_FAILURE() << "a file that the failing files did not open";
    return none;
}

const sqlite3_io_methods* baseOf(const sqlite3_file* file) { return methodsOf(file).base; }

// The page size that a database file's header gives.
sqlite3_int64 pageSize(sqlite3_file* file)
{
    unsigned char size[2] = {};
    if (baseOf(file)->xRead(file, size, 2, 16) != SQLITE_OK)
        return 4096;
    const int value = size[0] << 8 | size[1];
    return value == 1 ? 65536 : value;
}

bool readFails(sqlite3_file* file, sqlite3_int64 offset)
{
    if (g_failure != FailingFiles::Failure::ReadError)
        return false;
    if (g_firstFailingPage <= 1)
        return true;
    return methodsOf(file).database && offset >= (g_firstFailingPage - 1) * pageSize(file);
}

int fail(int code, int systemError)
{
    g_systemError = systemError;
    return code;
}

int failingRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    // SQLite's own layer answers a read that the disk refuses (EIO) so: the statement that meets
    // it then fails as on a malformed file.
    if (readFails(file, offset))
        return fail(SQLITE_IOERR_CORRUPTFS, EIO);
    return baseOf(file)->xRead(file, buffer, amount, offset);
}

int failingWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    if (g_failure == FailingFiles::Failure::DiskFull)
        return fail(SQLITE_FULL, ENOSPC);
    return baseOf(file)->xWrite(file, buffer, amount, offset);
}

// The index of a write-ahead log grows as the system's own files do when a reader first builds it.
int failingShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped)
{
    if (g_failure == FailingFiles::Failure::DiskFull && extend) {
        *mapped = nullptr;
        return fail(SQLITE_IOERR_SHMSIZE, ENOSPC);
    }
    return baseOf(file)->xShmMap(file, region, size, extend, mapped);
}

int failingOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    if (g_failure == FailingFiles::Failure::CannotOpen && (flags & SQLITE_OPEN_MAIN_DB)) {
        file->pMethods = nullptr;
        return fail(SQLITE_CANTOPEN, EACCES);
    }
    const int rc = g_base->xOpen(g_base, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods)
        return rc;
    const bool database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    for (Methods& methods : g_methods) {
        if (!methods.base) {
            methods.base = file->pMethods;
            methods.database = database;
            methods.failing = *file->pMethods;
            methods.failing.xRead = failingRead;
            methods.failing.xWrite = failingWrite;
            if (methods.base->iVersion >= 2 && methods.base->xShmMap)
                methods.failing.xShmMap = failingShmMap;
        }
        if (methods.base == file->pMethods && methods.database == database) {
            file->pMethods = &methods.failing;
            return rc;
        }
    }
    ADD_FAILURE() << "more kinds of files than the failing files know: " << name;
    return rc;
}

int lastSystemError(sqlite3_vfs*, int, char*) { return g_systemError; }

}  // namespace

FailingFiles::FailingFiles(Failure failure, int firstFailingPage)
{
    g_failure = failure;
    g_firstFailingPage = firstFailingPage;
    g_systemError = 0;
    g_methods = {};
    g_base = sqlite3_vfs_find(nullptr);
    g_vfs = *g_base;
    g_vfs.pNext = nullptr;
    g_vfs.zName = "quintaroll-failing-files";
    g_vfs.xOpen = failingOpen;
    g_vfs.xGetLastError = lastSystemError;
    EXPECT_EQ(sqlite3_vfs_register(&g_vfs, 1), SQLITE_OK);
}

FailingFiles::~FailingFiles() { sqlite3_vfs_unregister(&g_vfs); }
