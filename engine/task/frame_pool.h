// Memory for task coroutine frames. A task's frames are small and short-lived (many live for one frame),
// so freed frames are kept on free lists by size class and reused, and a steady flow of tasks costs no
// heap call. The lists are per thread, so frames may be made and freed on any thread; a frame freed on
// another thread than the one that made it joins that thread's list. Frames above the largest class, and
// every frame in AddressSanitizer builds (so it still sees a frame used after it ended), go to the heap.
#pragma once

#include <cstddef>

namespace engine {

namespace detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kTaskFramesPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kTaskFramesPooled = false;
#else
inline constexpr bool kTaskFramesPooled = true;
#endif
#else
inline constexpr bool kTaskFramesPooled = true;
#endif

// Classes of 64, 128, .. 1024 bytes; a frame takes the smallest that holds it.
inline constexpr std::size_t kTaskFrameGrain = 64;
inline constexpr std::size_t kTaskFrameClasses = 16;
// At most this many free frames per class stay cached (under 2.3 MB per thread in all).
inline constexpr unsigned kMaxCachedTaskFrames = 256;

struct FreeTaskFrame {
    FreeTaskFrame* next;
};

// Plain data, so reaching it costs no first-use check; emptied when its thread exits.
struct TaskFrameLists {
    FreeTaskFrame* heads[kTaskFrameClasses];
    unsigned counts[kTaskFrameClasses];
    bool releaserArmed;
    bool closed;  // the thread is exiting: frames freed from now on go to the heap
};
extern constinit thread_local TaskFrameLists tTaskFrameLists;

void* allocateTaskFrameFromHeap(std::size_t size);
void releaseTaskFrameToHeap(void* frame, std::size_t size) noexcept;
void cacheTaskFrame(void* frame, std::size_t sizeClass) noexcept;

constexpr std::size_t taskFrameClass(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kTaskFrameGrain;
}

// Puts a freed frame at the head of its class's list.
inline void pushTaskFrame(TaskFrameLists& lists, void* frame, std::size_t sizeClass) noexcept {
    auto* f = static_cast<FreeTaskFrame*>(frame);
    f->next = lists.heads[sizeClass];
    lists.heads[sizeClass] = f;
    ++lists.counts[sizeClass];
}

}  // namespace detail

// The common case (a cached frame, or a frame to cache) inline: a task start and end make no call here.
inline void* allocateTaskFrame(std::size_t size) {
    const std::size_t c = detail::taskFrameClass(size);
    if (detail::kTaskFramesPooled && c < detail::kTaskFrameClasses) {
        detail::TaskFrameLists& lists = detail::tTaskFrameLists;
        if (detail::FreeTaskFrame* f = lists.heads[c]) {
            lists.heads[c] = f->next;
            --lists.counts[c];
            return f;
        }
    }
    return detail::allocateTaskFrameFromHeap(size);
}

inline void releaseTaskFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = detail::taskFrameClass(size);
    if (detail::kTaskFramesPooled && c < detail::kTaskFrameClasses) {
        detail::TaskFrameLists& lists = detail::tTaskFrameLists;
        if (lists.releaserArmed && lists.counts[c] < detail::kMaxCachedTaskFrames) {
            detail::pushTaskFrame(lists, frame, c);
            return;
        }
        detail::cacheTaskFrame(frame, c);
        return;
    }
    detail::releaseTaskFrameToHeap(frame, size);
}

// Frames kept for reuse on the calling thread (for tests).
std::size_t cachedTaskFrames();

}  // namespace engine
