// The registry ColorTypeHelper reads colour-type colours from: colors holds one colour per ColorType value
// (position 0 for Unknown). A family's template registry derives from it (the road-sorting
// RoadSortPrefRefs) and fills colors from content; the one that woke last is Instance().
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

class ColorTypeRegistry : public PrefRefs {
    PP_TYPE(ColorTypeRegistry, PrefRefs)
  public:
    std::vector<engine::Color> colors;

    static ColorTypeRegistry* Instance() { return instance_.get(); }

    static void describe(engine::TypeBuilder<ColorTypeRegistry>& t) {
        t.field("colors", &ColorTypeRegistry::colors);
    }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<ColorTypeRegistry> instance_;
};
