/*
 * Fits a line of text into a box and blends its glyphs into a frame buffer. `forEachGlyph` settles
 * size, alignment and baseline once, then hands every glyph with its whole-pixel position to a
 * callback. `drawLine` blends the shown ones at once through `drawGlyph`, while `placeLine` stores
 * them, so both use the same positions.
 */
#include "engine/font/line_drawing.h"

#include <algorithm>
#include <cmath>

namespace engine::font_lines {

float fittedSize(FontFace& face, const std::u32string& characters, float pixelSize, float boxWidth) {
    if (!(pixelSize > 0)) return 0;
    const float natural = face.measure(characters, pixelSize);
    // A line without any advance returns here too, which keeps the division below from dividing by
    // zero.
    if (natural <= boxWidth || natural <= 0) return pixelSize;
    // Advances do not scale exactly linearly with hinting: step down until the line fits.
    float size = pixelSize * std::max(0.f, boxWidth) / natural;
    // A step of 0.25 matches the face's quarter-pixel sizes. For example a 20 pixel line measuring
    // 200 in a box of 150 starts at 15 and drops to 14.75 if it still measures more than 150.
    // After eight steps the size is taken as it is.
    for (int k = 0; k < 8 && size > 0.25f && face.measure(characters, size) > boxWidth; ++k)
        size -= 0.25f;
    return std::max(size, 0.f);
}

void drawGlyph(FrameBuffer& target, const GlyphImage& glyph, int penX, int baselineY, Color32 color,
               const PixelRect& clip) {
    if (glyph.width <= 0 || glyph.height <= 0 || color.a == 0) return;
    const PixelRect area = clip.intersect(target.bounds());
    const int x0 = penX + glyph.left;
    // `top` counts rows above the baseline: with baseline 100 and top 10 the first row is 109, and
    // ten rows end at 100.
    const int yTop = baselineY + glyph.top - 1;  // screen row of the image's top row
    for (int row = 0; row < glyph.height; ++row) {
        const int y = yTop - row;
        if (y < area.y || y >= area.yMax()) continue;
        // Clips columns in image coordinates: an image starting at x -3 in an area starting at 0
        // begins with column 3.
        const int c0 = std::max(0, area.x - x0), c1 = std::min(glyph.width, area.xMax() - x0);
        if (c0 >= c1) continue;
        Color32* line = target.pixels() + target.indexOf(0, y);
        const uint8_t* coverage = glyph.coverage.data() + size_t(row) * size_t(glyph.width);
        for (int col = c0; col < c1; ++col) {
            const uint32_t cover = coverage[col];
            if (cover == 0) continue;
            Color32 src = color;
            // Adding 127 rounds to nearest: alpha 200 with coverage 130 gives 102, where plain
            // division would give 101.
            src.a = uint8_t((uint32_t(color.a) * cover + 127) / 255);
            line[x0 + col] = blendOver(line[x0 + col], src);
        }
    }
}

namespace {

// Calls fn(glyph, penX, baselineY, shown) for each character of the line where it goes; returns the pen
// position where the line ends.
template <class F>
float forEachGlyph(FontFace& face, const Line& line, const Box& box, float pixelSize, Align align, F&& fn) {
    const float width = box.right - box.left;
    const float size = fittedSize(face, line.characters, pixelSize, width);
    if (size <= 0 || line.characters.empty()) return box.left;
    const float natural = face.measure(line.characters, size);
    float pen = box.left;
    if (align == Align::Center) pen = box.left + 0.5f * (width - natural);
    if (align == Align::Right) pen = box.right - natural;
    const float span = (face.ascender() - face.descender()) * size;
    // Half the spare height goes below the span, and subtracting the negative descender lifts the
    // baseline above it. In a box from 0 to 40 at size 20, with ascender 0.9 and descender -0.2,
    // the span is 22 and the baseline 9 + 4 = 13.
    const float baseline = box.bottom + 0.5f * ((box.top - box.bottom) - span) - face.descender() * size;
    const int baselineY = int(std::lround(baseline));
    for (size_t i = 0; i < line.characters.size(); ++i) {
        std::shared_ptr<const GlyphImage> glyph = face.glyph(line.characters[i], size);
        // When `shown` is shorter than the text, the characters past its end are hidden.
        const bool shown = line.shown.empty() || (i < line.shown.size() && line.shown[i]);
        // Read now, because the glyph pointer is moved away in the call below.
        const float advance = glyph->advance;
        // Only the drawn position is rounded; the pen stays fractional so errors do not add up.
        // Advances of 5.4 from 0 draw at 0, 5 and 11.
        fn(std::move(glyph), int(std::lround(pen)), baselineY, shown);
        pen += advance;
    }
    return pen;
}

}  // namespace

float drawLine(FrameBuffer& target, FontFace& face, const Line& line, const Box& box, float pixelSize,
               Align align, Color color, const PixelRect& clip) {
    const Color32 c = Color32::fromColor(color);
    return forEachGlyph(face, line, box, pixelSize, align,
                        [&](std::shared_ptr<const GlyphImage> glyph, int penX, int baselineY, bool shown) {
                            if (shown) drawGlyph(target, *glyph, penX, baselineY, c, clip);
                        });
}

void placeLine(FontFace& face, const Line& line, const Box& box, float pixelSize, Align align,
               std::vector<PlacedGlyph>& out) {
    forEachGlyph(face, line, box, pixelSize, align,
                 [&](std::shared_ptr<const GlyphImage> glyph, int penX, int baselineY, bool shown) {
                     // The placed glyph shares ownership of its image, so it stays valid after the
                     // face clears its cache.
                     if (shown) out.push_back({std::move(glyph), penX, baselineY});
                 });
}

}  // namespace engine::font_lines
