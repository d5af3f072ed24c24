/*
 * Runs the balance state machine of a Ragdoll. update() feeds the frame time to step(), which
 * makes at most one transition per call and does so through setState(), the one place that resets
 * the timer and regain_. pinShare() and muscleShare() change nothing: they derive their answer
 * from state_, regain_ and the settings, so they can be called at any time between steps.
 */
#include "engine/ragdoll/puppet_behaviour.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

void PuppetBehaviour::describe(TypeBuilder<PuppetBehaviour>& t) {
    t.field("ragdoll", &PuppetBehaviour::ragdoll)
        .field("deactivated", &PuppetBehaviour::deactivated)
        .field("canGetUp", &PuppetBehaviour::canGetUp)
        .field("unpinnedMuscleKnockout", &PuppetBehaviour::unpinnedMuscleKnockout)
        .field("knockOutDistance", &PuppetBehaviour::knockOutDistance)
        .field("unpinnedMuscleWeightMlp", &PuppetBehaviour::unpinnedMuscleWeightMlp)
        .field("getUpDelay", &PuppetBehaviour::getUpDelay)
        .field("maxGetUpVelocity", &PuppetBehaviour::maxGetUpVelocity)
        .field("regainPinSpeed", &PuppetBehaviour::regainPinSpeed);
}

// The loop starts at the behaviour's own transform, so an object itself named "Behaviours" counts.
// The lookup is repeated on each call and nothing is cached, so moving the behaviour in the
// hierarchy takes effect at once. Inactive ragdolls are searched too.
Ragdoll* PuppetBehaviour::puppet() const {
    if (Ragdoll* p = ragdoll.get()) return p;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().name() == "Behaviours") {
            const Transform* root = t->parent();
            if (!root) return nullptr;
            for (Ragdoll* p : root->gameObject().getComponentsInChildren<Ragdoll>(true))
                return p;
            return nullptr;
        }
    return nullptr;
}

// A deactivated or disabled behaviour answers 1, the neutral factor, whatever state it was left
// in.
float PuppetBehaviour::pinShare() const {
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

float PuppetBehaviour::muscleShare() const {
    if (deactivated || !isActiveAndEnabled()) return 1.f;
    // Clamped to 0..1, so a multiplier above 1 cannot make a fallen puppet stronger than a
    // standing one.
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

void PuppetBehaviour::setState(State state) {
    const State previous = state_;
    state_ = state;
    unpinnedTime_ = 0;
    if (state == State::Puppet) regain_ = 1;
    if (state == State::Unpinned) regain_ = 0;
    if (state == State::GetUp) {
        regain_ = 0;
        Ragdoll* p = puppet();
        if (p && !p->muscles.empty()) {
            const Muscle& hips = p->muscles[0];
            Transform* root = p->targetRoot.get();
            const Transform* body = hips.transform();
            if (root && body) {
                Vector3 shift = body->position() - hips.readPosition();
                // Only the horizontal gap is closed: a body at (3, 0.2, 1) with its target at (1,
                // 1, 1) moves the root by (2, 0, 0). The height difference of 0.8 remains and
                // counts in the knockOutDistance test once the state is Puppet again.
                shift.y = 0;
                root->setPosition(root->position() + shift);
            }
        }
    }
    // Raised last, when state_, the timer and regain_ already hold their new values for the
    // listeners.
    if (previous == State::Puppet && state == State::Unpinned) onLoseBalance.invoke();
}

void PuppetBehaviour::update() {
    step(Time::deltaTime());
}

void PuppetBehaviour::step(float dt) {
    if (deactivated) return;
    Ragdoll* p = puppet();
    if (!p || p->muscles.empty() || !p->isInitiated()) return;
    const Muscle& hips = p->muscles[0];
    const Transform* body = hips.transform();
    if (!body) return;
    switch (state_) {
        case State::Puppet:
            if (p->mode() == Ragdoll::Mode::Active &&
                Vector3::distance(body->position(), hips.readPosition()) > knockOutDistance)
                setState(State::Unpinned);
            break;
        case State::Unpinned: {
            unpinnedTime_ += dt;
            const Rigidbody* rb = hips.rigidbody.get();
            // Hips without a rigidbody count as still, so only canGetUp and the delay then hold
            // the puppet down.
            const float speed = rb ? rb->velocity().magnitude() : 0.f;
            if (canGetUp && unpinnedTime_ >= getUpDelay && speed < maxGetUpVelocity) setState(State::GetUp);
            break;
        }
        case State::GetUp:
            // With regainPinSpeed 2 the shares are back after about half a second. Zero or a
            // negative speed regains everything in the first step instead of never finishing.
            regain_ = regainPinSpeed > 0.f ? mathf::moveTowards(regain_, 1.f, regainPinSpeed * dt) : 1.f;
            if (regain_ >= 1.f) {
                setState(State::Puppet);
                onRegainBalance.invoke();
            }
            break;
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::PuppetBehaviour)
