/*
 * Runs the enabled IK solvers each frame through two handlers of the Animation phase. Components
 * join the engine's list when enabled and leave it when disabled or destroyed; restoreAll() and
 * solveAll() both walk that list, the first to reset bones, the second to bend them.
 */
#include "engine/ik/ik_component.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"
#include "engine/scene/phase_order.h"

namespace engine {

namespace {

// The engine's enabled solvers: their bones are restored before the animators and solved after them.
struct IKSystem final : Subsystem {
    EnabledList<IKComponent> solvers;
    explicit IKSystem(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Animation, [] { IKComponent::restoreAll(); }, phase_order::kRestoreBones);
        phaseHandler(
            engine, FramePhase::Animation, [] { IKComponent::solveAll(); }, phase_order::kInverseKinematics);
    }
};

// Does nothing without a current engine or before its IKSystem exists, so the lookup never creates
// one.
template <class F>
void forEachEnabled(F&& f) {
    Engine* engine = Engine::tryCurrent();
    if (IKSystem* system = engine ? engine->findSubsystem<IKSystem>() : nullptr)
        system->solvers.forEachActive(f);
}

}  // namespace

void IKComponent::describe(TypeBuilder<IKComponent>& t) {
    t.field("fixTransforms", &IKComponent::fixTransforms);
}

// A component destroyed while still listed would leave a dangling pointer for the next walk.
IKComponent::~IKComponent() {
    leaveEnabledList(this, enabledIn_);
}

void IKComponent::onEnable() {
    joinEnabledList(Engine::current().subsystem<IKSystem>().solvers, this, enabledIn_);
}

void IKComponent::onDisable() {
    leaveEnabledList(this, enabledIn_);
}

void IKComponent::restoreAll() {
    forEachEnabled([](IKComponent& ik) {
        if (ik.fixTransforms) ik.restorePose();
    });
}

void IKComponent::solveAll() {
    forEachEnabled([](IKComponent& ik) { ik.solve(); });
}

}  // namespace engine

PP_TYPE_IMPL(engine::IKComponent)
