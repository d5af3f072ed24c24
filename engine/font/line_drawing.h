// Draws one line of text with a font face into a box laid out by a fixed-advance metric (the UI text
// layout): the font keeps its own proportional advances, the line is aligned in the box, and when it is
// wider than the box at the asked size it is drawn smaller so it fits. Vertically, the font's ascender
// to descender span is centred in the box. Coverage is blended source-over (straight alpha), clipped to
// `clip` and the buffer. Coordinates are screen pixels, y up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/font/font_face.h"
#include "engine/math/color.h"
#include "engine/render/frame_buffer.h"

namespace engine::font_lines {

enum class Align { Left, Center, Right };

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct Line {
    std::u32string characters;
    // Parallel to characters: which ones to draw (hidden ones, spaces for example, still take their
    // room); empty means all.
    std::vector<bool> shown;
};

// The em in pixels the line is drawn at: `pixelSize`, or less when the line would not fit the box.
float fittedSize(FontFace& face, const std::u32string& characters, float pixelSize, float boxWidth);

// Draws the line; returns the pen position where it ends (x, screen pixels).
float drawLine(FrameBuffer& target, FontFace& face, const Line& line, const Box& box, float pixelSize,
               Align align, Color color, const PixelRect& clip);

// A glyph where drawLine draws it.
struct PlacedGlyph {
    std::shared_ptr<const GlyphImage> glyph;
    int penX = 0, baselineY = 0;
};
// The shown glyphs of the line where drawLine draws them, appended to `out` (drawGlyph with each gives
// drawLine's pixels, so a line can be placed once and drawn later, in parts).
void placeLine(FontFace& face, const Line& line, const Box& box, float pixelSize, Align align,
               std::vector<PlacedGlyph>& out);

// Blends one glyph image with its pen position at (penX, baselineY), whole pixels.
void drawGlyph(FrameBuffer& target, const GlyphImage& glyph, int penX, int baselineY, Color32 color,
               const PixelRect& clip);

}  // namespace engine::font_lines
