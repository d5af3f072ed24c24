// 2D drawing on a frame buffer for overlays (the UI): rectangles, textured rectangles, arbitrary
// coloured or textured triangles, and text in the built-in bitmap font. Coordinates are screen
// pixels with y up; a pixel is covered when its centre lies inside the shape (left and bottom edges
// included). Everything blends source-over (straight alpha) and is clipped to `clip` and the buffer.
// Texture coordinates are 0..1 with (0, 0) at the texture's bottom-left; sampling is nearest.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/frame_buffer.h"

namespace engine {

class Texture2D;

namespace draw2d {

struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

void fillRect(FrameBuffer& target, const Rect& rect, Color color, const PixelRect& clip);

// A filled rectangle with rounded corners of `radius` pixels, coloured `top` at its top edge and `bottom`
// at its bottom edge (a vertical gradient; the same colour twice for a flat fill). `softness` widens the
// edge into a ramp of that many pixels centred on the outline (a soft shadow); with a radius or a
// softness the edge is anti-aliased over at least one pixel, without either a pixel is covered when its
// centre lies inside (as fillRect). Every pixel depends only on the shape, never on the clip. With a
// hole (a shape drawn opaquely next, such as the face over its shadow) the pixels the hole covers
// fully are left as they are, since they will be hidden anyway.
struct RoundedRect {
    Rect rect;
    float radius = 0;
    float softness = 0;
    Color top = Color::white();
    Color bottom = Color::white();
};
void fillRoundedRect(FrameBuffer& target, const RoundedRect& shape, const PixelRect& clip,
                     const RoundedRect* hole = nullptr);
// The part `uv` of the texture stretched over `rect`, tinted.
void drawTexture(FrameBuffer& target, const Rect& rect, const Texture2D& texture, const Rect& uv, Color tint,
                 const PixelRect& clip);
// Triangles from the vertex list (three indices each, any winding); texture may be null.
void drawTriangles(FrameBuffer& target, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                   const Texture2D* texture, const PixelRect& clip);
// The same from arrays, drawing only the rows of `rows` (y range; each pixel is the one drawing every
// row gives, so a frame can be drawn in bands of rows). The other functions give that by a clip of the
// band's rows, since their pixels never depend on where the clip starts.
void drawTriangles(FrameBuffer& target, const Vertex* vertices, size_t vertexCount, const int* indices,
                   size_t indexCount, const Texture2D* texture, const PixelRect& clip, const PixelRect& rows);
// Text in the bitmap font (see bitmap_font.h) from its top-left corner.
void drawText(FrameBuffer& target, std::string_view utf8, Vector2 topLeft, float cellWidth, float cellHeight,
              Color color, const PixelRect& clip);

}  // namespace draw2d
}  // namespace engine
