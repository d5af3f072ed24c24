/*
 * Texture2D keeps one Color32 buffer, bottom row first, and the code here reads, writes, converts
 * and encodes it. The constructor, reinitialize and loadImage set the size together with the
 * buffer, because pixel access computes y * width_ + x straight into it. Storage is the same for
 * every format; the format decides only the bytes that raw data and encoded files hold. The
 * encoders and loadImage flip rows, since image files run top down. Sprite adds a pixel rectangle
 * over a shared texture and derives its world size and texture coordinates from that.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/render/display.h"
#include "engine/render/image_codec.h"
#include "engine/render/render_texture.h"

namespace engine {

// Must agree with the byte counts written in getRawTextureData and read in loadRawTextureData:
// both size their buffers from it and then step through without further bounds checks.
int bytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8:
            return 1;
        case TextureFormat::RGB24:
            return 3;
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            return 4;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return 4;
}

namespace {

// Zero is raised to 1 silently; only a negative size is logged.
int checkedSize(int v, const char* what) {
    if (v < 0) Log::error(std::string("Texture2D: negative ") + what + " raised to 1");
    return std::max(1, v);
}

using texture_sampling::floorToInt;
using texture_sampling::wrapIndex;

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    width_ = checkedSize(width, "width");
    height_ = checkedSize(height, "height");
    // Both factors are widened before multiplying: 50000 x 50000 is 2.5 billion pixels, more than
    // a 32-bit int holds.
    pixels_.assign(size_t(width_) * size_t(height_), Color32{255, 255, 255, 255});
}

Color Texture2D::getPixel(int x, int y) const {
    return getPixel32(x, y).toColor();
}

Color32 Texture2D::getPixel32(int x, int y) const {
    // Sizes of at least 1 keep the clamp range valid. In a texture 4 wide, x = 9 reads column 3.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Texture2D::setPixel(int x, int y, Color c) {
    setPixel32(x, y, Color32::fromColor(c));
}

void Texture2D::setPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = c;
}

// Blends the four pixels around the point, first along x in two rows, then between the rows. It
// blends whatever filterMode says.
Color Texture2D::getPixelBilinear(float u, float v) const {
    // Pixel centres sit at half coordinates, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5,
    // an even mix of columns 1 and 2; u = 0 gives -0.5, so under Repeat column 3 mixes evenly with
    // column 0.
    const float fx = u * float(width_) - 0.5f, fy = v * float(height_) - 0.5f;
    // floorToInt stops at 2147483520, so x0 + 1 and y0 + 1 below cannot overflow.
    const int x0 = floorToInt(fx), y0 = floorToInt(fy);
    const float tx = fx - std::floor(fx), ty = fy - std::floor(fy);
    auto at = [&](int x, int y) {
        return pixels_[size_t(wrapIndex(y, height_, wrapMode)) * size_t(width_) +
                       size_t(wrapIndex(x, width_, wrapMode))]
            .toColor();
    };
    const Color bottom = Color::lerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const Color top = Color::lerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::lerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (Color32 p : pixels_)
        out.push_back(p.toColor());
    return out;
}

// All or nothing: on a wrong count the old pixels stay as they were.
bool Texture2D::setPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::error("Texture2D.setPixels: " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + " x " + std::to_string(height_) + " texture");
        return false;
    }
    pixels_ = pixels;
    return true;
}

// The count is checked in setPixels32, after the whole input has been converted.
bool Texture2D::setPixels(const std::vector<Color>& pixels) {
    std::vector<Color32> converted;
    converted.reserve(pixels.size());
    for (const Color& c : pixels)
        converted.push_back(Color32::fromColor(c));
    return setPixels32(converted);
}

void Texture2D::fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

// Unlike the constructor, refuses zero and negative sizes instead of raising them, and leaves the
// texture untouched when it does.
bool Texture2D::reinitialize(int width, int height, TextureFormat format) {
    if (width <= 0 || height <= 0) {
        Log::error("Texture2D.reinitialize: size must be positive");
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    pixels_.assign(size_t(width_) * size_t(height_), Color32{0, 0, 0, 0});
    return true;
}

void Texture2D::readPixels(const Rect& source, int destX, int destY, bool) {
    RenderTexture* target = RenderTexture::active();
    const FrameBuffer& from = target ? target->frameBuffer() : Display::screen();
    // The rectangle is floored to whole pixels: a width of 3.9 reads 3 columns.
    const int sx = floorToInt(source.x), sy = floorToInt(source.y);
    const int sw = floorToInt(source.width), sh = floorToInt(source.height);
    // The part that lies inside both images, copied a row at a time (rows are contiguous in both).
    const int col0 = std::max({0, -sx, -destX});
    // Columns and rows count from the corner of the source rectangle. With sx = -2, sw = 8, destX
    // = 1, a source 10 wide and a texture 4 wide, col0 = max(0, 2, -1) = 2 and col1 = min(8, 12,
    // 3) = 3, so only source column 0 is copied, to column 3.
    const int row0 = std::max({0, -sy, -destY});
    const int col1 = std::min({sw, from.width() - sx, width_ - destX});
    const int row1 = std::min({sh, from.height() - sy, height_ - destY});
    // An empty rectangle copies nothing and logs nothing.
    const bool clipped = sw > 0 && sh > 0 && (col0 > 0 || row0 > 0 || col1 < sw || row1 < sh);
    // The column test keeps std::copy from getting a negative length when the images do not
    // overlap sideways.
    for (int row = row0; row < row1 && col0 < col1; ++row) {
        const Color32* src = from.pixels() + from.indexOf(sx + col0, sy + row);
        std::copy(
            src, src + (col1 - col0),
            pixels_.begin() + std::ptrdiff_t(size_t(destY + row) * size_t(width_) + size_t(destX + col0)));
    }
    if (clipped)
        Log::error("Texture2D.readPixels: reading pixels out of bounds; the outside part is skipped");
}

std::vector<uint8_t> Texture2D::getRawTextureData() const {
    const int bpp = bytesPerPixel(format_);
    std::vector<uint8_t> out(pixels_.size() * size_t(bpp));
    uint8_t* o = out.data();
    for (Color32 p : pixels_) {
        switch (format_) {
            case TextureFormat::Alpha8:
                *o++ = p.a;
                break;
            case TextureFormat::RGB24:
                *o++ = p.r, *o++ = p.g, *o++ = p.b;
                break;
            case TextureFormat::ARGB32:
                *o++ = p.a, *o++ = p.r, *o++ = p.g, *o++ = p.b;
                break;
            case TextureFormat::RGBA32:
                *o++ = p.r, *o++ = p.g, *o++ = p.b, *o++ = p.a;
                break;
        }
    }
    return out;
}

bool Texture2D::loadRawTextureData(const std::vector<uint8_t>& data) {
    const int bpp = bytesPerPixel(format_);
    // The size must match exactly, so surplus bytes are refused too. The loop below reads without
    // checks and relies on this.
    if (data.size() != pixels_.size() * size_t(bpp)) {
        Log::error("Texture2D.loadRawTextureData: not enough data provided (" + std::to_string(data.size()) +
                   " bytes for " + std::to_string(pixels_.size() * size_t(bpp)) + ")");
        return false;
    }
    const uint8_t* in = data.data();
    for (Color32& p : pixels_) {
        switch (format_) {
            case TextureFormat::Alpha8:
                // One byte carries alpha alone, so colour becomes white. An Alpha8 round trip
                // through raw data therefore loses the original colour.
                p = {255, 255, 255, in[0]};
                break;
            case TextureFormat::RGB24:
                p = {in[0], in[1], in[2], 255};
                break;
            case TextureFormat::ARGB32:
                // Alpha comes first in the bytes but last in Color32.
                p = {in[1], in[2], in[3], in[0]};
                break;
            case TextureFormat::RGBA32:
                p = {in[0], in[1], in[2], in[3]};
                break;
        }
        in += bpp;
    }
    return true;
}

namespace {

// Rows top first with the given channels (1 alpha, 3 RGB, 4 RGBA).
std::vector<uint8_t> topDown(const std::vector<Color32>& pixels, int width, int height, int channels) {
    std::vector<uint8_t> out(size_t(width) * size_t(height) * size_t(channels));
    uint8_t* o = out.data();
    // With height 3 the stored rows go out in the order 2, 1, 0.
    for (int y = height - 1; y >= 0; --y) {
        const Color32* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const Color32 p = row[x];
            if (channels == 1) {
                *o++ = p.a;
            } else {
                *o++ = p.r, *o++ = p.g, *o++ = p.b;
                if (channels == 4) *o++ = p.a;
            }
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> Texture2D::encodeToPNG() const {
    // ARGB32 also takes four channels and is written red first, because topDown works from Color32
    // and not from the raw byte order.
    const int channels = format_ == TextureFormat::Alpha8 ? 1 : format_ == TextureFormat::RGB24 ? 3 : 4;
    const auto rows = topDown(pixels_, width_, height_, channels);
    return image_codec::encodePng(rows.data(), width_, height_, channels);
}

std::vector<uint8_t> Texture2D::encodeToJPG(int quality) const {
    // JPEG has no alpha channel, so the four-byte formats drop theirs. Alpha8 sends its alpha as
    // the single channel.
    const int channels = format_ == TextureFormat::Alpha8 ? 1 : 3;
    const auto rows = topDown(pixels_, width_, height_, channels);
    return image_codec::encodeJpg(rows.data(), width_, height_, channels, quality);
}

bool Texture2D::loadImage(const std::vector<uint8_t>& bytes) {
    // Four channels are requested whatever the format, which the row arithmetic below depends on.
    // Nothing is changed before the decode has succeeded.
    auto image = image_codec::decode(bytes, 4);
    if (!image) return false;
    width_ = image->width;
    height_ = image->height;
    // Left at Alpha8, raw data and the encoders would give only the alpha of the loaded image. The
    // other formats are kept.
    if (format_ == TextureFormat::Alpha8) format_ = TextureFormat::RGBA32;
    pixels_.resize(size_t(width_) * size_t(height_));
    for (int y = 0; y < height_; ++y) {
        // Flips to bottom row first: for height 3, y = 0 reads decoded row 2.
        const uint8_t* row = image->pixels.data() + size_t(height_ - 1 - y) * size_t(width_) * 4;
        for (int x = 0; x < width_; ++x)
            pixels_[size_t(y) * size_t(width_) + size_t(x)] = {row[4 * x], row[4 * x + 1], row[4 * x + 2],
                                                               row[4 * x + 3]};
    }
    return true;
}

// Built on the first call and then shared by all callers, so a write through the pointer shows
// everywhere it is used. No fill is needed, as new textures are white.
const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> t = [] {
        auto tex = std::make_shared<Texture2D>(4, 4);
        tex->setName("White");
        return tex;
    }();
    return t;
}

const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
    static const std::shared_ptr<Texture2D> t = [] {
        auto tex = std::make_shared<Texture2D>(4, 4);
        tex->fill({0, 0, 0, 255});
        tex->setName("Black");
        return tex;
    }();
    return t;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // The name is read before the move below, which leaves the parameter null.
    if (texture) s->setName(texture->name());
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    // Stored in pixels: a 64 x 32 rect with pivot (0.5, 0.5) gives (32, 16).
    s->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
    // Zero, negative and NaN scales become 100, which keeps size() from dividing by zero.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

Vector2 Sprite::size() const {
    return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

// Uses the texture's size at the time of the call, so the result changes if the texture is
// resized. For a texture 128 wide, a rect at x = 32 with width 64 gives 0.25 and 0.5. Without a
// texture it is the whole unit square.
Rect Sprite::uvRect() const {
    if (!texture_) return {0, 0, 1, 1};
    const float w = float(texture_->width()), h = float(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine

PP_TYPE_IMPL(engine::Texture)
PP_TYPE_IMPL(engine::Texture2D)
PP_TYPE_IMPL(engine::Sprite)
