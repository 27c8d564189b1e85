// The stored JSON form on a large session log: 100,000 entries, most with their optional
// fields. Targets on the reference machine: load (read + parse + typed decode) <= 250 ms,
// save (encode + durable write) <= 200 ms, peak memory of the load <= 4x the file's size.
//
// The peak memory is measured in a fresh process (this program started again with
// --load-peak FILE), so nothing the benchmark itself built counts: the child reports the
// growth of its peak resident set over the load, and BM_LoadPeakMemory turns it into the
// counters peak_rss_bytes and peak_rss_per_file_byte.
//
// BM_HeldBytesPerEntry/<form> is what the loaded log keeps allocated, per entry, as a plain list
// of entries and as the app holds it (SessionLog): the growth of the allocator's bytes in use
// over the load, counter bytes_per_entry. BM_EncodeHeld and BM_LoadHeld are BM_Encode and BM_Load
// with the form the app holds.

#include "orvane/model/sessionlog.h"
#include "orvane/store/jsonstore.h"
#include "samplelog.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using namespace orvane;

constexpr std::size_t kEntries = 100'000;

const std::vector<SessionLogEntry> &theLog() {
    static const auto log = makeLog(kEntries);
    return log;
}

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "orvane-bench.XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_Encode(benchmark::State &state) {
    const auto &log = theLog();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = encodeJSON(log);
        if (!text) {
            state.SkipWithError(text.error().message.c_str());
            return;
        }
        bytes = text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The same from the log as the app holds it.
void BM_EncodeHeld(benchmark::State &state) {
    const SessionLog log(theLog());
    for (auto _ : state) {
        auto text = encodeJSON(log);
        if (!text) {
            state.SkipWithError(text.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(text->data());
    }
}

void BM_Decode(benchmark::State &state) {
    const auto text = encodeJSON(theLog());
    const JsonBytes bytes(*text);
    for (auto _ : state) {
        auto log = decodeJSON<std::vector<SessionLogEntry>>(bytes);
        if (!log) {
            state.SkipWithError(log.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(log->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// encode + temporary file + fsync + rename + fsync of the folder
void BM_Save(benchmark::State &state) {
    TempFolder dir;
    const JSONStore<std::vector<SessionLogEntry>> store(dir.path / "log.json");
    const auto &log = theLog();
    for (auto _ : state) {
        auto saved = store.save(log);
        if (!saved) {
            state.SkipWithError(saved.error().message.c_str());
            return;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(store.url()));
}

// Read the whole file, parse, and decode into `Held`: the plain list of entries, or the log as
// the app holds it.
template <class Held> void loadLog(benchmark::State &state) {
    TempFolder dir;
    const JSONStore<Held> store(dir.path / "log.json");
    if (!JSONStore<std::vector<SessionLogEntry>>(store.url()).save(theLog())) {
        state.SkipWithError("cannot write the log");
        return;
    }
    for (auto _ : state) {
        auto log = store.load();
        if (!log || !*log || (*log)->size() != kEntries) {
            state.SkipWithError("cannot read the log back");
            return;
        }
        benchmark::DoNotOptimize(**log);
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(store.url()));
}

void BM_Load(benchmark::State &state) {
    loadLog<std::vector<SessionLogEntry>>(state);
}

void BM_LoadHeld(benchmark::State &state) {
    loadLog<SessionLog>(state);
}

// Bytes the allocator has handed out and not taken back, in its arenas and mapped on their own.
std::size_t allocatedBytes() {
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

template <class Log> void BM_HeldBytesPerEntry(benchmark::State &state) {
    TempFolder dir;
    const JSONStore<Log> store(dir.path / "log.json");
    if (!JSONStore<std::vector<SessionLogEntry>>(store.url()).save(theLog())) {
        state.SkipWithError("cannot write the log");
        return;
    }
    double perEntry = 0;
    for (auto _ : state) {
        const std::size_t before = allocatedBytes();
        auto log = store.load();
        const std::size_t after = allocatedBytes();
        if (!log || !*log || (*log)->size() != kEntries) {
            state.SkipWithError("cannot read the log back");
            return;
        }
        perEntry = static_cast<double>(after - before) / static_cast<double>(kEntries);
    }
    state.counters["bytes_per_entry"] = perEntry;
}

// A field of /proc/self/status in bytes (VmRSS, VmHWM).
long long statusBytes(const char *field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atoll(line.c_str() + n + 1) * 1024;
    return -1;
}

// Child mode: load FILE once and print "<file bytes> <peak RSS growth in bytes>".
int loadPeak(const char *file) {
    const JSONStore<std::vector<SessionLogEntry>> store(file);
    // Warm the code paths on a tiny document so their one-time costs stay out of the figure.
    (void)decodeJSON<std::vector<SessionLogEntry>>(std::string_view("[]"));
    const long long before = statusBytes("VmRSS");
    {
        auto log = store.load();
        if (!log || !*log) {
            std::fprintf(stderr, "cannot load %s\n", file);
            return 1;
        }
        const long long peak = statusBytes("VmHWM");
        std::printf("%lld %lld %zu\n", static_cast<long long>(std::filesystem::file_size(file)),
                    peak - before, (*log)->size());
    }
    return 0;
}

void BM_LoadPeakMemory(benchmark::State &state) {
    TempFolder dir;
    const auto file = dir.path / "log.json";
    const auto out = dir.path / "peak.txt";
    if (!JSONStore<std::vector<SessionLogEntry>>(file).save(theLog())) {
        state.SkipWithError("cannot write the log");
        return;
    }
    long long fileBytes = 0, peak = 0;
    for (auto _ : state) {
        std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string mode = "--load-peak";
        std::string path = file.string();
        char *argv[] = {self.data(), mode.data(), path.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (rc != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        std::ifstream in(out);
        std::size_t entries = 0;
        in >> fileBytes >> peak >> entries;
        if (entries != kEntries) {
            state.SkipWithError("the measuring process read a different log");
            return;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.counters["peak_rss_bytes"] = static_cast<double>(peak);
    state.counters["peak_rss_per_file_byte"] =
        static_cast<double>(peak) / static_cast<double>(fileBytes);
}

BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeHeld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHeld)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_HeldBytesPerEntry, std::vector<SessionLogEntry>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_TEMPLATE(BM_HeldBytesPerEntry, SessionLog)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load-peak") == 0)
        return loadPeak(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
