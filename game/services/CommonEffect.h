// The marker on an effect template: at start it plays the effect's sound (a PlaySoundModel on the same
// object) and haptic preset and makes sure the effect removes itself once its particles are gone.
#pragma once

#include "engine/scene/component.h"
#include "game/util/CommonEffectType.h"

class CommonEffect : public engine::Behaviour {
    PP_TYPE(CommonEffect, engine::Behaviour)
  public:
    // Names the effect for spawners and their listeners; not read here.
    // Named effectType because type() is the run-time type; the content field is "type".
    CommonEffectType effectType = CommonEffectType::Explosion;
    bool playSfx = true;
    // A haptics preset; -1 plays none.
    int vibration = -1;

    static void describe(engine::TypeBuilder<CommonEffect>& t) {
        t.field("type", &CommonEffect::effectType)
            .field("playSfx", &CommonEffect::playSfx)
            .field("vibration", &CommonEffect::vibration);
    }

    // Uniformly one of the hit effects, Bang up to Zap.
    static CommonEffectType getRandomHitEffect();

  protected:
    void start() override;
};
