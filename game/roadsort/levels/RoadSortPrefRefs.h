// The road-sorting family's registry, one in the game scene, reached through Instance() once it has
// woken. Its colors (one per Common::ColorType value, position 0 for Unknown) are the ones ColorTypeHelper
// answers.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/ColorTypeRegistry.h"

namespace RoadSort {

class RoadSortPrefRefs : public ColorTypeRegistry {
    PP_TYPE_NAMED(RoadSortPrefRefs, ColorTypeRegistry, "RoadSort.RoadSortPrefRefs")
  public:
    static void describe(engine::TypeBuilder<RoadSortPrefRefs>& t) {
        t.field("roadTargetView", &RoadSortPrefRefs::roadTargetView);
    }
    static RoadSortPrefRefs* Instance() { return instance_.get(); }

    // The template of the view at a road target's exit cell.
    engine::AssetRef<engine::GameObject> roadTargetView;

  protected:
    void awake() override {
        ColorTypeRegistry::awake();
        instance_ = this;
    }

  private:
    static inline engine::Handle<RoadSortPrefRefs> instance_;
};

}  // namespace RoadSort
