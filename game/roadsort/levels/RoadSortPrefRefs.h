// The road-sorting family's registry, one in the game scene, reached through Instance() once it has
// woken. colors holds one colour per Common::ColorType value (position 0 for Unknown).
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

namespace RoadSort {

class RoadSortPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(RoadSortPrefRefs, PrefRefs, "RoadSort.RoadSortPrefRefs")
  public:
    std::vector<engine::Color> colors;

    static RoadSortPrefRefs* Instance() { return instance_.get(); }

    static void describe(engine::TypeBuilder<RoadSortPrefRefs>& t) {
        t.field("colors", &RoadSortPrefRefs::colors);
    }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<RoadSortPrefRefs> instance_;
};

}  // namespace RoadSort
