// compare_window_frames SHOT.xwd FRAMES_DIR [FIRST]
// Checks that a screenshot of the game's window (an X window dump, as `xwd -id` writes it) shows exactly
// one of the frames the same run wrote with --capture (frame_<number>.png, numbers from FIRST on): every
// pixel's red, green and blue equal. Prints "frame <number>" of the earliest match and exits 0;
// otherwise prints the closest frame and how many pixels differ, and exits 1 (2 for unreadable input).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image_codec.h"

namespace {

using engine::image_codec::Image;

uint32_t bigEndian(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}

int shiftOf(uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// The RGB pixels of a 24- or 32-bit TrueColor ZPixmap dump.
std::optional<Image> readXwd(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 100) {
        error = "too short for a window dump";
        return std::nullopt;
    }
    auto field = [&](int k) { return bigEndian(b, size_t(k) * 4); };
    const uint32_t headerSize = field(0), format = field(2), width = field(4), height = field(5);
    const uint32_t byteOrder = field(7), bitsPerPixel = field(11), bytesPerLine = field(12);
    const uint32_t red = field(14), green = field(15), blue = field(16), colors = field(19);
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) {
        error = "not a 24/32-bit ZPixmap dump";
        return std::nullopt;
    }
    const size_t start = size_t(headerSize) + size_t(colors) * 12;
    if (width == 0 || height == 0 || start + size_t(bytesPerLine) * height > b.size()) {
        error = "truncated pixel data";
        return std::nullopt;
    }
    Image image{int(width), int(height), 3, std::vector<uint8_t>(size_t(width) * height * 3)};
    const size_t bytes = bitsPerPixel / 8;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = start + size_t(y) * bytesPerLine + x * bytes;
            uint32_t v = 0;
            for (size_t i = 0; i < bytes; ++i)
                v |= uint32_t(b[at + i]) << (byteOrder == 0 ? 8 * i : 8 * (bytes - 1 - i));
            uint8_t* out = &image.pixels[(size_t(y) * width + x) * 3];
            out[0] = uint8_t((v & red) >> shiftOf(red));
            out[1] = uint8_t((v & green) >> shiftOf(green));
            out[2] = uint8_t((v & blue) >> shiftOf(blue));
        }
    return image;
}

// Pixels whose RGB differ; -1 for different sizes.
long differingPixels(const Image& shot, const Image& frame) {
    if (shot.width != frame.width || shot.height != frame.height) return -1;
    long n = 0;
    for (size_t p = 0; p < size_t(shot.width) * shot.height; ++p) {
        const uint8_t* a = &shot.pixels[p * 3];
        const uint8_t* f = &frame.pixels[p * size_t(frame.channels)];
        if (a[0] != f[0] || a[1] != f[1] || a[2] != f[2]) ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: compare_window_frames SHOT.xwd FRAMES_DIR [FIRST]\n");
        return 2;
    }
    const long long first = argc == 4 ? std::atoll(argv[3]) : 0;
    std::string error;
    const std::optional<Image> shot = readXwd(argv[1], error);
    if (!shot) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 2;
    }
    // (number, path) of frame_<number>.png files from `first` on, earliest first.
    std::vector<std::pair<long long, std::filesystem::path>> frames;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2])) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png" || name.rfind("frame_", 0) != 0) continue;
        const long long number = std::atoll(name.c_str() + 6);
        if (number >= first) frames.emplace_back(number, entry.path());
    }
    std::sort(frames.begin(), frames.end());
    long best = -1;
    std::string bestName;
    for (const auto& [number, path] : frames) {
        const auto bytes = engine::image_codec::readFile(path.string());
        if (!bytes) continue;
        const auto frame = engine::image_codec::decode(*bytes, 3);
        if (!frame) continue;
        const long diff = differingPixels(*shot, *frame);
        if (diff == 0) {
            std::printf("frame %lld\n", number);
            return 0;
        }
        if (diff > 0 && (best < 0 || diff < best)) best = diff, bestName = path.filename().string();
    }
    std::fprintf(stderr, "%s (%dx%d) matches none of %zu frames; closest %s with %ld pixels differing\n",
                 argv[1], shot->width, shot->height, frames.size(), bestName.c_str(), best);
    return 1;
}
