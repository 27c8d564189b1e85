#pragma once

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace orvane {

// Asks the kernel to back the untouched buffer [p, p + n) with huge pages where it can, so that
// filling it costs one page fault per 2 MiB instead of one per 4 KiB: a large file read at
// start-up otherwise pays tens of thousands of them. Only the whole 2 MiB spans inside the
// buffer are advised; a kernel that does not follow the advice changes nothing.
inline void adviseHugePages(const void *p, std::size_t n) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t begin = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (start + n) & ~(huge - 1);
    if (end > begin)
        (void)::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)n;
#endif
}

} // namespace orvane
