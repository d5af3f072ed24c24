#include "engine/task/frame_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace engine::testing {
namespace {

// Frames are cached only where the pool is on (it is off under AddressSanitizer).
bool pooled() {
    void* probe = allocateTaskFrame(40);
    const size_t before = cachedTaskFrames();
    releaseTaskFrame(probe, 40);
    const bool cached = cachedTaskFrames() == before + 1;
    releaseTaskFrame(allocateTaskFrame(40), 40);  // leaves the cache as it found it
    return cached;
}

TEST(TaskFramePool, FreedFrameIsReusedForAnyFrameOfItsSizeClass) {
    if (!pooled()) GTEST_SKIP() << "frames go to the heap in this build";
    struct Case {
        size_t freed, asked;
        bool reused;
    };
    const Case cases[] = {
        {200, 200, true},    // the same size
        {193, 256, true},    // both in the class of 256 bytes
        {256, 257, false},   // the next class
        {100, 40, false},    // a smaller class
        {1024, 1024, true},  // the largest class
    };
    for (const Case& c : cases) {
        void* frame = allocateTaskFrame(c.freed);
        std::memset(frame, 0xab, c.freed);  // the whole size is usable
        releaseTaskFrame(frame, c.freed);
        void* next = allocateTaskFrame(c.asked);
        std::memset(next, 0xcd, c.asked);
        EXPECT_EQ(next == frame, c.reused) << c.freed << " then " << c.asked;
        releaseTaskFrame(next, c.asked);
    }
}

TEST(TaskFramePool, LargeFramesAreNotCached) {
    const size_t before = cachedTaskFrames();
    void* frame = allocateTaskFrame(4000);
    std::memset(frame, 1, 4000);
    releaseTaskFrame(frame, 4000);
    EXPECT_EQ(cachedTaskFrames(), before);
}

TEST(TaskFramePool, CacheStaysBoundedAfterABurstOfFrames) {
    if (!pooled()) GTEST_SKIP() << "frames go to the heap in this build";
    std::vector<void*> frames;
    for (int i = 0; i < 5000; ++i)
        frames.push_back(allocateTaskFrame(120));
    const size_t before = cachedTaskFrames();
    for (void* f : frames)
        releaseTaskFrame(f, 120);
    const size_t kept = cachedTaskFrames() - before;
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, frames.size());
}

TEST(TaskFramePool, FramesMayCrossThreadsAndEachThreadKeepsItsOwnCache) {
    if (!pooled()) GTEST_SKIP() << "frames go to the heap in this build";
    void* madeHere = allocateTaskFrame(300);
    void* madeThere = nullptr;
    size_t cachedThere = 0;
    const size_t cachedHere = cachedTaskFrames();
    std::thread worker([&] {
        madeThere = allocateTaskFrame(300);
        releaseTaskFrame(madeHere, 300);  // joins the worker's cache, freed when the worker ends
        cachedThere = cachedTaskFrames();
    });
    worker.join();
    EXPECT_EQ(cachedThere, 1u);
    EXPECT_EQ(cachedTaskFrames(), cachedHere);
    releaseTaskFrame(madeThere, 300);
    EXPECT_EQ(cachedTaskFrames(), cachedHere + 1);
    EXPECT_EQ(allocateTaskFrame(300), madeThere);
    releaseTaskFrame(madeThere, 300);
}

}  // namespace
}  // namespace engine::testing
