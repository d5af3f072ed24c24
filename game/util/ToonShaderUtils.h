// Settings of the toon shader's outline on the materials of a subtree.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/transform.h"

class ToonShaderUtils {
  public:
    static inline const char* const kOutlineColorProperty = "_OutlineColor";

    // Sets the outline colour on the own material copies of every renderer on the transform and below it
    // (inactive ones too), text renderers excepted.
    static void setHybridToonShaderOutlineColor(engine::Transform* transform, engine::Color color);
};
