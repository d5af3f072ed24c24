/*
 * Applies this component's fog to the global render settings and later puts saved values back.
 * onEnable saves, then overwrites; onDisable and onDestroy both end in restore. The tween member
 * holds the density fade, so that a later step can stop it.
 */
#include "game/util/EnableFog.h"

#include "engine/math/mathf.h"

using engine::RenderSettings;
using engine::Tweens;

namespace {

engine::TweenHandle tweenDensity(const engine::Object* target, float end, float duration) {
    return Tweens::to(
        target, [] { return RenderSettings::fogDensity(); },
        [](float d) { RenderSettings::setFogDensity(d); }, end, duration);
}

}  // namespace

void EnableFog::onEnable() {
    // Saved before the setters below, which would otherwise overwrite the values restore needs.
    originalColor = RenderSettings::fogColor();
    originalDensity = RenderSettings::fogDensity();
    originalMode = RenderSettings::fogMode();
    RenderSettings::setFog(true);
    RenderSettings::setFogColor(color);
    RenderSettings::setFogMode(mode);

    // Both distances must be nonzero to be applied: a start of 0 with an end of 50 leaves both
    // scene distances as they were.
    if (!engine::mathf::approximately(fogStartDistance, 0) &&
        !engine::mathf::approximately(fogEndDistance, 0)) {
        if (fadeDensity) {
            // Both begin at the same far value and then move together: with targets 10 and 60, the
            // start goes from 100 to 10 while the end goes from 100 to 60.
            RenderSettings::setFogStartDistance(kFadeStartDistance);
            RenderSettings::setFogEndDistance(kFadeStartDistance);
            // Not kept: it runs to its end whatever happens to this component.
            Tweens::sequence()
                .append(Tweens::to([] { return RenderSettings::fogStartDistance(); },
                                   [](float d) { RenderSettings::setFogStartDistance(d); }, fogStartDistance,
                                   kDistanceFadeSeconds))
                .join(Tweens::to([] { return RenderSettings::fogEndDistance(); },
                                 [](float d) { RenderSettings::setFogEndDistance(d); }, fogEndDistance,
                                 kDistanceFadeSeconds));
        } else {
            RenderSettings::setFogStartDistance(fogStartDistance);
            RenderSettings::setFogEndDistance(fogEndDistance);
        }
    }

    if (fadeDensity) {
        // The fade reads its starting value from the settings, so the density has to be zeroed
        // first.
        RenderSettings::setFogDensity(0);
        tween = Tweens::sequence().append(tweenDensity(this, density, kDensityFadeInSeconds));
    } else {
        RenderSettings::setFogDensity(density);
    }
}

void EnableFog::onDisable() {
    if (!restoreOnDisable) return;
    if (!fadeDensity) {
        restore();
        return;
    }
    // Stops a fade-in still under way, which would otherwise write the density at the same time as
    // the fade-out.
    tween.kill();
    // Restoring comes after the fade, so the old colour and mode return only once the density has
    // reached 0.
    tween = Tweens::sequence()
                .append(tweenDensity(this, 0, kDensityFadeOutSeconds))
                .appendCallback([this] { restore(); })
                .setTarget(this);
}

void EnableFog::onDestroy() {
    if (!restoreOnDisable) return;
    // The fade-out's callback captures this component, so it must not run after destruction;
    // restore is called directly instead.
    tween.kill();
    restore();
}

void EnableFog::restore() {
    RenderSettings::setFog(false);
    RenderSettings::setFogColor(originalColor);
    RenderSettings::setFogDensity(originalDensity);
    RenderSettings::setFogMode(originalMode);
}

PP_TYPE_IMPL(EnableFog)
