// When it starts with its flag on, the UI image on its object shows `sprite`; otherwise the image keeps its
// own. A later change of the flag changes nothing.
#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/core/FeatureFlagCondition.h"

class SwapSpriteOnFeatureFlag : public engine::Behaviour {
    PP_TYPE(SwapSpriteOnFeatureFlag, engine::Behaviour)
  public:
    FeatureFlagCondition flag;
    std::shared_ptr<engine::Sprite> sprite;

    static void describe(engine::TypeBuilder<SwapSpriteOnFeatureFlag>& t) {
        t.field("flag", &SwapSpriteOnFeatureFlag::flag).field("sprite", &SwapSpriteOnFeatureFlag::sprite);
    }

  protected:
    void start() override;
};
