/*
 * Places a pupil anew each frame from its stored rest point. start() must record that point before
 * follow() runs, since the plane and the rim are both measured from it.
 */
#include "game/ravad/CharacterEye.h"

#include <algorithm>

#include "engine/math/plane.h"

void CharacterEye::describe(engine::TypeBuilder<CharacterEye>& t) {
    t.field("pupil", &CharacterEye::pupil)
        .field("lookAtTarget", &CharacterEye::lookAtTarget)
        .field("maxDistance", &CharacterEye::maxDistance);
}

void CharacterEye::start() {
    if (!pupil.get()) pupil = &transform();
    originalLocalPosition = pupil->localPosition();
}

void CharacterEye::update() {
    if (lookAtTarget.get()) follow();
}

void CharacterEye::follow() {
    engine::Transform* p = pupil.get();
    const engine::Transform* target = lookAtTarget.get();
    if (!p || !target) return;
    const engine::Transform* parent = p->parent();
    // The rest point is kept in parent space, so it moves along with the head.
    const engine::Vector3 rest =
        parent ? parent->transformPoint(originalLocalPosition) : originalLocalPosition;
    const engine::Vector3 up = p->up();
    const float upLength = up.magnitude();
    const engine::Vector3 n = upLength > 1e-5f ? up / upLength : engine::Vector3::zero();
    engine::Vector3 q = rest + (target->position() - p->position()) * kFollowRate;
    // Removes the part of the step along up, leaving the pupil in its plane.
    q = q - n * engine::Vector3::dot(q - rest, n);
    const float radius = std::max(maxDistance, 0.f);
    const engine::Vector3 offset = q - rest;
    const float distance = offset.magnitude();
    // With radius 0.05 and a unit up, an offset of 0.25 becomes 0.05 outwards plus 0.005 up.
    // Distance exceeds a radius of at least 0, so the division is never by zero.
    if (distance > radius) q = rest + offset / distance * radius + up * (radius / 10);
    p->setPosition(q);
}

PP_TYPE_IMPL(CharacterEye)
