/*
 * Runs queued jobs one at a time on a single background thread and completes them on the thread
 * that calls Deliver. Run appends an entry that Serve takes from the front; once its work has run,
 * the entry moves to the finished list, which Deliver empties together with the posted jobs. One
 * mutex guards the three lists, and one condition variable signals both new and finished work.
 */
#include "Engine/Routines/Workers.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"

namespace engine {

struct Workers::Shared {
    struct Entry {
        Job work;
        Job done;
    };

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait still returns true while entries remain, so the queue is
        // worked off before the thread ends.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
            // The entry stays in the list while its job runs, so WaitUntilIdle counts it too;
            // appending to a std::list leaves this reference valid without the lock.
            const Job& work = waiting.front().work;
            lock.unlock();
            work();
            lock.lock();
            // Spliced, not moved: what a job captured is released on the main thread.
            finished.splice(finished.end(), waiting, waiting.begin());
            changed.notify_all();
        }
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return waiting.empty(); });
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::list<Entry> waiting;
    std::list<Entry> finished;
    std::vector<Job> posted;
    std::jthread thread;  // last, so that it is joined first
};

Workers::Workers() : _shared(std::make_unique<Shared>()) {
    FrameLoop::On(Phase::Posted).Subscribe(this, [this] { _lockstep ? Finish() : Deliver(); });
}

Workers::~Workers() = default;

void Workers::Run(Job work, Job done) {
    if (!_shared->thread.joinable()) {
        _shared->thread =
            std::jthread([shared = _shared.get()](std::stop_token stop) { shared->Serve(stop); });
    }
    ++_unfinished;
    const std::lock_guard lock(_shared->mutex);
    _shared->waiting.push_back({std::move(work), std::move(done)});
    _shared->changed.notify_all();
}

void Workers::Post(Job job) {
    const std::lock_guard lock(_shared->mutex);
    _shared->posted.push_back(std::move(job));
}

void Workers::Finish() {
    _shared->WaitUntilIdle();
    Deliver();
}

void Workers::Deliver() {
    std::list<Shared::Entry> finished;
    std::vector<Job> posted;
    {
        // Callbacks run after the lock is released, so they may call Run or Post; what those add
        // waits for a later Deliver.
        const std::lock_guard lock(_shared->mutex);
        finished.swap(_shared->finished);
        posted.swap(_shared->posted);
    }
    for (const Shared::Entry& entry : finished) {
        // Counted down first, so the last callback already sees IsBusy as false.
        --_unfinished;
        Guarded(entry.done);
    }
    for (const Job& job : posted) {
        Guarded(job);
    }
}

}  // namespace engine
