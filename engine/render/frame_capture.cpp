/*
 * Turns rendered frames into numbered PNG files. The constructor prepares the folder and
 * subscribes to the display's frame signal, which from then on drives capture() without further
 * calls from the owner. capture() filters by frame number and passes the frame to writePng, which
 * packs it to RGB, encodes it and saves it through image_codec.
 */
#include "engine/render/frame_capture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/log/log.h"
#include "engine/render/display.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_system.h"
#include "engine/time/time.h"

namespace engine {

FrameCapture::FrameCapture(std::string folder, int every)
    : folder_(std::move(folder)), every_(std::max(1, every)) {
    // With an error code the call reports failure instead of throwing: construction goes on, and
    // writeFile tries to create the folder again at each write.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) Log::error("Frame capture: cannot create folder " + folder_ + ": " + ec.message());
    connection_ = Display::frameRendered().connect([this](const FrameBuffer& f) { capture(f); });
    RenderSystem::ensureInstalled();
}

std::string FrameCapture::fileName(long long frame) {
    char name[48];
    std::snprintf(name, sizeof name, "frame_%06lld.png", frame);
    return name;
}

bool FrameCapture::writePng(const FrameBuffer& frame, const std::string& path) {
    std::vector<uint8_t> rgb(size_t(frame.width()) * size_t(frame.height()) * 3);
    const Color32* p = frame.pixels();
    for (size_t i = 0, n = size_t(frame.width()) * size_t(frame.height()); i < n; ++i) {
        rgb[3 * i] = p[i].r;
        rgb[3 * i + 1] = p[i].g;
        rgb[3 * i + 2] = p[i].b;
    }
    const auto png = image_codec::encodePng(rgb.data(), frame.width(), frame.height(), 3);
    if (png.empty()) {
        Log::error("Frame capture: could not encode " + path);
        return false;
    }
    return image_codec::writeFile(path, png);
}

void FrameCapture::capture(const FrameBuffer& frame) {
    const long long n = static_cast<long long>(Time::frameCount());
    // every_ is at least 1, so the remainder is defined; with 30, frames 0, 30 and 60 pass.
    if (n % every_ != 0) return;
    const std::string path = (std::filesystem::path(folder_) / fileName(n)).string();
    if (writePng(frame, path)) {
        ++written_;
        lastFile_ = path;
    }
}

}  // namespace engine
