/*
 * Pins glibc's mmap threshold at 32 MiB and its trim threshold at 64 MiB.
 */
#include "allocator_state.h"

#include <malloc.h>

namespace Allocatore {

void FissaSoglie()
{
    constexpr int kMappaDa = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappaDa);
    mallopt(M_TRIM_THRESHOLD, 2 * kMappaDa);
}

}  // namespace Allocatore
