// Decorations of a level that animate colour or motion: a gradient run through by a UI image, a colour
// cycle through a material property, a swinging and pulsing strobe light, a bobbing and swaying figure, and
// a post-processing effect that this renderer does not draw. The looping sequences are built once at start
// and never stopped by their components; they end with their targets.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_types.h"
#include "game/util/Generator.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

// Each frame the image takes the gradient's colour at `time`, which runs 0..1 `timeScale` times a second.
class RainbowEffect : public engine::Behaviour {
    PP_TYPE(RainbowEffect, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;
    engine::Gradient gradient;
    float timeScale = 1;
    float time = 0;
    static void describe(engine::TypeBuilder<RainbowEffect>& t);

  protected:
    void update() override;
};

// At start loops the colour property `colorName` of its renderer's own material through `colors` (the five
// default colours when none are given), each darkened to 2^-0.25 with alpha 1, half a second each.
class RainbowColorEffect : public engine::Behaviour {
    PP_TYPE(RainbowColorEffect, engine::Behaviour)
  public:
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kIntensity = -0.25f;

    std::vector<engine::Color> colors;
    std::string colorName = "_EmissionColor";
    static void describe(engine::TypeBuilder<RainbowColorEffect>& t);
    // "FF0400", "1EFF00", "04FFEE", "FF00F0", "FFFF00".
    static std::vector<engine::Color> defaultColors();
    // The colour a step of the cycle reaches.
    static engine::Color stepColor(engine::Color color);

  protected:
    void start() override;
};

// At start swings its object about local z between -range and +range degrees (in-out sine) while the
// light's material pulses from `fromColor` to `toColor` and back, both with one period: the two half swings
// last between `speed` and 1.5 x `speed` seconds each.
class StrobeLightEffect : public engine::Behaviour {
    PP_TYPE(StrobeLightEffect, engine::Behaviour)
  public:
    engine::Color fromColor;
    engine::Color toColor;
    engine::Handle<engine::MeshRenderer> light;
    float range = 10;
    float speed = 2;
    // The two half swings drawn at start.
    float firstHalfSeconds = 0;
    float secondHalfSeconds = 0;
    static void describe(engine::TypeBuilder<StrobeLightEffect>& t);

  protected:
    void start() override;
};

// At start bobs its object up by a random 0.05..0.25 and down again every half second, and sways it about
// its local y by a random angle within 15 degrees either way every second.
class DancingBillboardPerson : public engine::Behaviour {
    PP_TYPE(DancingBillboardPerson, engine::Behaviour)
  protected:
    void start() override;
};

// A transient screen effect for content; the renderer has no post-processing, so it does nothing.
class PlayTransientPostProcessingEffect : public Generator {
    PP_TYPE(PlayTransientPostProcessingEffect, Generator)
  public:
    enum class Type { Vhr = 0, Analog = 1, Bleed = 2, Tv = 3 };

    // Stored as "type" (the name type() is taken by the run-time type).
    Type effectType = Type::Vhr;
    float duration = 0;
    float startValue = 0;
    float endValue = 0;
    engine::Ease ease = engine::Ease::Linear;
    static void describe(engine::TypeBuilder<PlayTransientPostProcessingEffect>& t);

    void playEffect() {}
    void generate() override {}
};

PP_ENUM(PlayTransientPostProcessingEffect::Type, {PlayTransientPostProcessingEffect::Type::Vhr, "Vhr"},
        {PlayTransientPostProcessingEffect::Type::Analog, "Analog"},
        {PlayTransientPostProcessingEffect::Type::Bleed, "Bleed"},
        {PlayTransientPostProcessingEffect::Type::Tv, "Tv"})
