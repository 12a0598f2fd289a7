#include "allocator_state.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <malloc.h>
#include <sys/mman.h>

namespace {

// Takes the huge-page advice back from the process's anonymous memory, heap included: a large
// list given that advice leaves it on the heap when freed, and a block allocated there later
// would fill with a few hundred page faults instead of thousands. No list that holds the advice
// lives from one benchmark to the next.
void ritiraPagineGrandi()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& riga : maps.readAll().split('\n')) {
        // "start-end perms offset device inode [name]"
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (campi.size() < 5 || campi[1] != "rw-p" || campi[4] != "0")
            continue;
        const QByteArray nome = campi.value(5);
        if (!nome.isEmpty() && nome != "[heap]")
            continue;
        const QList<QByteArray> estremi = campi[0].split('-');
        const quintptr inizio = estremi.value(0).toULongLong(nullptr, 16);
        const quintptr fine = estremi.value(1).toULongLong(nullptr, 16);
        if (fine > inizio)
            madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_NOHUGEPAGE);
    }
}

}  // namespace

namespace Allocatore {

void FissaSoglie()
{
    constexpr int kMappaDa = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappaDa);
    mallopt(M_TRIM_THRESHOLD, 2 * kMappaDa);
}

void RestituisciMemoriaLibera()
{
    malloc_trim(0);
    ritiraPagineGrandi();
}

}  // namespace Allocatore
