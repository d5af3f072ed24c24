/*
 * Wraps stb to turn pixel arrays into PNG or JPEG bytes and image bytes back into pixels, and
 * moves whole files to and from disk. Both encoders check their input with usable() and collect
 * stb's output through appendBytes. Encoding and decoding work in memory only, so callers pair
 * them with writeFile or readFile.
 */
#include "engine/render/image_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/log/log.h"
#include "engine/render/frame_buffer.h"

namespace engine::image_codec {

namespace {

// stb may call this several times for one image, so each block is appended; context is the
// encoder's output vector.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

bool usable(const uint8_t* pixels, int width, int height, int channels) {
    if (!pixels || width <= 0 || height <= 0 || channels < 1 || channels > 4) return false;
    // stb works with int strides and sizes.
    return int64_t(width) * height * channels < std::numeric_limits<int>::max();
}

}  // namespace

std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int channels) {
    std::vector<uint8_t> out;
    if (!usable(pixels, width, height, channels)) return out;
    // The stride is width * channels because rows have no padding. A failed run may leave partial
    // bytes, which are dropped so that empty means failure.
    if (!stbi_write_png_to_func(appendBytes, &out, width, height, channels, pixels, width * channels))
        out.clear();
    return out;
}

std::vector<uint8_t> encodeJpg(const uint8_t* pixels, int width, int height, int channels, int quality) {
    std::vector<uint8_t> out;
    if (!usable(pixels, width, height, channels)) return out;
    quality = std::clamp(quality, 1, 100);
    if (!stbi_write_jpg_to_func(appendBytes, &out, width, height, channels, pixels, quality)) out.clear();
    return out;
}

std::optional<Image> decode(const std::vector<uint8_t>& bytes, int desiredChannels) {
    if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) return std::nullopt;
    int w = 0, h = 0, fileChannels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &fileChannels,
                                          std::clamp(desiredChannels, 0, 4));
    if (!data) return std::nullopt;
    Image image;
    image.width = w;
    image.height = h;
    // stb reports the file's own channel count even when it converts, so a requested count wins:
    // an RGB file decoded with 4 gives fileChannels 3 but four bytes per pixel.
    image.channels = desiredChannels > 0 ? std::min(desiredChannels, 4) : fileChannels;
    image.pixels.assign(data, data + size_t(w) * size_t(h) * size_t(image.channels));
    stbi_image_free(data);
    return image;
}

Image fromFrameBuffer(const FrameBuffer& frame) {
    Image image;
    image.width = frame.width();
    image.height = frame.height();
    image.channels = 4;
    image.pixels.resize(size_t(frame.width()) * size_t(frame.height()) * 4);
    static_assert(sizeof(Color32) == 4);
    // An empty vector's data pointer may be null, which memcpy does not accept even for zero
    // bytes.
    if (!image.pixels.empty()) std::memcpy(image.pixels.data(), frame.pixels(), image.pixels.size());
    return image;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    const std::filesystem::path p(path);
    // The error code only prevents a throw; if the folder is still missing, the open below fails
    // and is logged.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        Log::error("Could not write image file " + path);
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives an empty vector, not nullopt; decode() then refuses it.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
}

}  // namespace engine::image_codec
