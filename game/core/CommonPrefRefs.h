// A registry of road materials and gate colours, one in the game scene, reached through Instance().
#pragma once

#include <memory>

#include "engine/content/asset_ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/core/PrefRefs.h"

namespace Common {

class CommonPrefRefs : public PrefRefs {
    PP_TYPE_NAMED(CommonPrefRefs, PrefRefs, "Common.CommonPrefRefs")
  public:
    std::shared_ptr<engine::Material> roadInnerMaterial;
    std::shared_ptr<engine::Material> roadOuterMaterial;
    std::shared_ptr<engine::Material> roadUnderMaterial;
    engine::Color gateColorGreen;
    engine::Color gateColorRed;
    engine::Color gateColorYellow;
    engine::Color gateColorGray;
    engine::AssetRef<engine::GameObject> carExplisionEffect;

    // The registry that woke last; none before.
    static CommonPrefRefs* Instance() { return instance_.get(); }

    static void describe(engine::TypeBuilder<CommonPrefRefs>& t);

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<CommonPrefRefs> instance_;
};

}  // namespace Common
