/*
 * Each physics step gathers time, casts the ray and perhaps shoots, then decides whether the shot
 * effects have been visible long enough. The shooting branch switches the effects on and stamps
 * the time; the tail of the same method switches them off in a later step, so no timer or task is
 * involved.
 */
#include "game/kit/ApplyForceToRigidBodyInTheWay.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/kit/DrawLineRendererBetween.h"

void ApplyForceToRigidBodyInTheWay::describe(engine::TypeBuilder<ApplyForceToRigidBodyInTheWay>& t) {
    using Self = ApplyForceToRigidBodyInTheWay;
    t.field("from", &Self::from)
        .field("to", &Self::to)
        .field("forceMagnitude", &Self::forceMagnitude)
        .field("delayBetweenShots", &Self::delayBetweenShots)
        .field("shotMaxDistance", &Self::shotMaxDistance)
        .field("forceMode", &Self::forceMode)
        .field("optionalShotVisualizationEffect", &Self::optionalShotVisualizationEffect)
        .field("optionalCustomShotVisualizationEffect", &Self::optionalCustomShotVisualizationEffect)
        .field("optionalShotEffectDuration", &Self::optionalShotEffectDuration)
        .field("onHitListeners", &Self::onHitListeners);
}

void ApplyForceToRigidBodyInTheWay::onEnable() {
    // The line receives its ends only here, so a `from` or `to` changed later reaches it at the
    // next enable.
    if (DrawLineRendererBetween* line = optionalShotVisualizationEffect.get()) {
        line->setFromt(from.get());
        line->setTo(to.get());
    }
}

void ApplyForceToRigidBodyInTheWay::fixedUpdate() {
    if (!from || !to) {
        engine::Log::error("ApplyForceToRigidBodyInTheWay on " + gameObject().name() +
                           " needs a from and a to");
        return;
    }
    // Time gathers even while nothing is in the way, so a body that appears after a long gap can
    // be shot in that same step.
    accumulatedTimeSinceLastShot += engine::Time::fixedDeltaTime();
    const engine::Vector3 origin = from->position();
    const engine::Vector3 direction = (to->position() - origin).normalized();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, direction, hit, shotMaxDistance, kShotLayers)) {
        engine::Rigidbody* body = hit.rigidbody.get();
        // The hit may carry no body of its own, so the search goes on from the hit object up
        // through its parents.
        if (!body && hit.gameObject()) body = hit.gameObject()->getComponentInParent<engine::Rigidbody>();
        // The remainder is kept but missed shots are not made up: with a delay of 0.5 and 1.3
        // seconds gathered, one shot is fired and 0.3 stays.
        if (body && accumulatedTimeSinceLastShot > delayBetweenShots) {
            // Without a delay every step may shoot, so nothing is carried over.
            accumulatedTimeSinceLastShot =
                delayBetweenShots > 0 ? std::fmod(accumulatedTimeSinceLastShot, delayBetweenShots) : 0.0f;
            body->addForceAtPosition(direction * forceMagnitude, hit.point, forceMode);
            if (optionalShotVisualizationEffect) optionalShotVisualizationEffect->setEnabled(true);
            if (optionalCustomShotVisualizationEffect) optionalCustomShotVisualizationEffect->setActive(true);
            lastShotTimestamp = engine::Time::time();
            ++shots;
            onHitListeners.invoke();
        }
    }
    // This runs in steps without a hit too, which is how the effects go out once the body has left
    // the ray.
    if (engine::Time::time() - lastShotTimestamp <= optionalShotEffectDuration) return;
    if (DrawLineRendererBetween* line = optionalShotVisualizationEffect.get(); line && line->enabled())
        line->setEnabled(false);
    if (engine::GameObject* effect = optionalCustomShotVisualizationEffect.get();
        effect && effect->activeSelf())
        effect->setActive(false);
}

PP_TYPE_IMPL(ApplyForceToRigidBodyInTheWay)
