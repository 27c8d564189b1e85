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

// Every loaded object's read-only segments: code, constants and embedded resources. The
// kernel pages out only what no other process maps, so a library a desktop shares (Qt under
// KDE, the C library everywhere) stays where it is, and only pages that this process alone
// holds leave.
int pageOutReadOnly(dl_phdr_info *info, size_t, void *) {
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
    return 0;
}

} // namespace
#endif

void releaseStartupMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
    ::dl_iterate_phdr(&pageOutReadOnly, nullptr);
#endif
}

void releaseStartupMemoryAfter(QObject *context, std::chrono::milliseconds delay) {
    QTimer::singleShot(delay, context, [] { releaseStartupMemory(); });
}

} // namespace orvane::app
