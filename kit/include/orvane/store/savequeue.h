#pragma once

#include "orvane/util/result.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace orvane {

// What the queue tells of a save: every failure, and the success that ends a run of failures
// of the same file.
struct SaveReport {
    std::filesystem::path file;
    // None: the save succeeded.
    std::optional<Error> error;
    // Failed saves of the file in a row: this one included when it failed, those before it
    // when it succeeded.
    int failuresInARow = 0;

    friend bool operator==(const SaveReport &, const SaveReport &) = default;
};

// Saves carried out one at a time on a thread of their own, so that whoever asks for them never
// waits for the disk. They run in the order they were asked for; a save of a file that is still
// waiting is dropped when a later one of the same file comes, and the later one goes last, so
// the newest value wins and no file is written twice for nothing. Before the first save of a
// file, the temporary files that interrupted saves of it left behind are removed.
//
// The queue keeps, per file, whether its latest save failed; it never retries on its own,
// since only its caller holds the newest value. The caller asks unsaved() and saves again.
class SaveQueue {
public:
    using Save = std::function<Result<void>()>;
    // Told, on the queue's thread, of every failure and of every success after failures.
    using OnReport = std::function<void(const SaveReport &report)>;
    // Told, on the queue's thread, what a cleanup removed.
    using OnCleaned =
        std::function<void(const std::filesystem::path &file, const Result<std::size_t> &removed)>;

    // A file whose latest save failed, with nothing of it waiting or being written.
    struct Unsaved {
        std::filesystem::path file;
        Error error;
        int failuresInARow = 0;
        friend bool operator==(const Unsaved &, const Unsaved &) = default;
    };

    explicit SaveQueue(OnReport onReport = {});
    // Carries out every save still waiting, then ends the thread.
    ~SaveQueue();
    SaveQueue(const SaveQueue &) = delete;
    SaveQueue &operator=(const SaveQueue &) = delete;

    // `save` writes `file`; it runs on the queue's thread, after every save asked for before.
    void submit(std::filesystem::path file, Save save);
    // Removes the temporary files that interrupted saves of `file` left behind, on the queue's
    // thread, before any save asked for after this call, whether or not a save of the file
    // follows; `done` hears how many went. Done once per file and queue: a later request, or
    // the first save, finds the file cleaned and removes nothing.
    void removeStaleTemporaryFiles(std::filesystem::path file, OnCleaned done = {});

    // Returns once every save asked for before the call has run (and its report was told).
    void waitUntilIdle();
    // The same, giving up at `deadline`; true when the queue became idle.
    [[nodiscard]] bool waitUntilIdle(std::chrono::steady_clock::time_point deadline);

    // The files whose latest save failed and of which no later save waits or runs, in the
    // order of their paths.
    std::vector<Unsaved> unsaved() const;
    // The files with a save waiting or being written, in the order they will be written.
    std::vector<std::filesystem::path> underWay() const;

private:
    struct Job {
        std::filesystem::path file;
        Save save;
        OnCleaned cleaned;
        // A cleanup that tells `cleaned`, not a save.
        bool cleanup = false;
    };
    struct Failing {
        Error error;
        int failuresInARow = 0;
    };
    void run();
    void carryOut(Job &job);
    bool idle() const { return waiting_.empty() && !busy_; }

    OnReport onReport_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    bool busy_ = false;
    // The file being written, while a save runs.
    std::optional<std::filesystem::path> writing_;
    std::map<std::filesystem::path, Failing> failing_;
    bool stopping_ = false;
    // Read and written on the queue's thread only.
    std::set<std::filesystem::path> cleaned_;
    std::thread thread_;
};

} // namespace orvane
