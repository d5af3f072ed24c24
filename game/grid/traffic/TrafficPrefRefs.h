// The traffic puzzle's registry: the car its spawn points create and the explosion a crash shows. One in
// the level's content, reached through getInstance() once it has woken.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

namespace Traffic {

class TrafficPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(TrafficPrefRefs, PrefRefs, "Traffic.TrafficPrefRefs")
  public:
    engine::AssetRef<engine::GameObject> car;
    engine::AssetRef<engine::GameObject> carExplisionEffect;

    static void describe(engine::TypeBuilder<TrafficPrefRefs>& t);
    static TrafficPrefRefs* getInstance() { return instance_.get(); }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<TrafficPrefRefs> instance_;
};

}  // namespace Traffic
