/*
 * Registers the two per-frame steps with the engine and finds the system again: animators receive
 * both the scaled and the unscaled delta time, legacy animations the scaled one alone.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/phase_order.h"
#include "engine/time/time.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) {
    phaseHandler(
        engine, FramePhase::Animation,
        [] { Animator::updateAll(Time::deltaTime(), Time::unscaledDeltaTime()); }, phase_order::kAnimators);
    phaseHandler(
        engine, FramePhase::Animation, [] { Animation::updateAll(Time::deltaTime()); },
        phase_order::kLegacyAnimations);
}

AnimationSystem* AnimationSystem::find() {
    // Without a current engine the result is null, so callers must check.
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->findSubsystem<AnimationSystem>() : nullptr;
}

}  // namespace engine
