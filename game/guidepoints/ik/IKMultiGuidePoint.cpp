/*
 * Moves several effector targets of a biped rig with one control point. Initialisation collects
 * pointers to the solver's effectors and starts a pose task, which later takes their centre and
 * offsets from the animated bones; the sync methods do nothing until then. Drags and physics steps
 * push the targets from the control point, while end-of-frame tasks pull the control point back
 * towards the bones. Once the guide point is marked completed the direction turns round, and the
 * control point follows the first effector.
 */
#include "game/guidepoints/ik/IKMultiGuidePoint.h"

#include "engine/scene/game_object.h"
#include "game/guidepoints/GuidePointProgressProviderBehavior.h"

using engine::Vector3;

namespace {

// Shorter distances are not divided by, so a control point lying on its anchor never yields an
// invalid direction.
constexpr float kMinDirection = 0.00001f;

}  // namespace

void IKMultiGuidePoint::describe(engine::TypeBuilder<IKMultiGuidePoint>& t) {
    t.field("ik", &IKMultiGuidePoint::ik)
        .field("effectorTypes", &IKMultiGuidePoint::effectorTypes)
        .field("positionWeight", &IKMultiGuidePoint::positionWeight)
        .field("rotationWeight", &IKMultiGuidePoint::rotationWeight)
        .field("setRotationWeight", &IKMultiGuidePoint::setRotationWeight)
        .field("maxEffectorToBoneDistance", &IKMultiGuidePoint::maxEffectorToBoneDistance)
        .field("snapToXAxis", &IKMultiGuidePoint::snapToXAxis)
        .field("snapToZAxis", &IKMultiGuidePoint::snapToZAxis)
        .field("ignoreAxisX", &IKMultiGuidePoint::ignoreAxisX)
        .field("ignoreAxisY", &IKMultiGuidePoint::ignoreAxisY)
        .field("ignoreAxisZ", &IKMultiGuidePoint::ignoreAxisZ)
        .field("boundaryRadius", &IKMultiGuidePoint::boundaryRadius)
        .field("snapEffectorOrientationToAnimation", &IKMultiGuidePoint::snapEffectorOrientationToAnimation);
}

// The list is cleared first so that a second initialisation does not double it. The pointers lead
// into the rig's solver and are valid only as long as the rig is. Without a rig the list stays
// empty and the pose task ends early.
void IKMultiGuidePoint::initialize() {
    GuidePoint::initialize();
    effectors.clear();
    if (engine::FullBodyIK* rig = ik.get())
        for (engine::FullBodyBipedEffector type : effectorTypes)
            effectors.push_back(&rig->solver.getEffector(type));
    startTask(doPoseToAnimation());
}

engine::Task IKMultiGuidePoint::doPoseToAnimation() {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
    co_await engine::endOfFrame();
    // Set even when no bone is found below, so the flag alone does not prove that the offsets are
    // filled; the sync methods check those too.
    initialized = true;
    engine::Transform* point = controlPoint.get();
    Vector3 centre;
    int counted = 0;
    for (engine::IKEffector* e : effectors)
        if (const engine::Transform* bone = e->bone.get()) {
            // Effectors without a bone stay out of the centre. With bones at x = -1 and x = 3 the
            // centre is x = 1 and the offsets become -2 and 2.
            e->position = bone->position();
            centre = centre + e->position;
            ++counted;
        }
    if (counted == 0 || !point) co_return;
    centre = centre / float(counted);
    offsets.clear();
    for (engine::IKEffector* e : effectors) {
        // With the flag off, the field itself takes over each effector's weight in turn and holds
        // the last one after the loop.
        if (!setRotationWeight) rotationWeight = e->rotationWeight;
        e->pinToBone(positionWeight, rotationWeight);
        const engine::Transform* bone = e->bone.get();
        // A missing bone still gets an entry, because offsets and effectors are matched by index.
        offsets.push_back(bone ? bone->position() - centre : Vector3::zero());
    }
    Vector3 p = point->position();
    if (snapEffectorOrientationToAnimation) {
        // A snap flag places the point at world 0 on that axis instead of at the centre; height
        // always follows the bones.
        p = {snapToXAxis ? 0.f : centre.x, centre.y, snapToZAxis ? 0.f : centre.z};
        transform().setPosition(p);
        point->setPosition(p);
    }
    // The boundary sphere of snapToBounds is centred here.
    originalPosition = p;
    syncEffectorsWithControlPoint();
}

Vector3 IKMultiGuidePoint::offsetKeepingIgnoredAxes(size_t index, bool includeZ) const {
    Vector3 offset = offsets[index];
    const engine::Transform* point = controlPoint.get();
    if (!point) return offset;
    // Taken afresh on each call, this difference cancels the control point's movement. With a
    // target at y = 2 and the point at y = 1.2 it is 0.8, and adding the point back gives 2 again.
    const Vector3 kept = effectors[index]->position - point->position();
    if (ignoreAxisX) offset.x = kept.x;
    if (ignoreAxisY) offset.y = kept.y;
    if (ignoreAxisZ && includeZ) offset.z = kept.z;
    return offset;
}

void IKMultiGuidePoint::syncEffectorsWithControlPoint() {
    if (!initialized || offsets.size() != effectors.size()) return;
    for (size_t i = 0; i < effectors.size(); ++i) {
        const Vector3 offset = offsetKeepingIgnoredAxes(i, true);
        syncEffectorWithControlPoint(*effectors[i], offset);
        if (isTouchDown) startTask(doSnapEffectorToBone(i, offset));
    }
}

void IKMultiGuidePoint::syncEffectorWithControlPoint(engine::IKEffector& effector, Vector3 offset) {
    if (const engine::Transform* point = controlPoint.get()) effector.position = point->position() + offset;
}

// The inverse of the sync above, using the first effector alone.
void IKMultiGuidePoint::syncControlPointWithEffector() {
    engine::Transform* point = controlPoint.get();
    if (!initialized || !point || effectors.empty() || offsets.empty()) return;
    point->setPosition(effectors.front()->position - offsets.front());
}

void IKMultiGuidePoint::snapEffectorToBone(engine::IKEffector& effector, Vector3 offset) {
    for (size_t i = 0; i < effectors.size(); ++i)
        if (effectors[i] == &effector) startTask(doSnapEffectorToBone(i, offset));
}

// Takes an index rather than a pointer and checks it after the wait, since the list may have been
// rebuilt by then.
engine::Task IKMultiGuidePoint::doSnapEffectorToBone(size_t index, Vector3 offset) {
    co_await engine::endOfFrame();
    engine::Transform* point = controlPoint.get();
    if (!point || index >= effectors.size()) co_return;
    const engine::Transform* bone = effectors[index]->bone.get();
    if (!bone) co_return;
    const Vector3 anchor = bone->position() - offset;
    const Vector3 away = point->position() - anchor;
    const float distance = away.magnitude();
    if (distance <= maxEffectorToBoneDistance || distance <= kMinDirection) co_return;
    // With a reach of 1, an anchor at x = 0 and the point at x = 3, the direction is 1 and the
    // point lands at x = 1.
    point->setPosition(anchor + away / distance * maxEffectorToBoneDistance);
}

void IKMultiGuidePoint::handleTouchMoved(Vector3 worldPosition, Vector3 touchDelta) {
    GuidePoint::handleTouchMoved(worldPosition, touchDelta);
    if (engine::Transform* point = controlPoint.get(); point && (snapToXAxis || snapToZAxis)) {
        Vector3 local = point->localPosition();
        // With either snap flag on, the drag may not leave any depth in the point's local space.
        // This comes before the targets are synced, so they see the corrected position.
        local.z = 0;
        point->setLocalPosition(local);
    }
    if (!isTouchDown || !initialized || autocompleted) return;
    worldTouchPosition = worldPosition;
    syncEffectorsWithControlPoint();
}

void IKMultiGuidePoint::update() {
    if (autocompleted) {
        syncControlPointWithEffector();
        return;
    }
    if (isTouchDown || !initialized || effectors.empty() || offsets.empty()) return;
    // The stored depth always: only the first effector's x and y follow their flags here.
    startTask(doSnapEffectorToBone(0, offsetKeepingIgnoredAxes(0, false)));
}

void IKMultiGuidePoint::fixedUpdate() {
    GuidePoint::fixedUpdate();
    engine::Rigidbody* body = controlPointRb.get();
    if (!body || autocompleted) return;
    // Clears leftover momentum, so the body does not drift between physics steps.
    body->setVelocity(Vector3::zero());
    syncEffectorsWithControlPoint();
}

Vector3 IKMultiGuidePoint::snapToBounds(Vector3 p) {
    if (boundaryRadius <= 0) return p;
    const Vector3 v = p - originalPosition;
    const float length = v.magnitude();
    if (length <= boundaryRadius) return p;
    // The length is above a positive radius here, so the division cannot fail. With radius 2, a
    // point 5 away comes back to 2 along the same direction.
    return originalPosition + v / length * boundaryRadius;
}

bool IKMultiGuidePoint::autocomplete(float) {
    if (!allowAutocomplete || autocompleted) return false;
    autocompleted = true;
    return false;
}

float IKMultiGuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
    if (progress >= GuidePointProgressProviderBehavior::kFullSpriteScaleProgress) return 1;
    return GuidePointProgressProviderBehavior::kGoalSpriteScale +
           GuidePointProgressProviderBehavior::kSpriteScalePerProgress * progress;
}

PP_TYPE_IMPL(IKMultiGuidePoint)
