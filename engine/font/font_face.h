// One TrueType font file rasterized with FreeType: anti-aliased glyph images (8-bit coverage) at any
// pixel size, cached per glyph and size. A size is the font's em in pixels, kept to a quarter pixel.
// Hinting is FreeType's light hinting and nothing depends on the machine, so a given font file and
// FreeType version give the same pixels on every run. Safe to use from several threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A glyph's coverage image and where it sits relative to its pen position on the baseline.
struct GlyphImage {
    int width = 0, height = 0;
    int left = 0;                   // pixels from the pen position to the image's left column
    int top = 0;                    // pixels from the baseline up to the image's top row
    float advance = 0;              // pen movement in pixels
    std::vector<uint8_t> coverage;  // width * height, top row first, 0 (none) to 255 (full)
};

class FontFace {
  public:
    // Glyph images kept before the cache starts over (a text under a scale tween asks for many sizes).
    static constexpr size_t kCacheLimit = 4096;

    // Opens a font file; null (with `error` set when given) when FreeType cannot read it.
    static std::unique_ptr<FontFace> open(const std::filesystem::path& file, std::string* error = nullptr);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // The family and style names the file gives ("DejaVu Sans", "Bold").
    const std::string& familyName() const { return family_; }
    const std::string& styleName() const { return style_; }
    // Ascender (positive) and descender (negative) in ems.
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }

    // Whether the font has a glyph of its own for the character (not the missing-glyph box).
    bool hasGlyph(char32_t c) const;
    // The glyph of a character at an em of `pixelSize` pixels (missing characters give the font's
    // missing-glyph image); shared with the cache.
    std::shared_ptr<const GlyphImage> glyph(char32_t c, float pixelSize);
    // The sum of the characters' advances at that size.
    float measure(const std::u32string& text, float pixelSize);
    size_t cachedGlyphs() const;

    // The size FreeType is asked for: the em in 26.6 fixed point, rounded to a quarter pixel, at least
    // a quarter pixel.
    static long quantizedSize(float pixelSize);

  private:
    struct Handles;
    FontFace() = default;
    const std::shared_ptr<const GlyphImage>& glyphLocked(char32_t c, long size);

    std::unique_ptr<Handles> ft_;
    std::filesystem::path file_;
    std::string family_, style_;
    float ascender_ = 0.8f, descender_ = -0.2f;
    mutable std::mutex mutex_;
    std::map<std::pair<char32_t, long>, std::shared_ptr<const GlyphImage>> cache_;
};

}  // namespace engine
