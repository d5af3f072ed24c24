// Textures and sprites.
//
// Texture2D keeps 8-bit RGBA pixels with row 0 at the bottom (texture coordinates: (0, 0) is the
// bottom-left corner, (1, 1) the top-right). Its format says what getRawTextureData and the encoders
// produce: RGB24 three bytes per pixel (red, green, blue), ARGB32 four (alpha, red, green, blue),
// RGBA32 four (red, green, blue, alpha), Alpha8 one. Raw data runs from the bottom row upwards, each row
// left to right; the PNG and JPEG encoders write the usual top-down files.
//
// A Sprite is a rectangle of a texture (in pixels, y up) with a pivot and a pixels-per-unit scale.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/asset.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// Bytes per pixel of a format.
int bytesPerPixel(TextureFormat format);

class Texture : public SharedAsset {
    PP_TYPE(Texture, SharedAsset)
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  protected:
    Texture() = default;
    int width_ = 0, height_ = 0;
};

class Texture2D : public Texture {
    PP_TYPE(Texture2D, Texture)
  public:
    Texture2D() : Texture2D(1, 1) {}
    // Sizes below one are raised to one (with a logged error for negative sizes). A new texture is
    // opaque white.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Out-of-range coordinates are clamped (reads) or ignored (writes).
    Color getPixel(int x, int y) const;
    Color32 getPixel32(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void setPixel32(int x, int y, Color32 c);
    // Bilinear in texture coordinates, honouring wrapMode (used for sprites and UI sampling).
    Color getPixelBilinear(float u, float v) const;
    // Nearest pixel in texture coordinates, honouring wrapMode (the renderer's sampler; inline, as the
    // pixel loops call it for every pixel).
    Color32 sampleNearest(float u, float v) const;

    // All pixels, bottom row first.
    const std::vector<Color32>& getPixels32() const { return pixels_; }
    std::vector<Color> getPixels() const;
    // Refused with a logged error unless the count is width * height.
    bool setPixels32(const std::vector<Color32>& pixels);
    bool setPixels(const std::vector<Color>& pixels);
    void fill(Color32 c);
    // Uploads are immediate here; kept for callers written against GPU textures.
    void apply(bool updateMipmaps = true, bool makeNoLongerReadable = false) {
        (void)updateMipmaps, (void)makeNoLongerReadable;
    }
    // New size and format; pixels are cleared to transparent black.
    bool reinitialize(int width, int height, TextureFormat format);
    bool reinitialize(int width, int height) { return reinitialize(width, height, format_); }

    // Copies `source` (pixels of the active render texture, or of the screen when none is active; y up)
    // to (destX, destY) of this texture. The part outside either image is skipped with a logged error.
    void readPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // Bytes in this texture's format, bottom row first (see the header comment).
    std::vector<uint8_t> getRawTextureData() const;
    // Refused with a logged error when the size does not match width * height * bytesPerPixel.
    bool loadRawTextureData(const std::vector<uint8_t>& data);

    std::vector<uint8_t> encodeToPNG() const;
    std::vector<uint8_t> encodeToJPG(int quality = 75) const;
    // Decodes PNG or JPEG bytes into this texture (its size changes to the image's). False and unchanged
    // when the bytes are no image.
    bool loadImage(const std::vector<uint8_t>& bytes);

    // Shared 4 x 4 textures.
    static const std::shared_ptr<Texture2D>& whiteTexture();
    static const std::shared_ptr<Texture2D>& blackTexture();

  private:
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = false;
    std::vector<Color32> pixels_;  // bottom row first
};

namespace texture_sampling {

// Floor that stays defined for any float (NaN and huge values map to 0 / the int range). Floats this
// large are whole numbers, so the limits compare the same before and after flooring; in between, the
// truncation stepped down below a negative value is the floor (without a library call).
inline int floorToInt(float v) {
    if (!(v == v)) return 0;
    if (v <= -2147483520.0f) return -2147483520;
    if (v >= 2147483520.0f) return 2147483520;
    const int i = int(v);
    return float(i) > v ? i - 1 : i;
}

// Wraps a pixel index into 0..n-1 by the wrap mode.
inline int wrapIndex(int i, int n, TextureWrapMode mode) {
    if (i >= 0 && i < n) return i;  // inside: the same in every mode
    switch (mode) {
        case TextureWrapMode::Clamp:
            return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
        case TextureWrapMode::Mirror: {
            const int period = 2 * n;
            int m = i % period;
            if (m < 0) m += period;
            return m < n ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default: {
            int m = i % n;
            return m < 0 ? m + n : m;
        }
    }
}

}  // namespace texture_sampling

inline Color32 Texture2D::sampleNearest(float u, float v) const {
    using namespace texture_sampling;
    const int x = wrapIndex(floorToInt(u * float(width_)), width_, wrapMode);
    const int y = wrapIndex(floorToInt(v * float(height_)), height_, wrapMode);
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

class Sprite : public SharedAsset {
    PP_TYPE(Sprite, SharedAsset)
  public:
    Sprite() = default;
    // rect in texture pixels; pivot normalised within rect ((0.5, 0.5) is the centre).
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // In pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units.
    Vector2 size() const;
    // rect in texture coordinates (x, y, width, height in 0..1).
    Rect uvRect() const;
    // Border in pixels (left, bottom, right, top) for nine-slice drawing.
    Vector4 border;

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine

// Enumeration names for content files (declared at global scope, as PP_ENUM requires).
PP_ENUM(engine::TextureFormat, {engine::TextureFormat::Alpha8, "Alpha8"},
        {engine::TextureFormat::RGB24, "RGB24"}, {engine::TextureFormat::RGBA32, "RGBA32"},
        {engine::TextureFormat::ARGB32, "ARGB32"})
PP_ENUM(engine::FilterMode, {engine::FilterMode::Point, "Point"}, {engine::FilterMode::Bilinear, "Bilinear"},
        {engine::FilterMode::Trilinear, "Trilinear"})
PP_ENUM(engine::TextureWrapMode, {engine::TextureWrapMode::Repeat, "Repeat"},
        {engine::TextureWrapMode::Clamp, "Clamp"}, {engine::TextureWrapMode::Mirror, "Mirror"})
