#include "engine/ik/ik_component.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/animation/animation_phase.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine.h"

namespace engine {

namespace {

std::vector<IKComponent*>& enabledSolvers() {
    static std::vector<IKComponent*> list;
    return list;
}

void ensureInstalled() {
    static std::weak_ptr<int> installation;
    Engine* engine = Engine::tryCurrent();
    if (!engine || !installation.expired()) return;
    // The handlers own the token, so the next engine gets its own installation.
    auto token = std::make_shared<int>(0);
    installation = token;
    engine->addPhaseHandler(
        FramePhase::Animation, [token] { IKComponent::restoreAll(); }, animation_order::kRestoreBones);
    engine->addPhaseHandler(
        FramePhase::Animation, [token] { IKComponent::solveAll(); }, animation_order::kInverseKinematics);
}

template <class F>
void forEachEnabled(F&& f) {
    std::vector<Handle<IKComponent>> snapshot(enabledSolvers().begin(), enabledSolvers().end());
    for (const auto& h : snapshot) {
        IKComponent* ik = h.get();
        if (ik && ik->isActiveAndEnabled()) guardedCall(ik, [&] { f(*ik); });
    }
}

}  // namespace

void IKComponent::describe(TypeBuilder<IKComponent>& t) {
    t.field("fixTransforms", &IKComponent::fixTransforms);
}

IKComponent::~IKComponent() {
    leaveEnabledList(enabledSolvers(), this, registered_);
}

void IKComponent::onEnable() {
    ensureInstalled();
    joinEnabledList(enabledSolvers(), this, registered_);
}

void IKComponent::onDisable() {
    leaveEnabledList(enabledSolvers(), this, registered_);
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
