/*
 * Makes a game transition from the shared template at each enabling and hands it this component's
 * look. The action is wrapped in a task that waits one frame before invoking it. A missing
 * template is logged, and then no transition or action runs.
 */
#include "game/ui/TransitionFade.h"

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/task/task.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/UITransition.h"

namespace {

// Holds a handle, not a pointer, across the wait: a component gone by the next frame is skipped.
engine::Task invokeNextFrame(engine::Handle<TransitionFade> owner) {
    co_await engine::nextFrame();
    if (TransitionFade* fade = owner.get()) fade->action.invoke();
}

}  // namespace

void TransitionFade::onEnable() {
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? refs->gameTransition.get() : nullptr;
    if (!prefab) {
        engine::Log::error("TransitionFade: PrefabRefs has no gameTransition template", this);
        return;
    }
    engine::GameObject* instance = engine::instantiate(*prefab);
    UITransition* transition = instance ? instance->getComponent<UITransition>() : nullptr;
    if (!transition) return;
    transition->color = color;
    transition->transitionInDuration = transitionInDuration;
    transition->transitionOutDuration = transitionOutDuration;
    const engine::Handle<TransitionFade> self(this);
    transition->transition([self] { return invokeNextFrame(self); });
}

PP_TYPE_IMPL(TransitionFade)
