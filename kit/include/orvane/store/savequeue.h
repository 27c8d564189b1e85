#pragma once

#include "orvane/util/result.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace orvane {

// Saves carried out one at a time on a thread of their own, so that whoever asks for them never
// waits for the disk. They run in the order they were asked for; a save of a file that is still
// waiting is dropped when a later one of the same file comes, and the later one goes last, so
// the newest value wins and no file is written twice for nothing. Before the first save of a
// file, the temporary files that interrupted saves of it left behind are removed.
class SaveQueue {
public:
    using Save = std::function<Result<void>()>;
    // Told, on the queue's thread, of every save that failed.
    using OnFailure = std::function<void(const std::filesystem::path &file, const Error &error)>;

    explicit SaveQueue(OnFailure onFailure = {});
    // Carries out every save still waiting, then ends the thread.
    ~SaveQueue();
    SaveQueue(const SaveQueue &) = delete;
    SaveQueue &operator=(const SaveQueue &) = delete;

    // `save` writes `file`; it runs on the queue's thread, after every save asked for before.
    void submit(std::filesystem::path file, Save save);
    // Returns once every save asked for before the call has run (and its failure was told).
    void waitUntilIdle();

private:
    struct Job {
        std::filesystem::path file;
        Save save;
    };
    void run();

    OnFailure onFailure_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    // Read and written on the queue's thread only.
    std::set<std::filesystem::path> cleaned_;
    std::thread thread_;
};

} // namespace orvane
