// What the app pays for its session log at start: a 100,000-entry log loaded, and saved
// durably, each in a process of its own that has touched nothing yet. Targets on the reference
// machine: load <= 250 ms, durable save <= 200 ms.
//
// A plain program: it starts itself again for every run (five of each) and prints the
// minimum, median and maximum of the children's own timings, with their first-touch page
// faults, after one run that is not counted. "bare write" is the durable write of the already
// encoded bytes, the floor a save cannot go below.
//
//   build/bench/orvane_bench_store_fresh [runs]

#include "samplelog.h"

#include "orvane/store/fileio.h"
#include "orvane/store/jsonstore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using namespace orvane;
using Clock = std::chrono::steady_clock;
using LogStore = JSONStore<std::vector<SessionLogEntry>>;

constexpr std::size_t kEntries = 100'000;

long minorFaults() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Child modes print "<milliseconds> <page faults>".
int child(const std::string &mode, const std::filesystem::path &file) {
    if (mode == "--load") {
        const LogStore store(file);
        const long faults = minorFaults();
        const auto t = Clock::now();
        auto log = store.load();
        const double ms = msSince(t);
        if (!log || !*log || (*log)->size() != kEntries)
            return 1;
        std::printf("%.2f %ld\n", ms, minorFaults() - faults);
        return 0;
    }
    if (mode == "--save") {
        const LogStore store(file);
        const auto log = makeLog(kEntries);
        const long faults = minorFaults();
        const auto t = Clock::now();
        if (!store.save(log))
            return 1;
        std::printf("%.2f %ld\n", msSince(t), minorFaults() - faults);
        return 0;
    }
    if (mode == "--bare-write") {
        const auto text = encodeJSON(makeLog(kEntries));
        if (!text)
            return 1;
        const long faults = minorFaults();
        const auto t = Clock::now();
        if (!writeFileAtomically(file, *text))
            return 1;
        std::printf("%.2f %ld\n", msSince(t), minorFaults() - faults);
        return 0;
    }
    return 2;
}

bool runChild(const std::string &mode, const std::filesystem::path &file,
              const std::filesystem::path &out, double &ms, long &faults) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string m = mode, f = file.string();
    char *argv[] = {self.data(), m.data(), f.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return false;
    std::ifstream in(out);
    return static_cast<bool>(in >> ms >> faults);
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && argv[1][0] == '-')
        return child(argv[1], argv[2]);
    const int runs = argc == 2 ? std::max(1, std::atoi(argv[1])) : 5;

    std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-fresh.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path dir = tmpl;
    const auto file = dir / "log.json";
    if (!LogStore(file).save(makeLog(kEntries))) {
        std::fprintf(stderr, "cannot write the log\n");
        return 1;
    }
    double load[3];
    if (FILE *l = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(l, "%lf %lf %lf", &load[0], &load[1], &load[2]) == 3)
            std::printf("load average %.2f %.2f %.2f on %ld cores; file %ju bytes\n", load[0],
                        load[1], load[2], ::sysconf(_SC_NPROCESSORS_ONLN),
                        static_cast<std::uintmax_t>(std::filesystem::file_size(file)));
        std::fclose(l);
    }
    int failed = 0;
    for (const char *mode : {"--load", "--save", "--bare-write"}) {
        std::vector<double> ms;
        std::vector<long> faults;
        // One run first that is not counted: the file was written a moment ago, and the first
        // reader after a write pays for that, which the app's start-up does not.
        for (int i = -1; i < runs; ++i) {
            double t = 0;
            long f = 0;
            const auto target = std::string(mode) == "--load" ? file : dir / "saved.json";
            if (!runChild(mode, target, dir / "out.txt", t, f)) {
                std::fprintf(stderr, "%s: the measuring process failed\n", mode);
                ++failed;
                break;
            }
            if (i < 0)
                continue;
            ms.push_back(t);
            faults.push_back(f);
            std::printf("%s%.1f", i == 0 ? "  runs (ms):" : " ", t);
        }
        if (ms.empty())
            continue;
        std::printf("\n");
        std::sort(ms.begin(), ms.end());
        std::sort(faults.begin(), faults.end());
        std::printf("%-12s min %7.1f  median %7.1f  max %7.1f ms   page faults median %ld\n",
                    mode + 2, ms.front(), ms[ms.size() / 2], ms.back(), faults[faults.size() / 2]);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return failed;
}
