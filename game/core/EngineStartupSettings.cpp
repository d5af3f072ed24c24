/*
 * Configures the tween library first, through init and then through its live settings, and after
 * that input and frame rate.
 */
#include "game/core/EngineStartupSettings.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

void EngineStartupSettings::apply(bool multiTouchEnabled) {
    engine::TweenSettings tweens;
    tweens.recycleTweens = false;
    tweens.useSafeMode = true;
    tweens.logBehaviour = engine::TweenLogBehaviour::ErrorsOnly;
    engine::Tweens::init(tweens);
    // Set on the live settings after init, so these values stand whatever init left there.
    engine::Tweens::settings().debugMode = false;
    engine::Tweens::settings().logBehaviour = engine::TweenLogBehaviour::ErrorsOnly;
    engine::Tweens::settings().safeModeLogBehaviour = engine::SafeModeLogBehaviour::None;

    engine::Input::setSimulateMouseWithTouches(true);
    engine::Input::setMultiTouchEnabled(multiTouchEnabled);
    engine::Time::setTargetFrameRate(60);
}
