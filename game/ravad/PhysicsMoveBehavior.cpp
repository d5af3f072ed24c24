/*
 * Assembles the guide point object while it is inactive, so that the touch plane, target and
 * obstacle list are set before it is switched on, and only then has the enclosing RavadLevel
 * refresh its guide points. The obstacles are collected once here, so a collider that is disabled
 * at this moment is left out of the list even if it is enabled later.
 */
#include "game/ravad/PhysicsMoveBehavior.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/ravad/PhysicsMoveGuidePoint.h"
#include "game/ravad/RavadLevel.h"
#include "game/util/TransformUtils.h"

void PhysicsMoveBehavior::describe(engine::TypeBuilder<PhysicsMoveBehavior>& t) {
    t.field("target", &PhysicsMoveBehavior::target)
        .field("touchSensitivityScale", &PhysicsMoveBehavior::touchSensitivityScale)
        .field("environmentContext", &PhysicsMoveBehavior::environmentContext);
}

PhysicsMoveGuidePoint* PhysicsMoveBehavior::createGuidePoint() {
    RavadLevel* level = TransformUtils::findParent<RavadLevel>(&transform(), true);
    engine::GameObject* object = engine::GameObject::createInactive("PhysicsMoveGuidePoint", &transform());
    object->transform().setLocalPosition(engine::Vector3::zero());
    object->transform().setLocalRotation(engine::Quaternion::identity());
    auto* plane = object->addComponent<TouchPlane>();
    // A scale of 2 multiplies scaleTest by 0.5; 0 is raised to 0.01 and gives a factor of 100, and
    // NaN or infinity counts as 1, so the division below does not meet zero.
    const float sensitivity =
        std::isfinite(touchSensitivityScale)
            ? std::clamp(touchSensitivityScale, kMinTouchSensitivityScale, kMaxTouchSensitivityScale)
            : 1.f;
    plane->scaleTest *= 1 / sensitivity;
    auto* guidePoint = object->addComponent<PhysicsMoveGuidePoint>();
    guidePoint->touchPlane = plane;
    guidePoint->autocompletionThreshold = kAutocompletionThreshold;
    guidePoint->target = target;
    const FeatureFlags* flags = FeatureFlags::Instance();
    // Without a FeatureFlags instance the sprite is not hidden.
    guidePoint->hideGuidePointSprite = flags && !flags->showGuidePointSprites.enabled();
    PhysicsEnvironmentContext* context = environmentContext.get();
    if (context) {
        std::vector<engine::Collider*> own;
        if (PhysicsMovableObject* movable = target.get())
            TransformUtils::findAll<engine::Collider>(&movable->transform(), own, 5, false);
        for (engine::Collider* c : context->getColliders()) {
            // The target's own colliders may also lie under the holder; kept as obstacles, they
            // could overlap the object itself and have its moves undone.
            if (std::find(own.begin(), own.end(), c) != own.end()) continue;
            if (!c->enabled() || !c->gameObject().activeSelf()) continue;
            guidePoint->unpenetrableColliders.emplace_back(c);
        }
    }
    object->setActive(true);
    if (level) level->updateGuidePoints();
    return guidePoint;
}

PP_TYPE_IMPL(PhysicsMoveBehavior)
