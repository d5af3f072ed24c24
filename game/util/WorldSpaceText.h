// A label drawn in the scene: a text on a small world-space canvas of its own, made a child of `parent`.
// The canvas is `size` canvas units, scaled by `scale` into the parent's space; the text fills it,
// centred, white, at `fontSize`. The caller places the canvas (the text's parent) and styles the text.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

engine::Text* addWorldSpaceText(engine::Transform& parent, const std::string& name, engine::Vector2 size,
                                float scale, int fontSize);
