#include "platform/services/startupmemory.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace orvane::app {
namespace {

// The resident kilobytes of this program's own read-only mappings, from /proc/self/smaps.
long programReadOnlyKiB() {
    const QByteArray program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toUtf8();
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long total = 0;
    bool ours = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            ours = fields.size() > 5 && fields[5] == program && !fields[1].contains('w');
        else if (ours && fields[0] == "Rss:")
            total += fields.value(1).toLong();
    }
    return total;
}

bool kernelPagesOut() {
    static char page[1] = {1};
    const long size = ::sysconf(_SC_PAGESIZE);
    void *start = reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(page) &
                                           ~static_cast<std::uintptr_t>(size - 1));
    return ::madvise(start, static_cast<size_t>(size), MADV_PAGEOUT) == 0 || errno != EINVAL;
}

TEST(StartupMemoryTest, TheProgramsReadOnlyPagesLeaveTheProcessAndItRunsOn) {
    if (!kernelPagesOut())
        GTEST_SKIP() << "this kernel cannot page out on request";
    const long before = programReadOnlyKiB();
    ASSERT_GT(before, 0);
    releaseStartupMemory();
    const long after = programReadOnlyKiB();
    // What runs from here on comes back from the file.
    EXPECT_LT(after, before / 2) << before << " KiB resident before, " << after << " after";
}

} // namespace
} // namespace orvane::app
