// The spline-road puzzle's registry: the road materials, the car its queues spawn and the two tunnels a
// road runs between. One in the level's content, reached through getInstance() once it has woken. The
// obstacle material, the gate colours and the explosion are kept for content; the roads read none of them.
#pragma once

#include <memory>

#include "engine/content/asset_ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

namespace SplineRoad {

class SplineRoadPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(SplineRoadPrefRefs, PrefRefs, "SplineRoad.SplineRoadPrefRefs")
  public:
    std::shared_ptr<engine::Material> roadInnerMaterial;
    std::shared_ptr<engine::Material> roadOuterMaterial;
    std::shared_ptr<engine::Material> roadUnderMaterial;
    std::shared_ptr<engine::Material> obstacleMaterial;
    engine::AssetRef<engine::GameObject> car;
    engine::Color gateColorGreen;
    engine::Color gateColorRed;
    engine::Color gateColorYellow;
    engine::Color gateColorGray;
    engine::AssetRef<engine::GameObject> carExplisionEffect;
    engine::AssetRef<engine::GameObject> exit;
    engine::AssetRef<engine::GameObject> entrance;

    static void describe(engine::TypeBuilder<SplineRoadPrefRefs>& t);
    static SplineRoadPrefRefs* getInstance() { return instance_.get(); }

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<SplineRoadPrefRefs> instance_;
};

}  // namespace SplineRoad
