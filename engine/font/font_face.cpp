/*
 * Turns characters into shared coverage images through FreeType. `open` loads a scalable face, and
 * afterwards `glyph` and `measure` round the asked size with `quantizedSize` and go through
 * `glyphLocked`, which answers from the cache or sets the face's size and renders. The face holds
 * one current size and one glyph slot, so every size change and render after opening happens under
 * `mutex_`.
 */
#include "engine/font/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    long size = -1;  // the size the face is set to
    // The face goes first because FT_Done_FreeType also destroys the faces still attached to the
    // library. Either handle can be null when `open` stopped halfway.
    ~Handles() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

std::unique_ptr<FontFace> FontFace::open(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<FontFace> {
        if (error) *error = why;
        return nullptr;
    };
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<FontFace> font(new FontFace());
    font->ft_ = std::make_unique<Handles>();
    if (FT_Init_FreeType(&font->ft_->library) != 0) return fail("FreeType could not start");
    if (FT_New_Face(font->ft_->library, file.c_str(), 0, &font->ft_->face) != 0)
        return fail("FreeType cannot read " + file.string());
    FT_Face face = font->ft_->face;
    if (!FT_IS_SCALABLE(face)) return fail(file.string() + " is not a scalable font");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    font->file_ = file;
    font->family_ = face->family_name ? face->family_name : "";
    font->style_ = face->style_name ? face->style_name : "";
    // Converts font units to ems: an ascender of 1536 with 2048 units per em gives 0.75. Without a
    // units value the defaults in the header stay.
    if (face->units_per_EM > 0) {
        font->ascender_ = float(face->ascender) / float(face->units_per_EM);
        font->descender_ = float(face->descender) / float(face->units_per_EM);
    }
    return font;
}

// Defined here because the unique_ptr to Handles needs the complete type to destroy it.
FontFace::~FontFace() = default;

long FontFace::quantizedSize(float pixelSize) {
    // Written as a negation so that NaN also lands on the smallest size, 16/64 of a pixel.
    if (!(pixelSize > 0)) return 16;
    // The cap of 4096 pixels keeps the conversion to long in range, even for infinity. For example
    // 12.3 gives 49.2, rounds to 49 quarters and returns 784, which is 12.25 pixels in 64ths.
    const float quarters = std::min(std::round(pixelSize * 4.f), 4.f * 4096.f);
    return std::max(1L, long(quarters)) * 16;
}

bool FontFace::hasGlyph(char32_t c) const {
    std::lock_guard lock(mutex_);
    return FT_Get_Char_Index(ft_->face, FT_ULong(c)) != 0;
}

size_t FontFace::cachedGlyphs() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

std::shared_ptr<const GlyphImage> FontFace::glyph(char32_t c, float pixelSize) {
    std::lock_guard lock(mutex_);
    // The returned pointer is copied while the lock is still held, so the caller's image outlives
    // a later clearing of the cache.
    return glyphLocked(c, quantizedSize(pixelSize));
}

float FontFace::measure(const std::u32string& text, float pixelSize) {
    std::lock_guard lock(mutex_);
    const long size = quantizedSize(pixelSize);
    float width = 0;
    // Calls `glyphLocked` rather than `glyph`, since the mutex is already held and is not
    // recursive. No kerning is added.
    for (char32_t c : text)
        width += glyphLocked(c, size)->advance;
    return width;
}

namespace {

// Renders one glyph; an empty image when FreeType fails on it.
GlyphImage render(FT_Face face, char32_t c) {
    GlyphImage image;
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(c));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return image;
    // Set before rendering, so a glyph whose bitmap fails still moves the pen.
    image.advance = float(face->glyph->advance.x) / 64.f;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return image;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return image;
    image.width = int(bitmap.width);
    image.height = int(bitmap.rows);
    image.left = face->glyph->bitmap_left;
    image.top = face->glyph->bitmap_top;
    image.coverage.resize(size_t(image.width) * size_t(image.height));
    for (int row = 0; row < image.height; ++row) {
        // Source rows are `pitch` bytes apart, which can exceed the width; the copy packs them
        // without padding.
        const unsigned char* src = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
        std::copy(src, src + image.width, image.coverage.begin() + std::ptrdiff_t(row) * image.width);
    }
    return image;
}

}  // namespace

// The caller must hold `mutex_`. The reference points into the cache, so it is good only until an
// insertion clears the map.
const std::shared_ptr<const GlyphImage>& FontFace::glyphLocked(char32_t c, long size) {
    const auto key = std::make_pair(c, size);
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    if (cache_.size() >= kCacheLimit) cache_.clear();
    FT_Face face = ft_->face;
    // At 72 dpi a point equals a pixel, and width 0 means the same as the height. If FreeType
    // refuses the size, the recorded one stays different and an empty image is cached for this
    // key.
    if (ft_->size != size && FT_Set_Char_Size(face, 0, size, 72, 72) == 0) ft_->size = size;
    GlyphImage image = ft_->size == size ? render(face, c) : GlyphImage{};
    return cache_[key] = std::make_shared<const GlyphImage>(std::move(image));
}

}  // namespace engine
