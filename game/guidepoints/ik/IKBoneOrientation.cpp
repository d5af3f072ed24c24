/*
 * Copies a pose between this marker, an effector and a bone. The assign methods push the marker's
 * pose out and the save methods pull one in; each does nothing when its effector or bone is
 * missing.
 */
#include "game/guidepoints/ik/IKBoneOrientation.h"

#include "engine/scene/game_object.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"

void IKBoneOrientation::describe(engine::TypeBuilder<IKBoneOrientation>& t) {
    t.field("type", &IKBoneOrientation::effectorType)
        .field("bone", &IKBoneOrientation::bone)
        .field("ik", &IKBoneOrientation::ik);
}

void IKBoneOrientation::start() {
    // The IK component must be settled first, because effector() below looks it up through `ik`.
    if (!ik.get())
        if (auto* cache = gameObject().getComponentInParent<IKBoneOrientationCache>(true)) ik = cache->ik;
    if (engine::IKEffector* e = effector(); e && e->bone.get()) bone = e->bone;
}

// Asks the effector on each call, so a bone changed on the IK later is used without updating
// `bone`.
engine::Transform* IKBoneOrientation::boneTransform() const {
    if (engine::IKEffector* e = effector(); e && e->bone.get()) return e->bone.get();
    return bone.get();
}

void IKBoneOrientation::assignToEffector() {
    if (engine::IKEffector* e = effector()) {
        e->position = transform().position();
        e->rotation = transform().rotation();
    }
}

// Poses the bone directly, without going through the solver.
void IKBoneOrientation::assignToBone() {
    if (engine::Transform* b = boneTransform())
        b->setPositionAndRotation(transform().position(), transform().rotation());
}

void IKBoneOrientation::saveBoneOrientation() {
    if (engine::Transform* b = boneTransform())
        transform().setPositionAndRotation(b->position(), b->rotation());
}

void IKBoneOrientation::saveEffectorOrientation() {
    if (engine::IKEffector* e = effector()) transform().setPositionAndRotation(e->position, e->rotation);
}

// Compares positions only: a bone that merely rotated counts as unchanged, as does a missing bone
// or a distance of exactly `variance`.
bool IKBoneOrientation::isPositionChanged(float variance) const {
    const engine::Transform* b = boneTransform();
    return b && engine::Vector3::distance(transform().position(), b->position()) > variance;
}

PP_TYPE_IMPL(IKBoneOrientation)
