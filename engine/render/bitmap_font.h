// The built-in bitmap font: printable ASCII (32..126) as 5 x 7 glyphs (descenders use an eighth row)
// in a 6 x 8 cell, so text needs no font files. Other characters draw as a hollow box; control
// characters other than '\n' draw nothing and take no space.
//
// Metric at scale 1: each character advances 6 pixels, lines are 8 pixels apart, the glyph's top row is
// the cell's top row and the baseline lies under row 7 (row index 6 counting from 0). Text is drawn
// scaled by any factor, with nearest sampling: a cell of w x h pixels maps the 6 x 8 grid onto it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/frame_buffer.h"

namespace engine::bitmap_font {

inline constexpr int kCellWidth = 6;
inline constexpr int kCellHeight = 8;
inline constexpr int kGlyphWidth = 5;

// Column bits of a glyph (bit 0 is the top row), kGlyphWidth columns; nullptr for characters the font
// draws as a box.
const uint8_t* glyph(char32_t c);
// Whether pixel (column, row) of the cell is set; row 0 is the top.
bool pixel(char32_t c, int column, int row);

// Width and height in pixels of text laid out with the given cell size (the longest line; lines split
// at '\n').
Vector2 measure(std::string_view utf8, float cellWidth, float cellHeight);

// Draws one cell whose top-left corner is at (left, top) in screen pixels (y up), blending `color`.
void drawGlyph(FrameBuffer& target, char32_t c, float left, float top, float cellWidth, float cellHeight,
               Color color, const PixelRect& clip);
// Draws text from the top-left corner (screen pixels, y up); returns the end of the last line's
// advance (x) and the top of the last line (y).
Vector2 drawText(FrameBuffer& target, std::string_view utf8, Vector2 topLeft, float cellWidth,
                 float cellHeight, Color color, const PixelRect& clip);

}  // namespace engine::bitmap_font
