#include "platform/services/startupmemory.h"

#include "pageoutprobe.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace orvane::app {
namespace {

// The resident kilobytes of the read-only mappings of `file`, from /proc/self/smaps.
long readOnlyKiB(const QByteArray &file) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long total = 0;
    bool ours = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            ours = fields.size() > 5 && fields[5] == file && !fields[1].contains('w');
        else if (ours && fields[0] == "Rss:")
            total += fields.value(1).toLong();
    }
    return total;
}

long programReadOnlyKiB() {
    return readOnlyKiB(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toUtf8());
}

// The file the probe library was loaded from.
QByteArray probeFile() {
    Dl_info info{};
    if (::dladdr(probe::constantsStart(), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath().toLocal8Bit();
}

bool kernelPagesOut() {
    static char page[1] = {1};
    const long size = ::sysconf(_SC_PAGESIZE);
    void *start = reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(page) &
                                           ~static_cast<std::uintptr_t>(size - 1));
    return ::madvise(start, static_cast<size_t>(size), MADV_PAGEOUT) == 0 || errno != EINVAL;
}

// The program's pages and those of a library that only this process maps leave, and what they
// hold reads the same afterwards. One case in its program: the suite runs each case in a
// process of its own, and two copies of this program at once would share its pages and the
// probe's, which the kernel then keeps.
TEST(StartupMemoryTest, ReadOnlyPagesThatNoOtherProcessMapsLeaveAndTheProgramRunsOn) {
    if (!kernelPagesOut())
        GTEST_SKIP() << "this kernel cannot page out on request";
    const QByteArray library = probeFile();
    ASSERT_FALSE(library.isEmpty());
    const std::uint64_t sum = probe::sumOfConstants();
    const long programBefore = programReadOnlyKiB();
    const long libraryBefore = readOnlyKiB(library);
    ASSERT_GT(programBefore, 0);
    ASSERT_GE(libraryBefore, static_cast<long>(probe::constantsSize() / 1024))
        << library.constData();
    releaseStartupMemory();
    const long programAfter = programReadOnlyKiB();
    const long libraryAfter = readOnlyKiB(library);
    // What runs from here on comes back from the files.
    EXPECT_LT(programAfter, programBefore / 2)
        << "the program: " << programBefore << " KiB resident before, " << programAfter << " after";
    EXPECT_LT(libraryAfter, libraryBefore / 2)
        << "the library: " << libraryBefore << " KiB resident before, " << libraryAfter << " after";
    EXPECT_EQ(probe::sumOfConstants(), sum);
}

} // namespace
} // namespace orvane::app
