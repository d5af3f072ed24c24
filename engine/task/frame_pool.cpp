#include "engine/task/frame_pool.h"

#include <new>

namespace engine {

namespace detail {

constinit thread_local TaskFrameLists tTaskFrameLists{};

namespace {

// Cached frames start on a cache line, so a frame of n lines' size touches n lines.
constexpr std::align_val_t kAlignment{kTaskFrameGrain};

struct ListsReleaser {
    ~ListsReleaser() {
        TaskFrameLists& lists = tTaskFrameLists;
        lists.closed = true;
        lists.releaserArmed = false;
        for (std::size_t c = 0; c < kTaskFrameClasses; ++c) {
            while (FreeTaskFrame* f = lists.heads[c]) {
                lists.heads[c] = f->next;
                ::operator delete(f, kAlignment);
            }
            lists.counts[c] = 0;
        }
    }
};

}  // namespace

void* allocateTaskFrameFromHeap(std::size_t size) {
    const std::size_t c = taskFrameClass(size);
    if (!kTaskFramesPooled || c >= kTaskFrameClasses) return ::operator new(size);
    return ::operator new((c + 1) * kTaskFrameGrain, kAlignment);
}

void releaseTaskFrameToHeap(void* frame, std::size_t) noexcept {
    ::operator delete(frame);
}

// The first frame cached on a thread arms the releaser of its lists; a full class, or a thread that is
// exiting, sends the frame to the heap.
void cacheTaskFrame(void* frame, std::size_t sizeClass) noexcept {
    TaskFrameLists& lists = tTaskFrameLists;
    if (lists.closed || lists.counts[sizeClass] >= kMaxCachedTaskFrames) {
        ::operator delete(frame, kAlignment);
        return;
    }
    if (!lists.releaserArmed) {
        static thread_local ListsReleaser releaser;
        (void)releaser;
        lists.releaserArmed = true;
    }
    pushTaskFrame(lists, frame, sizeClass);
}

}  // namespace detail

std::size_t cachedTaskFrames() {
    std::size_t n = 0;
    for (std::size_t c = 0; c < detail::kTaskFrameClasses; ++c)
        n += detail::tTaskFrameLists.counts[c];
    return n;
}

}  // namespace engine
