/*
 * Animates scenery in two ways. The gradient image is recoloured each frame in update(), while the
 * material cycle, the strobe and the figure build endlessly looping tween sequences in start() and
 * have no per-frame code here. Random amplitudes and durations are drawn once, before the
 * sequences that use them, so each loop repeats the same motion. An effect that lacks the image or
 * material it needs logs an error and animates nothing.
 */
#include "game/util/AnimatedEffects.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/vector3.h"
#include "engine/random/rand.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween_render/render_tweens.h"
#include "engine/ui/image.h"
#include "game/util/ColorUtils.h"

void RainbowEffect::describe(engine::TypeBuilder<RainbowEffect>& t) {
    t.field("image", &RainbowEffect::image)
        .field("gradient", &RainbowEffect::gradient)
        .field("timeScale", &RainbowEffect::timeScale);
}

void RainbowEffect::update() {
    // Checked on each update, so the error repeats every frame while the image is missing, and
    // colouring begins once one is set.
    if (!image) {
        engine::Log::error("RainbowEffect on " + gameObject().name() + " needs an image");
        return;
    }
    time = std::fmod(time + engine::Time::deltaTime() * timeScale, 1.0f);
    // fmod keeps the sign of its first argument, so a negative timeScale can leave a negative
    // remainder: 0.1 moved by -0.3 gives -0.2, which becomes 0.8 and the gradient runs backwards.
    if (time < 0) time += 1;
    image->setColor(gradient.evaluate(time));
}

void RainbowColorEffect::describe(engine::TypeBuilder<RainbowColorEffect>& t) {
    t.field("colors", &RainbowColorEffect::colors).field("colorName", &RainbowColorEffect::colorName);
}

std::vector<engine::Color> RainbowColorEffect::defaultColors() {
    std::vector<engine::Color> out;
    for (const char* hex : {"FF0400", "1EFF00", "04FFEE", "FF00F0", "FFFF00"})
        out.push_back(ColorUtils::hex(hex));
    return out;
}

engine::Color RainbowColorEffect::stepColor(engine::Color color) {
    return ColorUtils::set(color).intensity(kIntensity).get();
}

void RainbowColorEffect::start() {
    // The defaults are written into the field itself, so colors holds the list in use afterwards.
    if (colors.empty()) colors = defaultColors();
    engine::Renderer* renderer = gameObject().getComponent<engine::Renderer>();
    std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Log::error("RainbowColorEffect on " + gameObject().name() +
                           " needs a renderer with a material");
        return;
    }
    engine::SequenceHandle cycle = engine::Tweens::sequence();
    // The steps run one after another, so the five default colours take 2.5 s per cycle.
    for (const engine::Color& color : colors)
        cycle.append(engine::tween::materialColor(material.get(), stepColor(color), kStepSeconds, colorName));
    cycle.setLoops(-1);
}

void StrobeLightEffect::describe(engine::TypeBuilder<StrobeLightEffect>& t) {
    t.field("fromColor", &StrobeLightEffect::fromColor)
        .field("toColor", &StrobeLightEffect::toColor)
        .field("light", &StrobeLightEffect::light)
        .field("range", &StrobeLightEffect::range)
        .field("speed", &StrobeLightEffect::speed);
}

void StrobeLightEffect::start() {
    // A missing light and a light without a material end in the same error, before the rotation or
    // any field is touched.
    std::shared_ptr<engine::Material> material = light ? light->material() : nullptr;
    if (!material) {
        engine::Log::error("StrobeLightEffect on " + gameObject().name() +
                           " needs a light renderer with a material");
        return;
    }
    // Starts at the pose where the loop ends, so the first half swing covers the full 2 x range
    // and no loop begins with a jump. The object's local x and y angles are set to 0.
    transform().setLocalRotation(engine::Quaternion::euler(0, 0, -range));
    material->setColor(fromColor);
    // The halves are drawn separately and may differ. With speed 2 each lasts 2 to 3 s, so a
    // period takes 4 to 6 s; a larger speed means a slower strobe.
    firstHalfSeconds = engine::Rand::range(speed, 1.5f * speed);
    secondHalfSeconds = engine::Rand::range(speed, 1.5f * speed);
    engine::Tweens::sequence()
        .append(engine::tween::localRotate(&transform(), {0, 0, range}, firstHalfSeconds)
                    .setEase(engine::Ease::InOutSine))
        .append(engine::tween::localRotate(&transform(), {0, 0, -range}, secondHalfSeconds)
                    .setEase(engine::Ease::InOutSine))
        .setLoops(-1);
    // Reuses the two durations of the swing, so the light reaches toColor at +range and is back at
    // fromColor at -range.
    engine::Tweens::sequence()
        .append(engine::tween::materialColor(material.get(), toColor, firstHalfSeconds))
        .append(engine::tween::materialColor(material.get(), fromColor, secondHalfSeconds))
        .setLoops(-1);
}

void DancingBillboardPerson::start() {
    const float height = engine::Rand::range(0.05f, 0.25f);
    // Both moves aim at heights fixed from this starting value, so the bob does not drift over the
    // loops.
    const float startY = transform().position().y;
    engine::Tweens::sequence()
        .append(engine::tween::moveY(&transform(), startY + height, 0.25f))
        .append(engine::tween::moveY(&transform(), startY, 0.25f))
        .setLoops(-1);
    const float sway = engine::Rand::range(-15.0f, 15.0f);
    const engine::Vector3 e = transform().localEulerAngles();
    // Begins at the pose the second sway returns to, which closes the loop. A negative sway only
    // reverses the direction: with e.y 90 and sway -10 the figure starts at 100, turns to 80 and
    // comes back to 100.
    transform().setLocalRotation(engine::Quaternion::euler(e.x, e.y - sway, e.z));
    engine::Tweens::sequence()
        .append(engine::tween::localRotate(&transform(), {e.x, e.y + sway, e.z}, 0.5f))
        .append(engine::tween::localRotate(&transform(), {e.x, e.y - sway, e.z}, 0.5f))
        .setLoops(-1);
}

void PlayTransientPostProcessingEffect::describe(engine::TypeBuilder<PlayTransientPostProcessingEffect>& t) {
    using Self = PlayTransientPostProcessingEffect;
    t.field("type", &Self::effectType)
        .field("duration", &Self::duration)
        .field("startValue", &Self::startValue)
        .field("endValue", &Self::endValue)
        .field("ease", &Self::ease)
        .operation("playEffect", &Self::playEffect)
        .operation("generate", &Self::generate);
}

PP_TYPE_IMPL(RainbowEffect)
PP_TYPE_IMPL(RainbowColorEffect)
PP_TYPE_IMPL(StrobeLightEffect)
PP_TYPE_IMPL(DancingBillboardPerson)
PP_TYPE_IMPL(PlayTransientPostProcessingEffect)
