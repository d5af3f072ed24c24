// The display colour of each colour type: a run-time tint when one is set, else the colour registry's
// (ColorTypeRegistry, the road-sorting registry in the game) colour at the type's index. A type the
// registry's list has no entry for (or a missing registry) is a content error: it is logged and answered with
// white.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorType.h"

namespace Common {

class ColorTypeHelper {
  public:
    static constexpr engine::Color kFallbackColor = engine::Color::white();

    static engine::Color getColor(ColorType type);
    // From now on getColor(type) answers `color`, until resetTints.
    static void setTint(ColorType type, engine::Color color);
    static void resetTints();
    // Every colour type but Unknown, in order: Green .. White.
    static std::vector<ColorType> getDefaultColorTypePalette();
    // Colours the ColorTypeAware parts on the object and below it (to depth 5, active ones), or, when it
    // has none, the material instance of its first active renderer there.
    static void setColor(engine::GameObject& object, ColorType type);
};

}  // namespace Common
