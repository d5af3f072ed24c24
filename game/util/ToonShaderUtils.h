// The toon shader's outline on the renderers of an object and its descendants (15 levels, inactive ones
// included). The setters change each renderer's own material copies: the first call makes one copy per
// material slot, later calls change those same copies, so repeated focus changes allocate nothing new.
// Renderers on objects that carry a text component are left alone.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"

class ToonShaderUtils {
  public:
    static constexpr int kSearchDepth = 15;

    // "_OutlineWidth" of the first material of the first renderer found; 0 without a renderer.
    static float getHybridToonShaderOutlineWidth(engine::Transform* transform);
    static void setHybridToonShaderOutlineWidth(engine::Transform* transform, float width);
    static void setHybridToonShaderOutlineColor(engine::Transform* transform, engine::Color color);
};
