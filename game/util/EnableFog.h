// Turns the scene fog on with its own colour, mode, density and distances while it is enabled and puts
// the earlier colour, density and mode back afterwards (the distances are neither saved nor restored).
// With fadeDensity the distances come in from 100 over 0.5 s, the density rises from 0 over 1 s and, on
// disable, falls to 0 over 0.5 s before the restore; destroying the component restores at once.
#pragma once

#include "engine/math/color.h"
#include "engine/render/render_settings.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class EnableFog : public engine::Behaviour {
    PP_TYPE(EnableFog, engine::Behaviour)
  public:
    static constexpr float kFadeStartDistance = 100;
    static constexpr float kDistanceFadeSeconds = 0.5f;
    static constexpr float kDensityFadeInSeconds = 1;
    static constexpr float kDensityFadeOutSeconds = 0.5f;

    engine::Color color;
    float density = 0;
    engine::FogMode mode = engine::FogMode::Exponential;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    bool restoreOnDisable = true;
    engine::Color originalColor;
    float originalDensity = 0;
    engine::FogMode originalMode = engine::FogMode::Exponential;
    bool fadeDensity = true;
    // The running density fade, in or out.
    engine::SequenceHandle tween;

    static void describe(engine::TypeBuilder<EnableFog>& t) {
        t.field("color", &EnableFog::color)
            .field("density", &EnableFog::density)
            .field("mode", &EnableFog::mode)
            .field("fogStartDistance", &EnableFog::fogStartDistance)
            .field("fogEndDistance", &EnableFog::fogEndDistance)
            .field("restoreOnDisable", &EnableFog::restoreOnDisable)
            .field("originalColor", &EnableFog::originalColor)
            .field("originalDensity", &EnableFog::originalDensity)
            .field("originalMode", &EnableFog::originalMode)
            .field("fadeDensity", &EnableFog::fadeDensity);
    }

  protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void restore();
};
