/*
 * Sets what the main camera's rig frames, from components that act when they start, are enabled or
 * are initialized. They look up the rig first and do nothing without one; all but the plain adder
 * also need a level above them. The adder appends to the rig's list, while the others build a new
 * list and hand it over whole. The last one to run therefore decides the targets, unless it keeps
 * or copies the existing ones. Some can wait for the end of the frame, so that they work on
 * targets given earlier in that frame.
 */
#include "game/services/camera/CameraTargetAssigners.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/services/camera/CameraUtils.h"
#include "game/util/SmoothFollowTransform.h"
#include "game/util/TransformUtils.h"

namespace {

using TargetList = std::vector<engine::Handle<engine::GameObject>>;

// How deep below the level's object characters are searched.
constexpr int kCharacterSearchDepth = 5;

// Null when no level is found above the component; callers must check before searching or creating
// objects under it.
engine::Transform* levelTransform(engine::Component& c) {
    Level* level = TransformExtensionsPR::findLevelParent(&c.transform());
    return level ? &level->transform() : nullptr;
}

// Compares object identity, not names, so two limbs with the same name on different characters
// both count.
bool listHolds(const TargetList& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const auto& h) { return h.get() == object; });
}

}  // namespace

void AddGameObjectToCameraMultiTarget::start() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    if (!rig) return;
    for (const auto& handle : gameObjects) {
        engine::GameObject* object = handle.get();
        // The rig's list is checked again for each object, so one that is listed twice here is
        // still added once.
        if (object && !rig->containsTarget(object)) rig->addTarget(object);
    }
}

void AssignAllActiveAnimatorsToCameraMultiTarget::onEnable() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    engine::Transform* level = levelTransform(*this);
    if (!rig || !level) return;
    TargetList list;
    // Copied before the search, so kept targets come first. If this is off and no animator is
    // found, the rig is given an empty list and has no framing pose.
    if (keepExistingTargets) list = rig->getTargets();
    for (engine::Animator* animator :
         TransformExtensionsPR::findAll<engine::Animator>(level, kCharacterSearchDepth))
        list.emplace_back(&animator->gameObject());
    rig->setTargets(std::move(list));
}

void AssignAllActiveAnimatorLimbsToCameraMultiTarget::describe(
    engine::TypeBuilder<AssignAllActiveAnimatorLimbsToCameraMultiTarget>& t) {
    using Self = AssignAllActiveAnimatorLimbsToCameraMultiTarget;
    t.field("leftFootLimbName", &Self::leftFootLimbName)
        .field("rightFootLimbName", &Self::rightFootLimbName)
        .field("leftHandLimbName", &Self::leftHandLimbName)
        .field("rightHandLimbName", &Self::rightHandLimbName)
        .field("headName", &Self::headName)
        .field("keepExistingTargets", &Self::keepExistingTargets)
        .field("includeHead", &Self::includeHead)
        .field("waitUntilEndOfFrame", &Self::waitUntilEndOfFrame)
        .field("optionalAnimatorList", &Self::optionalAnimatorList)
        .operation("findAndAssignLimbs", &Self::findAndAssignLimbs);
}

// Runs on each enabling, so switching the component off and on assigns the limbs again.
void AssignAllActiveAnimatorLimbsToCameraMultiTarget::onEnable() {
    if (waitUntilEndOfFrame)
        startTask(doAssignAtEndOfFrame());
    else
        findAndAssignLimbs();
}

engine::Task AssignAllActiveAnimatorLimbsToCameraMultiTarget::doAssignAtEndOfFrame() {
    co_await engine::endOfFrame();
    findAndAssignLimbs();
}

// The level is required even when optionalAnimatorList names the characters and no search is made.
void AssignAllActiveAnimatorLimbsToCameraMultiTarget::findAndAssignLimbs() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    engine::Transform* level = levelTransform(*this);
    if (!rig || !level) return;
    std::vector<engine::Transform*> characters;
    // Any entry, even a destroyed one, turns the search off. A list holding only destroyed
    // animators therefore yields no characters.
    if (!optionalAnimatorList.empty()) {
        for (const auto& animator : optionalAnimatorList)
            if (engine::Animator* a = animator.get()) characters.push_back(&a->transform());
    } else {
        for (engine::Animator* a :
             TransformExtensionsPR::findAll<engine::Animator>(level, kCharacterSearchDepth))
            characters.push_back(&a->transform());
        // A character with both an animator and a ragdoll on its object lands in the list twice.
        // That does no harm, because addGameObjects skips limbs that are already listed.
        for (engine::Ragdoll* r :
             TransformExtensionsPR::findAll<engine::Ragdoll>(level, kCharacterSearchDepth))
            characters.push_back(&r->transform());
    }
    TargetList list;
    if (keepExistingTargets) list = rig->getTargets();
    for (engine::Transform* character : characters)
        addGameObjects(list, character);
    rig->setTargets(std::move(list));
}

// Looks up each limb by name below the character and passes over those it cannot find, so a
// character may add anything from no limbs to five.
void AssignAllActiveAnimatorLimbsToCameraMultiTarget::addGameObjects(
    TargetList& gameObjects, engine::Transform* targetTransform) const {
    if (!targetTransform) return;
    // Pointers to the member strings avoid copying them; they are used only within this call.
    std::vector<const std::string*> names{&leftFootLimbName, &rightFootLimbName, &leftHandLimbName,
                                          &rightHandLimbName};
    if (includeHead) names.push_back(&headName);
    for (const std::string* name : names) {
        engine::Transform* limb =
            TransformUtils::find<engine::Transform>(targetTransform, *name, kLimbSearchDepth);
        // The check covers the kept targets as well as limbs added for earlier characters.
        if (limb && !listHolds(gameObjects, &limb->gameObject()))
            gameObjects.emplace_back(&limb->gameObject());
    }
}

void CameraSwapTargetsWithClones::initialize() {
    if (waitForEndOfFrame)
        startTask(doSwapAtEndOfFrame());
    else
        swap();
}

// The rig and its targets are read only after the wait, inside swap.
engine::Task CameraSwapTargetsWithClones::doSwapAtEndOfFrame() {
    co_await engine::endOfFrame();
    swap();
}

// The copies are plain objects that do not follow their originals: the camera keeps framing the
// places where the targets stood at this moment. Calling it again makes copies of whatever the rig
// holds by then.
void CameraSwapTargetsWithClones::swap() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    engine::Transform* level = levelTransform(*this);
    if (!rig || !level) return;
    // A copy of the list, not a reference, as it is still needed to append the originals below.
    const TargetList previous = rig->getTargets();
    TargetList list;
    for (const auto& target : previous) {
        // An empty target still gets a copy, under a fixed name and without a position being set,
        // so the number of copies matches the number of targets.
        engine::GameObject* copy =
            engine::GameObject::create(target ? target->name() + " (copy)" : "Target copy", level);
        if (target) copy->transform().setPosition(target->transform().position());
        list.emplace_back(copy);
    }
    // With two targets the result has four entries: two copies, then the two originals.
    if (keepExistingTargets) list.insert(list.end(), previous.begin(), previous.end());
    // Passed by copy, because the definition below needs the same list.
    rig->setTargets(list);
    // A definition on the same object would otherwise bring the original targets back at its next
    // assignment.
    if (auto* definition = gameObject().getComponent<CameraMultiTargetDefinition>())
        definition->cameraGameObjects = list;
}

void CameraSwapTargetsWithFollowingClonesSnapToY::onEnable() {
    if (waitForEndOfFrame)
        startTask(doSwapAtEndOfFrame());
    else
        swap();
}

engine::Task CameraSwapTargetsWithFollowingClonesSnapToY::doSwapAtEndOfFrame() {
    co_await engine::endOfFrame();
    swap();
}

// Replaces each target by an object that follows it. The originals leave the rig's list but still
// steer the view through their followers.
void CameraSwapTargetsWithFollowingClonesSnapToY::swap() {
    CameraMultiTarget* rig = CameraUtils::mainCameraRig();
    engine::Transform* level = levelTransform(*this);
    if (!rig || !level) return;
    TargetList list;
    // Walks the rig's own list by reference, so the rig must not be changed before the loop is
    // done.
    for (const auto& target : rig->getTargets()) {
        // Created inactive so that the follower gets its target and settings before it is first
        // enabled; moveToTargetOnEnable would otherwise come too late.
        engine::GameObject* copy = engine::GameObject::createInactive(
            target ? target->name() + " (follower)" : "Target follower", level);
        // Sets the full position, height included, before following begins with ignoreY set.
        if (target) copy->transform().setPosition(target->transform().position());
        auto* follow = copy->addComponent<SmoothFollowTransform>();
        follow->target = target ? &target->transform() : nullptr;
        follow->moveToTargetOnEnable = true;
        follow->smooth = true;
        follow->maxDistanceMovedPerSecond = kFollowSpeed;
        follow->ignoreY = true;
        copy->setActive(true);
        list.emplace_back(copy);
    }
    rig->setTargets(std::move(list));
}

PP_TYPE_IMPL(AddGameObjectToCameraMultiTarget)
PP_TYPE_IMPL(AssignAllActiveAnimatorsToCameraMultiTarget)
PP_TYPE_IMPL(AssignAllActiveAnimatorLimbsToCameraMultiTarget)
PP_TYPE_IMPL(CameraSwapTargetsWithClones)
PP_TYPE_IMPL(CameraSwapTargetsWithFollowingClonesSnapToY)
