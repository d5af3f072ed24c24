// A white square sprite of `size` pixels whose alpha draws the disc that fills the square, its edge
// anti-aliased over one pixel: opaque inside the disc, or with `hole`, opaque outside it (a see-through
// hole for a cover to frame).
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

std::shared_ptr<engine::Sprite> makeCircleAlphaSprite(int size, bool hole);
