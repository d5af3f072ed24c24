/*
 * Every physics step evaluate turns the two end transforms into a ray, tests it for obstacles and
 * writes the resulting segment to the line renderer. The outcome goes through setColliding, which
 * acts only on a change: it stamps the time, recolours the line and gives a haptic. Colours are
 * therefore not refreshed each step, and code that alters them must call refreshColors itself or
 * wait for the next change.
 */
#include "game/kit/DrawLineRendererBetween.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/services/VibrationManager.h"

DrawLineRendererBetween::DrawLineRendererBetween() {
    // Emptying the key lists makes refreshColors use the plain colours until content supplies a
    // gradient.
    gradientColorWhenColliding.setColorKeys({});
    gradientColorWhenNotColliding.setColorKeys({});
}

void DrawLineRendererBetween::describe(engine::TypeBuilder<DrawLineRendererBetween>& t) {
    using Self = DrawLineRendererBetween;
    t.field("lineRenderer", &Self::lineRenderer)
        .field("from", &Self::from)
        .field("to", &Self::to)
        .field("clearLineRendererPointsWhenDisabled", &Self::clearLineRendererPointsWhenDisabled)
        .field("colorOnCollision", &Self::colorOnCollision)
        .field("stopOnRaycastCollision", &Self::stopOnRaycastCollision)
        .field("extendedLength", &Self::extendedLength)
        .field("colorWhenColliding", &Self::colorWhenColliding)
        .field("colorWhenNotColliding", &Self::colorWhenNotColliding)
        .field("gradientColorWhenColliding", &Self::gradientColorWhenColliding)
        .field("gradientColorWhenNotColliding", &Self::gradientColorWhenNotColliding)
        .field("colliding", &Self::colliding)
        .field("collidingToggleTimestamp", &Self::collidingToggleTimestamp)
        .field("collidingToggleCount", &Self::collidingToggleCount)
        .field("layerMask", &Self::layerMask)
        .field("additionalLayerMaskToStopRaycast", &Self::additionalLayerMaskToStopRaycast)
        .field("currentFromPosition", &Self::currentFromPosition)
        .field("currentToPosition", &Self::currentToPosition)
        .field("lastHitPosition", &Self::lastHitPosition)
        .operation("swapCollisionColors", &Self::swapCollisionColors);
}

void DrawLineRendererBetween::setFromt(engine::Transform* transform) {
    from = transform;
}

void DrawLineRendererBetween::setTo(engine::Transform* transform) {
    to = transform;
}

// Only the stored colours are exchanged; the line keeps its present look until refreshColors next
// runs.
void DrawLineRendererBetween::swapCollisionColors() {
    std::swap(colorWhenColliding, colorWhenNotColliding);
    std::swap(gradientColorWhenColliding, gradientColorWhenNotColliding);
}

bool DrawLineRendererBetween::checkReferences() {
    if (lineRenderer && from && to) return true;
    engine::Log::error("DrawLineRendererBetween on " + gameObject().name() +
                       " needs a lineRenderer, a from and a to");
    return false;
}

bool DrawLineRendererBetween::evaluate() {
    if (!checkReferences()) return false;
    const engine::Vector3 origin = from->position();
    engine::Vector3 end = to->position();
    if (extendedLength > 0) {
        const engine::Vector3 along = end - origin;
        // The end is pushed on along the same line: from x = 0 to x = 4 with an extension of 2, it
        // becomes x = 6. Coinciding points have no direction, so they are not extended.
        if (along.magnitude() > kSamePointDistance) end = end + along.normalized() * extendedLength;
    }
    const engine::Vector3 ray = end - origin;
    const float length = ray.magnitude();
    // Dividing by a length near zero would give a meaningless direction, so a zero vector is used
    // instead.
    const engine::Vector3 direction = length > kSamePointDistance ? ray / length : engine::Vector3(0, 0, 0);

    engine::RaycastHit hit;
    // The ray covers the extended length, so an obstacle beyond `to` counts as well. Its result
    // drives the colour even when the line is not to stop there.
    const bool hitObstacle = engine::Physics::raycast(origin, direction, hit, length, layerMask);
    engine::Vector3 lineEnd = end;
    if (stopOnRaycastCollision) {
        if (hitObstacle) {
            lineEnd = hit.point;
            lastHitPosition = hit.point;
        } else if (additionalLayerMaskToStopRaycast != 0) {
            engine::RaycastHit stop;
            // This second mask is consulted only when the first finds nothing. It shortens the
            // line but does not count as colliding, so neither colour nor haptic follows from it.
            if (engine::Physics::raycast(origin, direction, stop, length, additionalLayerMaskToStopRaycast)) {
                lineEnd = stop.point;
                lastHitPosition = stop.point;
            }
        }
    }
    lineRenderer->setPosition(0, origin);
    lineRenderer->setPosition(1, lineEnd);
    currentFromPosition = origin;
    currentToPosition = lineEnd;
    setColliding(hitObstacle);
    return true;
}

void DrawLineRendererBetween::setColliding(bool value) {
    // Without this return each step would recolour the line, buzz and raise the count.
    if (value == colliding) return;
    colliding = value;
    collidingToggleTimestamp = engine::Time::time();
    refreshColors();
    // The count is still zero at the first change, so a line that settles into its initial state
    // does so silently; later changes, in either direction, give the haptic.
    if (collidingToggleCount > 0) VibrationManager::playLightHaptic();
    ++collidingToggleCount;
}

void DrawLineRendererBetween::refreshColors() {
    if (!colorOnCollision || !lineRenderer) return;
    const engine::Color color = colliding ? colorWhenColliding : colorWhenNotColliding;
    const engine::Gradient& gradient = colliding ? gradientColorWhenColliding : gradientColorWhenNotColliding;
    // A gradient with colour keys is the state's look; without keys the plain colour is.
    if (!gradient.colorKeys().empty()) {
        lineRenderer->setColorGradient(gradient);
    } else {
        lineRenderer->setEndColor(color);
        lineRenderer->setStartColor(color);
    }
}

void DrawLineRendererBetween::start() {
    evaluate();
    // Needed as well as evaluate, because setColliding skips the colours when the first result
    // equals the initial state.
    refreshColors();
}

void DrawLineRendererBetween::fixedUpdate() {
    evaluate();
}

void DrawLineRendererBetween::onDisable() {
    if (!clearLineRendererPointsWhenDisabled || !lineRenderer || !from) return;
    const engine::Vector3 origin = from->position();
    // Putting both points at the origin leaves a line of no length, so no old segment remains in
    // the renderer.
    lineRenderer->setPosition(0, origin);
    lineRenderer->setPosition(1, origin);
    currentFromPosition = origin;
    currentToPosition = origin;
}

PP_TYPE_IMPL(DrawLineRendererBetween)
