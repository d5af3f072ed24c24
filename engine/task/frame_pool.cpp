#include "engine/task/frame_pool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Classes of 64, 128, .. 1024 bytes; a frame takes the smallest that holds it.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 16;
// At most this many free frames per class stay cached (under 2.3 MB per thread in all).
constexpr unsigned kMaxCachedPerClass = 256;

struct FreeFrame {
    FreeFrame* next;
};

// Plain data, so reaching it costs no first-use check; the releaser below empties it at thread exit.
struct FreeLists {
    FreeFrame* heads[kClasses];
    unsigned counts[kClasses];
    bool releaserArmed;
    bool closed;  // the thread is exiting: frames freed from now on go to the heap
};

constinit thread_local FreeLists tLists{};

struct ListsReleaser {
    ~ListsReleaser() {
        tLists.closed = true;
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeFrame* f = tLists.heads[c]) {
                tLists.heads[c] = f->next;
                ::operator delete(f);
            }
            tLists.counts[c] = 0;
        }
    }
};

[[gnu::noinline]] void armReleaser() {
    static thread_local ListsReleaser releaser;
    (void)releaser;
    tLists.releaserArmed = true;
}

std::size_t classOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* allocateTaskFrame(std::size_t size) {
    const std::size_t c = classOf(size);
    if (!kPooled || c >= kClasses) return ::operator new(size);
    if (FreeFrame* f = tLists.heads[c]) {
        tLists.heads[c] = f->next;
        --tLists.counts[c];
        return f;
    }
    return ::operator new((c + 1) * kGrain);
}

void releaseTaskFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = classOf(size);
    if (!kPooled || c >= kClasses || tLists.closed || tLists.counts[c] >= kMaxCachedPerClass) {
        ::operator delete(frame);
        return;
    }
    if (!tLists.releaserArmed) armReleaser();
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = tLists.heads[c];
    tLists.heads[c] = f;
    ++tLists.counts[c];
}

std::size_t cachedTaskFrames() {
    std::size_t n = 0;
    for (std::size_t c = 0; c < kClasses; ++c)
        n += tLists.counts[c];
    return n;
}

}  // namespace engine
