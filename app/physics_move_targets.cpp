#include "app/physics_move_targets.h"

#include <vector>

#include "game/core/Level.h"
#include "game/ravad/PhysicsMoveGuidePoint.h"
#include "game/ravad/RequireMaxDistanceBetweenObjectProgressProvider.h"
#include "game/util/TransformUtils.h"

namespace {
constexpr int kSearchDepth = 15;
}  // namespace

std::optional<engine::Vector3> physicsMoveDragTarget(Level& level, GuidePoint& point) {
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
    if (!goal) return std::nullopt;
    // The finger holds the grab point, which the drag keeps where it was on the object.
    if (const engine::Transform* control = point.controlPoint.get())
        return *goal + (control->position() - body->position());
    return goal;
}
