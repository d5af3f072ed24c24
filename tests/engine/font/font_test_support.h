// Shared pieces of the font tests: the system's default font and the ink of a frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/font/font_face.h"
#include "engine/font/fonts.h"
#include "engine/render/frame_buffer.h"

namespace engine::testing {

inline std::filesystem::path systemFont(const char* name = "DejaVuSans") {
    return std::filesystem::path(Fonts::kSystemFolder) / (std::string(name) + ".ttf");
}

// Opens a system font; a missing one fails the test (scripts/setup.sh installs fonts-dejavu-core).
inline std::unique_ptr<FontFace> openSystemFont(const char* name = "DejaVuSans") {
    std::string error;
    auto face = FontFace::open(systemFont(name), &error);
    EXPECT_NE(face, nullptr) << error << " (scripts/setup.sh installs fonts-dejavu-core)";
    return face;
}

// The smallest rectangle holding every pixel that differs from `background` (empty when none).
inline PixelRect inkBounds(const FrameBuffer& fb, Color32 background) {
    int x0 = fb.width(), y0 = fb.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (!(fb.pixel(x, y) == background)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine::testing
