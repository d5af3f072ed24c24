// A palette: a colour index is a position in colors.
#pragma once

#include <vector>

#include "engine/content/data_asset.h"
#include "engine/math/color.h"

namespace BalanceScale {

class ColorGroupConfig : public engine::DataAsset {
    PP_TYPE_NAMED(ColorGroupConfig, engine::DataAsset, "BalanceScale.ColorGroupConfig")
  public:
    std::vector<engine::Color> colors;

    static void describe(engine::TypeBuilder<ColorGroupConfig>& t) {
        t.field("colors", &ColorGroupConfig::colors);
    }

    // Opaque black for an index outside the palette.
    engine::Color getColor(int colorIndex) const;
    // The first entry exactly equal to the colour; -1 when none is.
    int getColorIndex(engine::Color color) const;
};

}  // namespace BalanceScale
