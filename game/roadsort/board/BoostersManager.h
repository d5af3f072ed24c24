// Keeps the persisted counts of the player's road-sorting boosters (one counter per booster kind, keys set
// in the scene) and gives one back to every spent booster each time a city is completed.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/PersistedInt.h"

namespace RoadSort {

class BoostersManager : public engine::Behaviour {
    PP_TYPE_NAMED(BoostersManager, engine::Behaviour, "RoadSort.BoostersManager")
  public:
    // The last one created.
    static BoostersManager* Instance() { return instance_.get(); }

    std::vector<engine::AssetRef<PersistedInt>> boosterCounts;

    // Every counter at exactly 0 becomes 1 (and is stored); others are left as they are.
    void handleCityCompleted();

    static void describe(engine::TypeBuilder<BoostersManager>& t) {
        t.field("boosterCounts", &BoostersManager::boosterCounts);
    }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<BoostersManager> instance_;
};

}  // namespace RoadSort
