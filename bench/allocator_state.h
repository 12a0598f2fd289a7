#pragma once

// The C library's allocator (glibc) held in one state through a benchmark, so that its figure
// does not depend on what the benchmark's preparation allocated and freed before the work it
// measures.
namespace Allocatore {

// Fixes the sizes from which the allocator maps a block of its own and trims the top of its
// heap. Left alone, it raises them to the size of each larger mapped block freed (up to 32 MiB,
// and twice that for trimming): a print, which takes and frees two blocks of 16 MiB a page,
// then runs several times faster once a larger block has been freed before it. They are fixed
// where that raising ends, as in a session that has held a large system. Call once, before
// anything is allocated.
void FissaSoglie();

}  // namespace Allocatore
