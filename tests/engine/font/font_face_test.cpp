// Font files rasterized with FreeType: opening, metrics, glyph images and the glyph cache.
#include "engine/font/font_face.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/font/font_test_support.h"

namespace engine::testing {
namespace {

// Ascender and descender are compared as fractions of the em, measured from the baseline with up
// as positive, so the ranges hold at any pixel size and the descender is negative.
TEST(FontFace, OpensAFontFileWithItsNamesAndVerticalMetrics) {
    auto face = openSystemFont();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->familyName(), "DejaVu Sans");
    EXPECT_EQ(face->styleName(), "Book");
    EXPECT_GT(face->ascender(), 0.7f);
    EXPECT_LT(face->ascender(), 1.0f);
    EXPECT_LT(face->descender(), -0.15f);
    EXPECT_GT(face->descender(), -0.35f);
    auto bold = openSystemFont("DejaVuSans-Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->styleName(), "Bold");
}

TEST(FontFace, FilesThatAreNoFontAreRefusedWithAReason) {
    const auto folder = std::filesystem::temp_directory_path() / "pp_font_face_test";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // FontFace::open reads the file.
    std::ofstream(folder / "junk.ttf") << "not a font at all";
    // Three different ways to fail: a file whose bytes are no font, a path that does not exist,
    // and a folder. Each has to give a null face and fill in the error text.
    struct Case {
        std::filesystem::path file;
    } cases[] = {{folder / "junk.ttf"}, {folder / "missing.ttf"}, {folder}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(FontFace::open(c.file, &error), nullptr) << c.file;
        EXPECT_NE(error.find("FreeType cannot read"), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
}

TEST(FontFace, GlyphsAreProportionalAntiAliasedAndScaleWithTheSize) {
    auto face = openSystemFont();
    ASSERT_NE(face, nullptr);
    const auto h40 = face->glyph('H', 40), h80 = face->glyph('H', 80);
    // DejaVu Sans capitals are 0.73 em high and stand on the baseline.
    EXPECT_NEAR(h40->height, 29, 1);
    // `top` counts the rows from the baseline up to the image's first row. At size 40 a capital is
    // about 0.73 * 40 = 29 rows high, and `top` equal to that height means the letter ends on the
    // baseline.
    EXPECT_NEAR(h40->top, h40->height, 1);
    EXPECT_NEAR(h80->height, 2 * h40->height, 2);
    EXPECT_NEAR(h80->advance, 2 * h40->advance, 1);
    EXPECT_LT(face->glyph('i', 40)->advance, 0.5f * face->glyph('W', 40)->advance) << "proportional";
    // A descender reaches below the baseline.
    const auto g = face->glyph('g', 40);
    // The rows below the baseline are height minus top, so this is positive only for a glyph with
    // a descender.
    EXPECT_GT(g->height, g->top);
    // Edges of a round glyph are partly covered.
    const auto o = face->glyph('O', 40);
    // Coverage holds one byte per pixel, from 0 for no ink to 255 for fully covered.
    ASSERT_EQ(o->coverage.size(), size_t(o->width * o->height));
    int partial = 0, full = 0;
    for (uint8_t c : o->coverage) {
        partial += c > 0 && c < 255;
        full += c == 255;
    }
    EXPECT_GT(partial, 20);
    EXPECT_GT(full, 20);
    // A space has room but no ink.
    const auto space = face->glyph(' ', 40);
    EXPECT_GT(space->advance, 5);
    // This also holds when the space has no pixels, since both sides are then zero.
    EXPECT_EQ(std::count(space->coverage.begin(), space->coverage.end(), 0), long(space->coverage.size()));
}

TEST(FontFace, MeasuresTextAsTheSumOfAdvancesAndKnowsItsCharacters) {
    auto face = openSystemFont();
    ASSERT_NE(face, nullptr);
    // A plain sum of advances is expected, so kerning between the letters would break this check.
    const float expected =
        face->glyph('L', 30)->advance + face->glyph('v', 30)->advance + face->glyph('1', 30)->advance;
    EXPECT_FLOAT_EQ(face->measure(U"Lv1", 30), expected);
    EXPECT_FLOAT_EQ(face->measure(U"", 30), 0);
    EXPECT_TRUE(face->hasGlyph('A'));
    EXPECT_TRUE(face->hasGlyph(U'\u21bb')) << "the restart arrow";
    EXPECT_TRUE(face->hasGlyph(U'\u2699')) << "the settings gear";
    EXPECT_FALSE(face->hasGlyph(U'\ue000')) << "a private-use character";
    // A character the font lacks still yields an image, so callers can draw text without asking
    // hasGlyph first.
    EXPECT_GT(face->glyph(U'\ue000', 30)->width, 0) << "drawn as the missing-glyph box";
}

TEST(FontFace, CachesGlyphsPerQuarterPixelSizeWithinItsLimit) {
    auto face = openSystemFont();
    ASSERT_NE(face, nullptr);
    // Sizes are counted in 1/64 pixel and rounded to the nearest multiple of 16, a quarter pixel.
    // 20.1 * 64 = 1286.4 rounds down to 1280, while 20.2 * 64 = 1292.8 rounds up to 1296.
    EXPECT_EQ(FontFace::quantizedSize(20.f), 20 * 64);
    EXPECT_EQ(FontFace::quantizedSize(20.1f), 20 * 64);
    EXPECT_EQ(FontFace::quantizedSize(20.2f), 20 * 64 + 16);
    // Zero and negative sizes are raised to the smallest step, 16.
    EXPECT_EQ(FontFace::quantizedSize(0.f), 16);
    EXPECT_EQ(FontFace::quantizedSize(-3.f), 16);
    // This compares the pointers, not the pixels: equal means both sizes share one cached image.
    EXPECT_EQ(face->glyph('A', 20.f), face->glyph('A', 20.1f)) << "one cached image";
    EXPECT_NE(face->glyph('A', 20.f), face->glyph('A', 21.f));
    // Each k makes a new pair of letter and size, for example k = 27 gives 'B' at 8.25, so the
    // loop asks for ten more images than the cache may hold.
    for (int k = 0; k < int(FontFace::kCacheLimit) + 10; ++k)
        face->glyph(char32_t('A' + k % 26), 8.f + float(k / 26) * 0.25f);
    EXPECT_LE(face->cachedGlyphs(), FontFace::kCacheLimit);
    EXPECT_GT(face->glyph('A', 200.f)->height, 100) << "still renders after starting over";
}

}  // namespace
}  // namespace engine::testing
