#include "app/physics_move_targets.h"

#include <vector>

#include "game/core/Level.h"
#include "game/guidepoints/ik/FABRIKGuidePoint.h"
#include "game/ravad/FABRIKTargetProgressProvider.h"
#include "game/ravad/PhysicsMoveGuidePoint.h"
#include "game/ravad/RequireMaxDistanceBetweenObjectProgressProvider.h"
#include "game/ravad/RequireOutsideOfBoundsProgressProvider.h"
#include "game/ravad/RequireRotationProgressProvider.h"
#include "game/util/TransformUtils.h"

namespace {
constexpr int kSearchDepth = 15;
// How far past the zone's edge the object is pulled.
constexpr float kZoneMargin = 0.4f;
// How many degrees past its target's direction a chain's tip is dragged.
constexpr float kChainOvershootDegrees = 6;

// The nearest place, along one axis of the drawing plane, where the box lies wholly outside the zone.
std::optional<engine::Vector3> outsideOfZone(Level& level, const engine::Transform& body) {
    std::vector<RequireOutsideOfBoundsProgressProvider*> requirements;
    TransformUtils::findAll<RequireOutsideOfBoundsProgressProvider>(&level.transform(), requirements,
                                                                    kSearchDepth);
    for (const RequireOutsideOfBoundsProgressProvider* r : requirements) {
        const engine::BoxCollider* box = r->target.get();
        if (!box || &box->transform() != &body) continue;
        const engine::Bounds object = box->bounds();
        const engine::Bounds& zone = r->bounds;
        const engine::Vector3 moves[] = {
            {zone.max().x - object.min().x + kZoneMargin, 0, 0},
            {zone.min().x - object.max().x - kZoneMargin, 0, 0},
            {0, zone.max().y - object.min().y + kZoneMargin, 0},
            {0, zone.min().y - object.max().y - kZoneMargin, 0},
        };
        const engine::Vector3* best = &moves[0];
        for (const engine::Vector3& m : moves)
            if (m.magnitude() < best->magnitude()) best = &m;
        return body.position() + *best;
    }
    return std::nullopt;
}

// Where the grab point lies once the object, turning about its own centre, has the rotation its rotation
// requirement asks for.
std::optional<engine::Vector3> turnedGrabPoint(Level& level, const engine::Transform& body,
                                               const engine::Transform& control) {
    std::vector<RequireRotationProgressProvider*> requirements;
    TransformUtils::findAll<RequireRotationProgressProvider>(&level.transform(), requirements, kSearchDepth);
    for (const RequireRotationProgressProvider* r : requirements) {
        if (r->targetObject.get() != &body) continue;
        const engine::Quaternion turn =
            r->targetRotationQuaternion * engine::Quaternion::inverse(body.rotation());
        return body.position() + turn * (control.position() - body.position());
    }
    return std::nullopt;
}

// The chain's tip is dragged onto the target its chain requirement measures.
std::optional<engine::Vector3> chainTipDragTarget(Level& level, GuidePoint& point) {
    if (!dynamic_cast<FABRIKGuidePoint*>(&point)) return std::nullopt;
    std::vector<FABRIKTargetProgressProvider*> requirements;
    TransformUtils::findAll<FABRIKTargetProgressProvider>(&level.transform(), requirements, kSearchDepth);
    for (const FABRIKTargetProgressProvider* r : requirements) {
        const FABRIKBehavior* behavior = r->behavior.get();
        const engine::Transform* target = r->target.get();
        const engine::Transform* root = r->rootBone.get();
        if (!behavior || !target || !root || behavior->guidePoint.get() != &point) continue;
        // A little past the target's direction, which reads 1 as well, so a tip that stops just short of
        // the target still completes.
        const float past = r->originalAngle < 0 ? -kChainOvershootDegrees : kChainOvershootDegrees;
        const engine::Quaternion turn = engine::Quaternion::angleAxis(past, {1, 0, 0});
        return root->position() + turn * (target->position() - root->position());
    }
    return std::nullopt;
}
}  // namespace

std::optional<engine::Vector3> physicsMoveDragTarget(Level& level, GuidePoint& point) {
    if (std::optional<engine::Vector3> tip = chainTipDragTarget(level, point)) return tip;
    auto* move = dynamic_cast<PhysicsMoveGuidePoint*>(&point);
    if (!move) return std::nullopt;
    PhysicsMovableObject* object = move->target.get();
    if (!object) return std::nullopt;
    const engine::Transform* body = &object->transform();
    std::vector<RequireMaxDistanceBetweenObjectProgressProvider*> requirements;
    TransformUtils::findAll<RequireMaxDistanceBetweenObjectProgressProvider>(&level.transform(), requirements,
                                                                             kSearchDepth);
    std::optional<engine::Vector3> goal;
    float best = 0;
    for (const RequireMaxDistanceBetweenObjectProgressProvider* r : requirements) {
        if (r->objectA.get() != body) continue;
        for (const engine::Handle<engine::Transform>& b : r->objectsB) {
            const engine::Transform* to = b.get();
            if (!to) continue;
            const float d = (to->position() - body->position()).magnitude();
            if (!goal || d < best) {
                goal = to->position();
                best = d;
            }
        }
    }
    if (!goal) goal = outsideOfZone(level, *body);
    const engine::Transform* control = point.controlPoint.get();
    if (!goal && control) return turnedGrabPoint(level, *body, *control);
    if (!goal) return std::nullopt;
    // The finger holds the grab point, which the drag keeps where it was on the object.
    if (control) return *goal + (control->position() - body->position());
    return goal;
}
