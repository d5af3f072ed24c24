#include "engine/animation/animation_system.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animation_phase.h"
#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"

namespace engine::detail {

void ensureAnimationPhaseInstalled() {
    static std::weak_ptr<int> installation;
    Engine* engine = Engine::tryCurrent();
    if (!engine || !installation.expired()) return;
    // The handlers own the token: when the engine goes, so does the token, and the next enabled
    // component installs into whichever engine is current then.
    auto token = std::make_shared<int>(0);
    installation = token;
    engine->addPhaseHandler(
        FramePhase::Animation, [token] { Animator::updateAll(Time::deltaTime(), Time::unscaledDeltaTime()); },
        animation_order::kAnimators);
    engine->addPhaseHandler(
        FramePhase::Animation, [token] { Animation::updateAll(Time::deltaTime()); },
        animation_order::kLegacyAnimations);
}

}  // namespace engine::detail
