/*
 * Runs file saves one at a time on a worker thread, in queue order, with at most one waiting save
 * per file. Callers add jobs to waiting_ and signal wake_; run() takes the front job and hands it
 * to carryOut(), which does the work with mutex_ released. The mutex guards the waiting jobs, the
 * file being written and the failure records, which unsaved() and underWay() read from other
 * threads.
 */
#include "orvane/store/savequeue.h"

#include "orvane/store/fileio.h"

#include <algorithm>
#include <utility>

namespace orvane {

SaveQueue::SaveQueue(OnReport onReport)
    : onReport_(std::move(onReport)), thread_([this] { run(); }) {}

// Jobs still waiting are carried out before the thread ends, because run() leaves its loop only
// when the queue is empty. The join lasts that long, and callbacks can still arrive from the
// worker meanwhile.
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
                                 [&](const Job &j) { return !j.cleanup && j.file == file; });
        // With A and B waiting, a new save of A leaves B, then A: the replacement goes to the
        // back. A save that run() has already taken is no longer in waiting_, so it finishes and
        // the new one follows it.
        if (same != waiting_.end()) {
            superseded = std::move(same->save);
            waiting_.erase(same);
        }
        waiting_.push_back({std::move(file), std::move(save), {}, false});
    }
    wake_.notify_one();
    // `superseded` lets go of what it held outside the lock.
}

void SaveQueue::removeStaleTemporaryFiles(std::filesystem::path file, OnCleaned done) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(file), {}, std::move(done), true});
    }
    wake_.notify_one();
}

void SaveQueue::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return idle(); });
}

bool SaveQueue::waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return idle_.wait_until(lock, deadline, [&] { return idle(); });
}

std::vector<SaveQueue::Unsaved> SaveQueue::unsaved() const {
    std::lock_guard lock(mutex_);
    std::vector<Unsaved> out;
    for (const auto &entry : failing_) {
        // Named, not bound: a lambda may not capture a structured binding before C++20's
        // rule reached every compiler the fuzzers use.
        const std::filesystem::path &file = entry.first;
        const Failing &failing = entry.second;
        // A file whose next save is waiting or being written is left out even if its last one
        // failed, as that outcome is still open.
        const bool pending =
            writing_ == file || std::any_of(waiting_.begin(), waiting_.end(), [&](const Job &j) {
                return !j.cleanup && j.file == file;
            });
        if (!pending)
            out.push_back({file, failing.error, failing.failuresInARow});
    }
    return out;
}

std::vector<std::filesystem::path> SaveQueue::underWay() const {
    std::lock_guard lock(mutex_);
    std::vector<std::filesystem::path> out;
    if (writing_)
        out.push_back(*writing_);
    for (const Job &j : waiting_)
        if (!j.cleanup)
            out.push_back(j.file);
    return out;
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
        if (!job.cleanup)
            writing_ = job.file;
        lock.unlock();

        // Unlocked, so that submit() and the queries need not wait for the disk. busy_ stays set
        // until the callbacks have returned.
        carryOut(job);

        lock.lock();
        busy_ = false;
        writing_.reset();
        if (waiting_.empty())
            idle_.notify_all();
    }
    busy_ = false;
    idle_.notify_all();
}

void SaveQueue::carryOut(Job &job) {
    if (job.cleanup) {
        // Only the first job for a file, cleanup or save, looks for leftovers; a later cleanup
        // request reports 0 removed.
        const bool first = cleaned_.insert(job.file).second;
        const auto removed =
            first ? orvane::removeStaleTemporaryFiles(job.file) : Result<std::size_t>(0);
        if (job.cleaned)
            job.cleaned(job.file, removed);
        return;
    }
    if (cleaned_.insert(job.file).second)
        (void)orvane::removeStaleTemporaryFiles(job.file); // what cannot be removed stays; no harm
    auto saved = job.save();
    job.save = nullptr; // what the save held is let go before anyone hears it is done

    std::optional<SaveReport> report;
    {
        std::lock_guard lock(mutex_);
        // Whoever hears the report and asks unsaved() finds this save done.
        writing_.reset();
        auto failing = failing_.find(job.file);
        if (!saved) {
            if (failing == failing_.end())
                failing = failing_.emplace(job.file, Failing{saved.error(), 0}).first;
            failing->second.error = saved.error();
            ++failing->second.failuresInARow;
            report = SaveReport{job.file, saved.error(), failing->second.failuresInARow};
        } else if (failing != failing_.end()) {
            // Two failures and then a success give reports with counts 1, 2 and 2, the last
            // without an error. A success with no failure before it is not reported.
            report = SaveReport{job.file, std::nullopt, failing->second.failuresInARow};
            failing_.erase(failing);
        }
    }
    if (report && onReport_)
        onReport_(*report);
}

} // namespace orvane
