// The confetti overlay of a won level: it fades out over 0.4 s and goes once the confetti burst and its
// longest-living particle are over.
#pragma once

#include "engine/scene/handle.h"
#include "engine/ui/ui_particle_image.h"
#include "game/ui/UIManager.h"

class LevelCelebrationUI : public UIManager {
    PP_TYPE(LevelCelebrationUI, UIManager)
  public:
    static constexpr float kFadeOutSeconds = 0.4f;

    engine::Handle<engine::UIParticleImage> confettiImage;

    static void describe(engine::TypeBuilder<LevelCelebrationUI>& t) {
        t.field("confettiImage", &LevelCelebrationUI::confettiImage);
    }

  protected:
    void start() override;
};
