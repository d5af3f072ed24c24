#include "engine/render/raster_workers.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
// Set while this thread runs a job's index.
thread_local bool tInJob = false;

struct InJob {
    bool previous = tInJob;
    InJob() { tInJob = true; }
    ~InJob() { tInJob = previous; }
};
}  // namespace

RasterWorkers& RasterWorkers::instance() {
    static RasterWorkers workers;
    return workers;
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void RasterWorkers::ensure(int workers) {
    while (int(threads_.size()) < workers)
        threads_.emplace_back([this] { work(); });
}

// Takes indices of the current job until none are left; runs each without the lock.
void RasterWorkers::drain(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const int index = next_++;
        const Job job = job_;
        void* context = context_;
        lock.unlock();
        {
            const InJob inJob;
            job(context, index);
        }
        lock.lock();
        if (++finished_ == count_) {
            done_.notify_all();
            doneCount_.store(finished_, std::memory_order_release);
        }
    }
}

void RasterWorkers::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    uint64_t seen = generation_;
    for (;;) {
        // Jobs come in bursts within a frame: look for the next one for a moment before sleeping, as
        // waking a sleeping thread can take longer than the job.
        lock.unlock();
        for (int spin = 0; spin < 2000 && posted_.load(std::memory_order_acquire) == seen; ++spin)
            std::this_thread::yield();
        lock.lock();
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        if (joined_ >= active_) continue;  // enough helpers for this job
        ++joined_;
        drain(lock);
    }
}

void RasterWorkers::run(int threads, int count, Job job, void* context) {
    if (count <= 0) return;
    if (threads <= 1 || count == 1 || tInJob) {
        for (int i = 0; i < count; ++i)
            job(context, i);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    const int helpers = std::min(threads, count) - 1;
    ensure(helpers);
    job_ = job;
    context_ = context;
    count_ = count;
    expected_ = count;
    doneCount_.store(-1, std::memory_order_relaxed);
    next_ = 0;
    finished_ = 0;
    active_ = helpers;
    joined_ = 0;
    ++generation_;
    posted_.store(generation_, std::memory_order_release);
    wake_.notify_all();
    drain(lock);
    while (finished_ != count_) {
        // The last bands are usually a moment away: yield rather than sleep.
        lock.unlock();
        for (int spin = 0; spin < 200 && !allDone(); ++spin)
            std::this_thread::yield();
        lock.lock();
        if (finished_ != count_) done_.wait_for(lock, std::chrono::microseconds(200));
    }
    job_ = nullptr;
    count_ = 0;
    next_ = 0;
}

}  // namespace engine
