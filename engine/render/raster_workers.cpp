#include "engine/render/raster_workers.h"

#include <algorithm>

namespace engine {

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
        job(context, index);
        lock.lock();
        if (++finished_ == count_) done_.notify_all();
    }
}

void RasterWorkers::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    uint64_t seen = generation_;
    for (;;) {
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
    if (threads <= 1 || count == 1) {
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
    next_ = 0;
    finished_ = 0;
    active_ = helpers;
    joined_ = 0;
    ++generation_;
    wake_.notify_all();
    drain(lock);
    done_.wait(lock, [&] { return finished_ == count_; });
    job_ = nullptr;
    count_ = 0;
    next_ = 0;
}

}  // namespace engine
