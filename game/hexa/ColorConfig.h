// The colour table of the cells, indexed by colour number (the pieces use 1 to 8). A cell takes its
// entry's material and shows its surface sprite on both icons.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/hexa/LevelDataEnums.h"

namespace Hexa {

struct ColorItem {
    int colorID = 0;
    EnumHexaColorType colorType = EnumHexaColorType::None;
    engine::Color colorValue;
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Sprite> surfaceSpr;
    static void describe(engine::StructBuilder<ColorItem>& b) {
        b.field("colorID", &ColorItem::colorID)
            .field("colorType", &ColorItem::colorType)
            .field("colorValue", &ColorItem::colorValue)
            .field("material", &ColorItem::material)
            .field("surfaceSpr", &ColorItem::surfaceSpr);
    }
};

class ColorConfig : public engine::DataAsset {
    PP_TYPE(ColorConfig, engine::DataAsset)
  public:
    std::vector<ColorItem> colorList;
    static void describe(engine::TypeBuilder<ColorConfig>& t);

    // The entry of a colour number, nullptr outside the table.
    const ColorItem* find(int colorID) const;
};

}  // namespace Hexa
