/*
 * Tracks whether a puppet keeps its balance and turns that into two factors, pinShare() and
 * muscleShare(), which PuppetMaster::behaviourShares multiplies into its pin and muscle weights.
 * Each update runs step(), which compares the hips body with the pose read for it and moves
 * between Puppet, Unpinned and GetUp through setState(). The shares are computed on request from
 * state_ and regain_, so a state change shows in the next call that asks for them.
 */
#include "engine/ragdoll/behaviour_puppet.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

void BehaviourPuppet::describe(TypeBuilder<BehaviourPuppet>& t) {
    t.field("puppetMaster", &BehaviourPuppet::puppetMaster)
        .field("deactivated", &BehaviourPuppet::deactivated)
        .field("canGetUp", &BehaviourPuppet::canGetUp)
        .field("unpinnedMuscleKnockout", &BehaviourPuppet::unpinnedMuscleKnockout)
        .field("knockOutDistance", &BehaviourPuppet::knockOutDistance)
        .field("unpinnedMuscleWeightMlp", &BehaviourPuppet::unpinnedMuscleWeightMlp)
        .field("getUpDelay", &BehaviourPuppet::getUpDelay)
        .field("maxGetUpVelocity", &BehaviourPuppet::maxGetUpVelocity)
        .field("regainPinSpeed", &BehaviourPuppet::regainPinSpeed);
}

// An explicit reference wins. Otherwise the nearest ancestor named "Behaviours" decides and the
// search ends there, even if no PuppetMaster lies below its parent. PuppetMaster::behaviourShares
// compares this result with itself to pick the behaviours that scale it.
PuppetMaster* BehaviourPuppet::puppet() const {
    if (PuppetMaster* p = puppetMaster.get()) return p;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().name() == "Behaviours") {
            const Transform* root = t->parent();
            if (!root) return nullptr;
            for (PuppetMaster* p : root->gameObject().getComponentsInChildren<PuppetMaster>(true))
                return p;
            return nullptr;
        }
    return nullptr;
}

float BehaviourPuppet::pinShare() const {
    if (deactivated || !isActiveAndEnabled()) return 1.f;
    switch (state_) {
        case State::Puppet:
            return 1.f;
        case State::Unpinned:
            return 0.f;
        case State::GetUp:
            return regain_;
    }
    return 1.f;
}

// While getting up, the share rises in a line from the knocked-out value to 1: with
// unpinnedMuscleWeightMlp 0.3 and regain_ 0.5 it is 0.3 + 0.7 * 0.5 = 0.65. Without
// unpinnedMuscleKnockout it stays 1 in each state.
float BehaviourPuppet::muscleShare() const {
    if (deactivated || !isActiveAndEnabled()) return 1.f;
    const float knocked = unpinnedMuscleKnockout ? mathf::clamp01(unpinnedMuscleWeightMlp) : 1.f;
    switch (state_) {
        case State::Puppet:
            return 1.f;
        case State::Unpinned:
            return knocked;
        case State::GetUp:
            return knocked + (1.f - knocked) * regain_;
    }
    return 1.f;
}

void BehaviourPuppet::setState(State state) {
    const State previous = state_;
    state_ = state;
    // Setting the same state again also restarts the timer, so a repeated Unpinned puts off
    // getting up by another getUpDelay.
    unpinnedTime_ = 0;
    if (state == State::Puppet) regain_ = 1;
    if (state == State::Unpinned) regain_ = 0;
    if (state == State::GetUp) {
        regain_ = 0;
        PuppetMaster* p = puppet();
        if (p && !p->muscles.empty()) {
            const Muscle& hips = p->muscles[0];
            Transform* root = p->targetRoot.get();
            const Transform* body = hips.transform();
            if (root && body) {
                // Measured from the read pose, not from the hips' target transform, which
                // PuppetMaster::mapTargets may already have pulled onto the body.
                Vector3 shift = body->position() - hips.readPosition();
                shift.y = 0;
                root->setPosition(root->position() + shift);
            }
        }
    }
    // Falling again out of GetUp raises nothing, as balance was not yet regained.
    if (previous == State::Puppet && state == State::Unpinned) onLoseBalance.invoke();
}

void BehaviourPuppet::update() {
    step(Time::deltaTime());
}

void BehaviourPuppet::step(float dt) {
    if (deactivated) return;
    PuppetMaster* p = puppet();
    if (!p || p->muscles.empty() || !p->isInitiated()) return;
    const Muscle& hips = p->muscles[0];
    const Transform* body = hips.transform();
    if (!body) return;
    switch (state_) {
        case State::Puppet:
            // Other modes are left out because PuppetMaster::fixedStep pulls the bodies towards
            // their targets only in Active.
            if (p->mode() == PuppetMaster::Mode::Active &&
                Vector3::distance(body->position(), hips.readPosition()) > knockOutDistance)
                setState(State::Unpinned);
            break;
        case State::Unpinned: {
            unpinnedTime_ += dt;
            const Rigidbody* rb = hips.rigidbody.get();
            const float speed = rb ? rb->velocity().magnitude() : 0.f;
            if (canGetUp && unpinnedTime_ >= getUpDelay && speed < maxGetUpVelocity) setState(State::GetUp);
            break;
        }
        case State::GetUp:
            regain_ = regainPinSpeed > 0.f ? mathf::moveTowards(regain_, 1.f, regainPinSpeed * dt) : 1.f;
            if (regain_ >= 1.f) {
                setState(State::Puppet);
                onRegainBalance.invoke();
            }
            break;
    }
}

}  // namespace engine
