// Editor data pairing colour types with colours; nothing in the game reads it.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "game/core/ColorType.h"
#include "game/core/ManagedObject.h"

namespace Common {

class ColorTypePalette : public ManagedObject {
    PP_TYPE_NAMED(ColorTypePalette, ManagedObject, "Common.ColorTypePalette")
  public:
    // One pairing of a type with a colour; a new entry starts as Unknown.
    struct Entry {
        ColorType colorType = ColorType::Unknown;
        engine::Color color;
        static void describe(engine::StructBuilder<Entry>& b) {
            b.field("colorType", &Entry::colorType).field("color", &Entry::color);
        }
    };

    // A plain list, so order is kept and nothing here stops a type from appearing twice.
    std::vector<Entry> entries;

    // Both lifecycle hooks are deliberately empty bodies: the entries need no setup or teardown.
    void onBegin() override {}
    void onEnd() override {}

    static void describe(engine::TypeBuilder<ColorTypePalette>& t) {
        t.field("entries", &ColorTypePalette::entries);
    }
};

}  // namespace Common
