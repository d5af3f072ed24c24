/*
 * Finds the objects a character has beyond its clean template and hangs them at the same place on
 * a target character. transferUnrecognizedObjects() walks the ragdoll and the animated body
 * against the template and only collects the differences; once both walks are done,
 * moveAnimatorObject() and movePuppetObject() re-parent what was collected. The behaviours are
 * handled differently: they are compared with the target itself and moved during the walk. The
 * template is only read.
 */
#include "game/characters/tools/PuppetObjectTransfer.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kNoBone = int(engine::HumanBodyBones::LastBone);  // stands for the animator's own object

// The animator's transform for a humanoid id, its own object for kNoBone; none for a bone it lacks.
engine::Transform* boneOf(engine::Animator& animator, int id) {
    if (id == kNoBone) return &animator.transform();
    // Keeps ids outside the enum from being cast; getPreviousBone() gives -1 for bone 0, which
    // ends here as null.
    if (id < 0 || id > kNoBone) return nullptr;
    return animator.getBoneTransform(engine::HumanBodyBones(id));
}

// setParent keeps the world pose and so changes the local one; writing the saved values back puts
// the object at the same offset from its new bone as from the old, even when the two characters
// stand or are posed differently.
void reparentKeepingLocalPose(engine::Transform& object, engine::Transform& parent) {
    const engine::Vector3 position = object.localPosition();
    const engine::Quaternion rotation = object.localRotation();
    object.setParent(&parent, true);
    object.setLocalPosition(position);
    object.setLocalRotation(rotation);
}

}  // namespace

PuppetObjectTransfer PuppetObjectTransfer::createFromPuppetRoot(engine::Transform& puppetRoot) {
    PuppetObjectTransfer transfer;
    transfer.puppet = TransformUtils::find<engine::Ragdoll>(&puppetRoot, 2, true);
    transfer.animator = TransformUtils::find<engine::Animator>(&puppetRoot, 2, true);
    // The behaviours object is recognised by its position as first child, not by its name, so the
    // order of the root's children matters.
    transfer.behaviors = puppetRoot.getChild(0);
    return transfer;
}

int PuppetObjectTransfer::getPreviousBone(int bone) {
    if (bone == int(engine::HumanBodyBones::UpperChest)) return int(engine::HumanBodyBones::Spine);
    return bone - 1;
}

void PuppetObjectTransfer::moveObject(engine::Transform&, engine::Transform& to, engine::Transform& child) {
    child.setParent(&to, true);
}

// Children are paired by index, so additions are expected after the original children. With 5
// children in `from` and 3 in `to`, those at 3 and 4 go to the action and 0 to 2 are compared in
// turn.
void PuppetObjectTransfer::traverseAndIdentifyDifferences(engine::Transform& from, engine::Transform& to,
                                                          bool ignoreName, const Action& action) {
    if (!ignoreName && from.gameObject().name() != to.gameObject().name()) {
        engine::Log::error("Names don't match! " + from.gameObject().name() + " != " + to.gameObject().name(),
                           &from);
        return;
    }
    const int fromCount = from.childCount();
    const int toCount = to.childCount();
    if (fromCount > toCount) {
        // A copy, because an action such as moveObject() takes the child out of `from` and would
        // change the list being walked. Both counts were also taken before any move, so moved
        // objects are not compared again below.
        const std::vector<engine::Handle<engine::Transform>> extra(from.children().begin() + toCount,
                                                                   from.children().end());
        for (const auto& child : extra)
            if (engine::Transform* c = child.get()) action(from, to, *c);
    }
    const int common = std::min(fromCount, toCount);
    for (int i = 0; i < common; ++i) {
        engine::Transform* a = from.getChild(i);
        engine::Transform* b = to.getChild(i);
        if (a && b) traverseAndIdentifyDifferences(*a, *b, false, action);
    }
}

void PuppetObjectTransfer::transferUnrecognizedObjects(PuppetObjectTransfer& target,
                                                       const PuppetObjectTransfer& clean) {
    engine::Ragdoll* ownPuppet = puppet.get();
    if (ownPuppet) {
        // Differences in the ragdoll are measured against the template, so the target may have a
        // different build; it is matched later by bone.
        if (engine::Ragdoll* cleanPuppet = clean.puppet.get())
            traverseAndIdentifyDifferences(
                ownPuppet->transform(), cleanPuppet->transform(), true,
                [this](engine::Transform& from, engine::Transform& to, engine::Transform& obj) {
                    registerPuppetDifference(from, to, obj);
                });
        else
            engine::Log::error("PuppetObjectTransfer: the template has no ragdoll to compare with");
    }
    if (engine::Transform* targetBehaviours = target.behaviors.get())
        if (engine::Transform* ownBehaviours = behaviors.get())
            traverseAndIdentifyDifferences(*ownBehaviours, *targetBehaviours, true,
                                           &PuppetObjectTransfer::moveObject);

    engine::Animator* ownAnimator = animator.get();
    engine::Animator* cleanAnimator = clean.animator.get();
    if (ownAnimator && cleanAnimator)
        traverseAndIdentifyDifferences(
            ownAnimator->transform(), cleanAnimator->transform(), true,
            [this](engine::Transform& from, engine::Transform& to, engine::Transform& obj) {
                registerAnimatorDifference(from, to, obj);
            });
    else
        engine::Log::error("PuppetObjectTransfer: the character or its template has no animator");

    // Runs after both walks, so no re-parenting disturbs a comparison.
    if (target.animator.get()) {
        for (const auto& object : differencesInAnimator)
            if (engine::Transform* x = object.get()) moveAnimatorObject(*x, target);
    } else if (!differencesInAnimator.empty()) {
        engine::Log::error("PuppetObjectTransfer: the target has no animator to move the added objects to");
    }
    for (const auto& object : differencesInPuppet)
        if (engine::Transform* y = object.get()) movePuppetObject(*y, target);
}

// Both animators must exist: the caller checks the target's, and its walk fills
// differencesInAnimator only when this character has one. An object whose parent is neither a
// humanoid bone nor the animator's object stays where it is, without a log.
void PuppetObjectTransfer::moveAnimatorObject(engine::Transform& object, PuppetObjectTransfer& target) {
    engine::Animator& own = *animator.get();
    engine::Animator& other = *target.animator.get();
    // Includes kNoBone, so objects hung directly on the animator's object are matched too, after
    // all real bones.
    for (int id = 0; id <= kNoBone; ++id) {
        if (boneOf(own, id) != object.parent()) continue;
        engine::Transform* parent = boneOf(other, id);
        // Just one step back is tried. If bone 0 is missing, the id before it is -1, which has no
        // transform, and the object goes to the animator's own object.
        if (!parent) parent = boneOf(other, getPreviousBone(id));
        if (!parent) parent = &other.transform();
        reparentKeepingLocalPose(object, *parent);
        return;
    }
}

void PuppetObjectTransfer::movePuppetObject(engine::Transform& object, PuppetObjectTransfer& target) {
    engine::Ragdoll* own = puppet.get();
    engine::Ragdoll* other = target.puppet.get();
    // Bones are looked up through the muscles, so both ragdolls have to be initiated first. This
    // changes the ragdolls themselves, and they stay initiated afterwards.
    if (own && !own->isInitiated()) own->initiate();
    if (other && !other->isInitiated()) other->initiate();
    // Stops before kNoBone: a ragdoll object needs a muscle as its parent, and there is no
    // fallback to a neighbouring bone or the root.
    for (int id = 0; own && id < kNoBone; ++id) {
        const int muscle = own->getMuscleIndex(engine::HumanBodyBones(id));
        if (muscle < 0 || own->muscles[size_t(muscle)].transform() != object.parent()) continue;
        const int targetMuscle = other ? other->getMuscleIndex(engine::HumanBodyBones(id)) : -1;
        engine::Transform* parent =
            targetMuscle < 0 ? nullptr : other->muscles[size_t(targetMuscle)].transform();
        if (!parent) {
            engine::Log::error("Target bone not found!", &object);
            // The search goes on with the remaining ids; if no other one fits, the object stays in
            // place and the message at the end is logged as well.
            continue;
        }
        reparentKeepingLocalPose(object, *parent);
        return;
    }
    engine::Log::error("Bone not found!", &object);
}
