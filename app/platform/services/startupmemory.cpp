#include "platform/services/startupmemory.h"

#include <QTimer>

#if defined(__GLIBC__)
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace orvane::app {

#if defined(__GLIBC__)
namespace {

// The program's own read-only segments: its code, constants and embedded resources.
int pageOutProgram(dl_phdr_info *info, size_t, void *) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W))
            continue;
        const std::uintptr_t start = (info->dlpi_addr + segment.p_vaddr) & ~(page - 1);
        const std::uintptr_t end =
            (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1);
        // A kernel without it (before 5.4) says EINVAL and keeps the pages: nothing is lost.
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_PAGEOUT);
    }
    // The program comes first; the shared objects after it are not ours to push out.
    return 1;
}

} // namespace
#endif

void releaseStartupMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
    ::dl_iterate_phdr(&pageOutProgram, nullptr);
#endif
}

void releaseStartupMemoryAfter(QObject *context, std::chrono::milliseconds delay) {
    QTimer::singleShot(delay, context, [] { releaseStartupMemory(); });
}

} // namespace orvane::app
