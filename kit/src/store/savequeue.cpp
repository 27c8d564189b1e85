#include "orvane/store/savequeue.h"

#include "orvane/store/fileio.h"

#include <algorithm>
#include <utility>

namespace orvane {

SaveQueue::SaveQueue(OnFailure onFailure)
    : onFailure_(std::move(onFailure)), thread_([this] { run(); }) {}

SaveQueue::~SaveQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SaveQueue::submit(std::filesystem::path file, Save save) {
    Save superseded;
    {
        std::lock_guard lock(mutex_);
        auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                 [&](const Job &j) { return j.file == file; });
        if (same != waiting_.end()) {
            superseded = std::move(same->save);
            waiting_.erase(same);
        }
        waiting_.push_back({std::move(file), std::move(save)});
    }
    wake_.notify_one();
    // `superseded` lets go of what it held outside the lock.
}

void SaveQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return waiting_.empty() && !busy_; });
}

void SaveQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            break; // stopping, and nothing left to save
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();

        if (cleaned_.insert(job.file).second)
            (void)removeStaleTemporaryFiles(job.file); // what cannot be removed stays; no harm
        auto saved = job.save();
        if (!saved && onFailure_)
            onFailure_(job.file, saved.error());
        job.save = nullptr; // what the save held is let go before anyone hears it is done

        lock.lock();
        busy_ = false;
        if (waiting_.empty())
            idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

} // namespace orvane
