/*
 * Registers the colour table and looks entries up by position.
 */
#include "game/hexa/ColorConfig.h"

namespace Hexa {

void ColorConfig::describe(engine::TypeBuilder<ColorConfig>& t) {
    t.field("colorList", &ColorConfig::colorList);
}

const ColorItem* ColorConfig::find(int colorID) const {
    if (colorID < 0 || colorID >= int(colorList.size())) return nullptr;
    // The position alone decides; the entry's own colorID is not read.
    return &colorList[size_t(colorID)];
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::ColorConfig)
