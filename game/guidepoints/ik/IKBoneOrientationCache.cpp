/*
 * Keeps one list of pose markers and passes saving and assigning calls on to them. generate()
 * moves this object onto the rig, fills the list from the hierarchy, makes markers for effector
 * types that lack one and adds a head object. The save calls and getCachedOrientation() fill an
 * empty list first, while assignToEffectors(), assignToBones() and isPositionChanged() take the
 * list as it stands and do nothing with an empty one. List entries are handles, so the loops skip
 * those that give null.
 */
#include "game/guidepoints/ik/IKBoneOrientationCache.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "game/guidepoints/IKUtils.h"
#include "game/util/TransformUtils.h"

using engine::FullBodyBipedEffector;

void IKBoneOrientationCache::describe(engine::TypeBuilder<IKBoneOrientationCache>& t) {
    t.field("ik", &IKBoneOrientationCache::ik)
        .field("orientations", &IKBoneOrientationCache::orientations)
        .field("headOrientation", &IKBoneOrientationCache::headOrientation)
        .field("previouslyDestroyed", &IKBoneOrientationCache::previouslyDestroyed);
}

const char* IKBoneOrientationCache::effectorName(FullBodyBipedEffector type) {
    switch (type) {
        case FullBodyBipedEffector::Body:
            return "Body";
        case FullBodyBipedEffector::LeftShoulder:
            return "LeftShoulder";
        case FullBodyBipedEffector::RightShoulder:
            return "RightShoulder";
        case FullBodyBipedEffector::LeftThigh:
            return "LeftThigh";
        case FullBodyBipedEffector::RightThigh:
            return "RightThigh";
        case FullBodyBipedEffector::LeftHand:
            return "LeftHand";
        case FullBodyBipedEffector::RightHand:
            return "RightHand";
        case FullBodyBipedEffector::LeftFoot:
            return "LeftFoot";
        case FullBodyBipedEffector::RightFoot:
            return "RightFoot";
    }
    return "Effector";
}

// Fills the list once: markers added to the hierarchy later go unnoticed until the list is empty
// again.
void IKBoneOrientationCache::refillWhenEmpty() {
    if (!orientations.empty()) return;
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&transform(), found, kMarkerDepth, true);
    for (IKBoneOrientation* marker : found) {
        const bool destroyed = std::any_of(previouslyDestroyed.begin(), previouslyDestroyed.end(),
                                           [&](const auto& gone) { return gone.get() == marker; });
        const bool listed = std::any_of(orientations.begin(), orientations.end(),
                                        [&](const auto& kept) { return kept.get() == marker; });
        // Markers removed by clear() may still be found in the same frame, so previouslyDestroyed
        // filters them out; isDestroyRequested() does the same for objects destroyed elsewhere.
        if (!destroyed && !listed && !marker->gameObject().isDestroyRequested())
            orientations.emplace_back(marker);
    }
}

void IKBoneOrientationCache::generate() {
    engine::FullBodyIK* rig = ik.get();
    // The move comes before the markers are saved: they are children and would be carried along if
    // it came after.
    if (rig) transform().setPositionAndRotation(rig->transform().position(), rig->transform().rotation());
    refillWhenEmpty();
    // Relies on the enum values running from 0 to RightFoot without gaps.
    for (int type = 0; type <= static_cast<int>(FullBodyBipedEffector::RightFoot); ++type)
        createType(static_cast<FullBodyBipedEffector>(type));
    if (headOrientation.get()) return;
    engine::Transform* head = &engine::GameObject::create(kHeadName, &transform())->transform();
    headOrientation = head;
    engine::Transform* headBone = nullptr;
    if (rig) {
        headBone = IKUtils::getHead(rig->gameObject().getComponentInChildren<engine::Animator>(true));
        // The head found through the animator has priority over the rig's own reference; with
        // neither, the head object keeps the pose it was created with.
        if (!headBone) headBone = rig->references.head.get();
    }
    if (headBone) head->setPositionAndRotation(headBone->position(), headBone->rotation());
}

IKBoneOrientation* IKBoneOrientationCache::createType(FullBodyBipedEffector type) {
    IKBoneOrientation* marker = nullptr;
    // Searches from the front, while getCachedOrientation() searches from the back: with two
    // LeftHand markers A and B in that order, this updates A and the other returns B.
    for (const auto& entry : orientations)
        if (IKBoneOrientation* candidate = entry.get(); candidate && candidate->effectorType == type) {
            marker = candidate;
            break;
        }
    if (!marker) {
        marker =
            engine::GameObject::create(effectorName(type), &transform())->addComponent<IKBoneOrientation>();
        marker->effectorType = type;
    }
    marker->ik = ik;
    // Without an effector bone the marker keeps the bone it already had.
    if (engine::IKEffector* e = marker->effector(); e && e->bone.get()) marker->bone = e->bone;
    marker->saveBoneOrientation();
    return marker;
}

// Works from the hierarchy rather than the list, so unlisted markers go too. headOrientation is
// left alone, and the next generate() keeps it.
void IKBoneOrientationCache::clear() {
    previouslyDestroyed.clear();
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&transform(), found, kMarkerDepth, true);
    for (IKBoneOrientation* marker : found) {
        previouslyDestroyed.emplace_back(marker);
        engine::destroy(&marker->gameObject());
    }
    orientations.clear();
}

IKBoneOrientation* IKBoneOrientationCache::getCachedOrientation(FullBodyBipedEffector type) {
    refillWhenEmpty();
    for (auto it = orientations.rbegin(); it != orientations.rend(); ++it)
        if (IKBoneOrientation* marker = it->get(); marker && marker->effectorType == type) return marker;
    return nullptr;
}

void IKBoneOrientationCache::saveBoneOrientations() {
    refillWhenEmpty();
    for (const auto& entry : orientations)
        if (IKBoneOrientation* marker = entry.get()) marker->saveBoneOrientation();
}

// Differs from refillWhenEmpty() in looking deeper and taking active markers only. The list filled
// here stays in use, so later refills do not add the inactive ones.
void IKBoneOrientationCache::saveEffectorOrientations() {
    if (orientations.empty()) {
        std::vector<IKBoneOrientation*> found;
        TransformUtils::findAll<IKBoneOrientation>(&transform(), found, kActiveMarkerDepth, false);
        for (IKBoneOrientation* marker : found)
            orientations.emplace_back(marker);
    }
    for (const auto& entry : orientations)
        if (IKBoneOrientation* marker = entry.get()) marker->saveEffectorOrientation();
}

void IKBoneOrientationCache::assignToEffectors() {
    for (const auto& entry : orientations)
        if (IKBoneOrientation* marker = entry.get()) marker->assignToEffector();
}

void IKBoneOrientationCache::assignToBones() {
    for (const auto& entry : orientations)
        if (IKBoneOrientation* marker = entry.get()) marker->assignToBone();
}

// Ignores the list and searches anew, so it reaches active markers even while the list is empty.
// It writes to the effectors, not directly to the bones.
void IKBoneOrientationCache::assignBonesToAnimator() {
    std::vector<IKBoneOrientation*> found;
    TransformUtils::findAll<IKBoneOrientation>(&transform(), found, kActiveMarkerDepth, false);
    for (IKBoneOrientation* marker : found)
        marker->assignToEffector();
}

bool IKBoneOrientationCache::isPositionChanged(float variance) {
    return std::any_of(orientations.begin(), orientations.end(), [&](const auto& entry) {
        const IKBoneOrientation* marker = entry.get();
        return marker && marker->isPositionChanged(variance);
    });
}

PP_TYPE_IMPL(IKBoneOrientationCache)
