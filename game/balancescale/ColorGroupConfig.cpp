/*
 * Looks up palette entries in both directions, without changing the palette.
 */
#include "game/balancescale/ColorGroupConfig.h"

namespace BalanceScale {

engine::Color ColorGroupConfig::getColor(int colorIndex) const {
    if (colorIndex < 0 || colorIndex >= int(colors.size())) return engine::Color::black();
    return colors[colorIndex];
}

// Compares all four channels without tolerance, so a colour that was computed or rounded may not
// match; among duplicates the lowest index wins.
int ColorGroupConfig::getColorIndex(engine::Color color) const {
    for (size_t i = 0; i < colors.size(); ++i) {
        const engine::Color& c = colors[i];
        if (c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a) return int(i);
    }
    return -1;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ColorGroupConfig)
