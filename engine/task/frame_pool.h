// Memory for task coroutine frames. A task's frames are small and short-lived (many live for one frame),
// so freed frames are kept on free lists by size class and reused, and a steady flow of tasks costs no
// heap call. The lists are per thread, so frames may be made and freed on any thread; a frame freed on
// another thread than the one that made it joins that thread's list. Frames above the largest class, and
// every frame in AddressSanitizer builds (so it still sees a frame used after it ended), go to the heap.
#pragma once

#include <cstddef>

namespace engine {

void* allocateTaskFrame(std::size_t size);
void releaseTaskFrame(void* frame, std::size_t size) noexcept;

// Frames kept for reuse on the calling thread (for tests).
std::size_t cachedTaskFrames();

}  // namespace engine
