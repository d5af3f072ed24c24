/*
 * Sets up inverse kinematics for a bone chain and the guide point that goes with it. initialize()
 * creates a holder beside the root bone, optionally limits the root's swing, configures the solver
 * and then calls createGuidePoint(), which passes the solver handle on. Both objects are filled in
 * while inactive and switched on last.
 */
#include "game/ravad/FABRIKBehavior.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ik/rotation_limit.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "game/core/FeatureFlags.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/guidepoints/ik/FABRIKGuidePoint.h"
#include "game/ravad/RavadLevel.h"
#include "game/util/TransformUtils.h"

namespace {

engine::Vector3 normalised(engine::Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector3::zero();
}

}  // namespace

void FABRIKBehavior::describe(engine::TypeBuilder<FABRIKBehavior>& t) {
    t.field("fabrik", &FABRIKBehavior::fabrik)
        .field("target", &FABRIKBehavior::target)
        .field("bones", &FABRIKBehavior::bones)
        .field("range", &FABRIKBehavior::range)
        .field("rotate90Degrees", &FABRIKBehavior::rotate90Degrees);
}

// Gives degrees from -180 to 180, or 0 if either vector has almost no length. Around +x, turning
// from +y to +z gives 90 and the reverse gives -90. The clamp keeps rounding from pushing the
// cosine outside what acos accepts.
float FABRIKBehavior::signedAngle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 axis) {
    a = normalised(a);
    b = normalised(b);
    const float lengths = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (lengths < 1e-15f) return 0;
    const float c = std::clamp(engine::Vector3::dot(a, b) / lengths, -1.f, 1.f);
    const float degrees = std::acos(c) * 180.f / std::numbers::pi_v<float>;
    return engine::Vector3::dot(axis, engine::Vector3::cross(a, b)) < 0 ? -degrees : degrees;
}

void FABRIKBehavior::initialize() {
    // An existing solver makes a repeated call harmless: no second holder, limit or guide point is
    // made.
    if (fabrik.get()) return;
    engine::Transform* root = getRootBone();
    engine::Transform* tip = getTip();
    if (!root || !tip) return;
    engine::GameObject* holder = engine::GameObject::create("FABRIK", root->parent());
    holder->transform().setLocalPosition(root->localPosition());
    holder->transform().setLocalRotation(root->localRotation());

    // The hinge is added only for exactly two set markers. Their angles are taken from the present
    // root-to-tip direction, and min and max below let the markers come in either order.
    if (range.size() == 2 && range[0].get() && range[1].get()) {
        const engine::Vector3 axis{1, 0, 0};
        const engine::Vector3 d = tip->position() - root->position();
        const float a = signedAngle(d, range[0]->position() - root->position(), axis);
        const float b = signedAngle(d, range[1]->position() - root->position(), axis);
        const float q = root->localRotation().x;
        auto* hinge = root->gameObject().addComponent<engine::HingeRotationLimit>();
        hinge->axis = axis;
        hinge->useLimits = true;
        hinge->min = std::min(a, b) - q;
        hinge->max = std::max(a, b) - q;
    }

    // Switched off first, so that the chain, weight and limits are in place before the solver
    // becomes active.
    holder->setActive(false);
    auto* solver = holder->addComponent<engine::FABRIK>();
    std::vector<engine::Transform*> chain;
    for (const engine::Handle<engine::Transform>& bone : bones)
        if (engine::Transform* t = bone.get()) chain.push_back(t);
    solver->solver.setChain(chain);
    solver->fixTransforms = true;
    // At weight 0 the solver does not pull the chain towards its goal until the weight is raised.
    solver->solver.setIKPositionWeight(0);
    solver->solver.useRotationLimits = true;
    holder->setActive(true);
    fabrik = solver;
    // Must follow the assignment of fabrik, which the guide point copies.
    createGuidePoint();
}

FABRIKGuidePoint* FABRIKBehavior::createGuidePoint() {
    RavadLevel* level = TransformUtils::findParent<RavadLevel>(&transform(), true);
    engine::GameObject* object =
        engine::GameObject::createInactive("FABRIKGuidePoint", level ? &level->transform() : nullptr);
    auto* plane = object->addComponent<TouchPlane>();
    engine::Transform* tip = getTip();
    if (tip && target.get()) {
        const engine::Vector3 towards = target->position() - tip->position();
        // Points closer than 1e-5 give no usable direction, so the identity rotation stands in.
        engine::Quaternion r = towards.sqrMagnitude() > 1e-10f ? engine::Quaternion::lookRotation(towards)
                                                               : engine::Quaternion::identity();
        // Multiplying on the right turns about the object's own axes. After this quarter turn its
        // right axis lies along the line to the target, so the optional second turn spins it
        // around that line.
        r = r * engine::Quaternion::angleAxis(90, engine::Vector3::up());
        if (rotate90Degrees) r = r * engine::Quaternion::angleAxis(90, engine::Vector3::right());
        object->transform().setRotation(r);
    }
    auto* made = object->addComponent<FABRIKGuidePoint>();
    made->fabrik = fabrik;
    made->touchPlane = plane;
    made->autocompletionThreshold = kAutocompletionThreshold;
    made->touchDistanceToPointToMove = kTouchDistanceToPointToMove;
    const FeatureFlags* flags = FeatureFlags::Instance();
    // Without a FeatureFlags instance the sprite stays visible.
    made->hideGuidePointSprite = flags && !flags->showGuidePointSprites.enabled();
    guidePoint = made;
    object->setActive(true);
    // Runs after activation, so the level refreshes its guide points with this one already active.
    if (level) level->updateGuidePoints();
    return made;
}

PP_TYPE_IMPL(FABRIKBehavior)
