// A fixed pool of worker threads for the rasteriser: run(n, job) calls job(i) for every i in [0, n), on
// the workers and on the calling thread, and returns when all are done. The pool starts its threads the
// first time it needs them, keeps them (up to the most ever asked for), and joins them at exit. A run
// asked for from within a job (a band drawing a large rectangle) runs its indices on that thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterWorkers {
  public:
    static RasterWorkers& instance();
    ~RasterWorkers();

    using Job = void (*)(void* context, int index);
    // Runs job over [0, count) with `threads` threads in all (the caller's included).
    void run(int threads, int count, Job job, void* context);

  private:
    void ensure(int workers);
    void work();
    void drain(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    // The current job; `generation_` changes when one is posted.
    Job job_ = nullptr;
    void* context_ = nullptr;
    int count_ = 0;
    int next_ = 0;      // the next index to hand out
    int finished_ = 0;  // indices done
    int active_ = 0;    // workers asked to join the current job
    int joined_ = 0;    // of those, how many have left it
    uint64_t generation_ = 0;
    // Mirrors for looking without the lock: the generation posted last, and whether its job is done.
    std::atomic<uint64_t> posted_{0};
    std::atomic<int> doneCount_{-1};
    bool allDone() const { return doneCount_.load(std::memory_order_acquire) == expected_; }
    int expected_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
