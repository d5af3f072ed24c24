// Headless frame capture: while alive, writes every Nth drawn screen frame as a PNG file (RGB, the
// screen's alpha is not kept) named frame_<frame number, six digits or more>.png in one folder, for
// example frame_000120.png. The frame number is Time::frameCount(), and a frame is written when it is
// a multiple of N. The folder is the app's choice (its command line), created when missing; file names
// are made here, never from content. Create it after the Engine: it asks for screen frames.
#pragma once

#include <string>

#include "engine/scene/event.h"

namespace engine {

class FrameBuffer;

class FrameCapture {
  public:
    FrameCapture(std::string folder, int every = 1);
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    const std::string& folder() const { return folder_; }
    int every() const { return every_; }
    int framesWritten() const { return written_; }
    const std::string& lastFile() const { return lastFile_; }

    // The file name used for a frame number.
    static std::string fileName(long long frame);
    // Writes one frame to a PNG file (RGB); false, with a logged error, when it could not be written.
    static bool writePng(const FrameBuffer& frame, const std::string& path);

  private:
    void capture(const FrameBuffer& frame);

    std::string folder_;
    int every_;
    int written_ = 0;
    std::string lastFile_;
    ScopedConnection connection_;
};

}  // namespace engine
