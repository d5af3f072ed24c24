// Draws the UI canvases (engine/ui) with the software renderer, so that neither module depends on the
// other: this module implements the renderer's overlay hook (engine/render/overlay.h) and the UI's
// camera bridge (engine/ui/rect_transform_utility.h).
//
// What is drawn where:
//  - the screen pass (after every camera): root canvases in ScreenSpaceOverlay mode, and camera-mode
//    canvases without a worldCamera;
//  - a camera's pass: camera-mode canvases whose worldCamera is that camera, and world-space canvases on
//    a layer the camera sees (their corners projected through the camera).
// Within a pass graphics draw by their canvas's sorting order, then in hierarchy order, later on top.
// Screen-space coordinates are screen pixels; a pass whose target is not the screen's size (a render
// texture) is scaled to it. Masks (Mask, RectMask2D) clip their subtree to the masking rectangle.
//
// Images draw their sprite (its texture rectangle, tinted by the final colour) or their colour; Sliced
// keeps the sprite's borders unscaled, Filled grows with the fill amount (horizontal, vertical or
// radial), Tiled draws like Simple. RawImage draws a Texture2D. Text draws with its font (engine/font:
// the label's font name, or the default font), anti-aliased, each line of the label's layout aligned in
// its laid-out box and made smaller when the font's own advances would not fit it; when no font file is
// found, each visible character draws with the built-in bitmap font (bitmap_font.h), the glyph fitted
// into the character's box keeping its aspect, centred on the line.
//
// The app calls install() once its engine exists (the drawer and its count belong to that engine); it
// may be called again and re-adds its drawer if it was removed.
#pragma once

#include "engine/render/overlay.h"

namespace engine {

class CanvasRenderer {
  public:
    static void install();
    // Draws the canvases belonging to one overlay pass (what the installed drawer runs). The graphics are
    // read on the calling thread into a list of drawing calls, which a large pass then plays in bands of
    // rows on the raster threads (RenderSystem::rasterThreads); the pixels are the same for every count.
    // Calls under an opaque rectangle covering the whole pass are not played.
    static void draw(const OverlayPass& pass);
    // The drawer's cover query (Overlay::coversScreen): records the screen pass ahead of the cameras, which
    // the screen pass then plays; true when an opaque rectangle covers the whole screen.
    static bool coversScreen(const OverlayPass& pass);
    // Graphics drawn by the current engine (for tests and statistics).
    static long long graphicsDrawn();
};

}  // namespace engine
