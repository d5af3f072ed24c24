// PNG and JPEG encoding (and decoding, for tests and loaded textures) of 8-bit images, through stb.
//
// Pixel data is tightly packed rows, top row first, with 1 to 4 channels (grey, grey + alpha, RGB,
// RGBA). Encoders return the file bytes in memory; an empty result means the input was unusable
// (zero or negative size, channel count outside 1..4, too little data) or the encoder failed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FrameBuffer;

namespace image_codec {

// Decoded or to-be-encoded pixels (named within image_codec: engine::Image is the UI's image element).
struct Image {
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> pixels;  // rows top first, channels per pixel
};

std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int channels);
// quality 1..100 (clamped); 75 is the usual default.
std::vector<uint8_t> encodeJpg(const uint8_t* pixels, int width, int height, int channels, int quality = 75);
inline std::vector<uint8_t> encodePng(const Image& image) {
    return encodePng(image.pixels.data(), image.width, image.height, image.channels);
}

// Decodes PNG, JPEG, BMP, TGA and the other formats stb knows; nullopt when the bytes are no image.
// desiredChannels 0 keeps the file's channel count.
std::optional<Image> decode(const std::vector<uint8_t>& bytes, int desiredChannels = 0);

// The frame buffer as RGBA rows top first.
Image fromFrameBuffer(const FrameBuffer& frame);

// Whole-file helpers. writeFile creates missing parent folders and logs an error naming the file when
// it fails; readFile gives nullopt for a missing or unreadable file.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> readFile(const std::string& path);

}  // namespace image_codec
}  // namespace engine
