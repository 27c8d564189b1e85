#include "platform/services/startupmemory.h"

#include "pageoutprobe.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace orvane::app {
namespace {

// Constants of this program's own, in its read-only segment; nothing reads them while the
// test measures, so what comes back into memory then does not blur the count.
constexpr std::array<std::uint8_t, probe::kSize> kProgramConstants = probe::makeConstants();

// How many pages of [start, start + size) are in this process's memory, from
// /proc/self/pagemap (bit 63 of each page's entry); -1 when it cannot be read.
long presentPages(const void *start, std::size_t size) {
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start) / page;
    const auto last = (reinterpret_cast<std::uintptr_t>(start) + size - 1) / page;
    if (!pagemap.seek(static_cast<qint64>(first * sizeof(std::uint64_t))))
        return -1;
    const QByteArray entries =
        pagemap.read(static_cast<qint64>((last - first + 1) * sizeof(std::uint64_t)));
    long present = 0;
    for (qsizetype at = 0; at + 8 <= entries.size(); at += 8) {
        std::uint64_t entry = 0;
        std::memcpy(&entry, entries.constData() + at, sizeof entry);
        present += (entry >> 63) & 1;
    }
    return present;
}

bool kernelPagesOut() {
    static char page[1] = {1};
    const long size = ::sysconf(_SC_PAGESIZE);
    void *start = reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(page) &
                                           ~static_cast<std::uintptr_t>(size - 1));
    return ::madvise(start, static_cast<size_t>(size), MADV_PAGEOUT) == 0 || errno != EINVAL;
}

// The program's read-only pages and those of a library that only this process maps leave, and
// what they hold reads the same afterwards. One case in its program: the suite runs each case
// in a process of its own, and two copies of this program at once would share its pages and
// the probe's, which the kernel then keeps.
TEST(StartupMemoryTest, ReadOnlyPagesThatNoOtherProcessMapsLeaveAndTheProgramRunsOn) {
    if (!kernelPagesOut())
        GTEST_SKIP() << "this kernel cannot page out on request";
    const struct {
        const char *name;
        const void *start;
        std::size_t size;
    } objects[] = {
        {"the program", kProgramConstants.data(), kProgramConstants.size()},
        {"the library", probe::constantsStart(), probe::constantsSize()},
    };
    std::uint64_t sums[2] = {};
    long before[2] = {};
    for (int i = 0; i < 2; ++i) {
        sums[i] = probe::sumOf(objects[i].start, objects[i].size);
        before[i] = presentPages(objects[i].start, objects[i].size);
        ASSERT_GT(before[i], 0) << objects[i].name;
    }
    releaseStartupMemory();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(objects[i].name);
        const long after = presentPages(objects[i].start, objects[i].size);
        EXPECT_LT(after, before[i] / 2)
            << before[i] << " pages resident before, " << after << " after";
        // What is read from here on comes back from the file.
        EXPECT_EQ(probe::sumOf(objects[i].start, objects[i].size), sums[i]);
    }
}

} // namespace
} // namespace orvane::app
