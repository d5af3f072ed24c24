/*
 * Three independent watchers, which look up their scene objects in customize and start no watch
 * when something they need is missing. The bone test is a task that runs at the end of frames
 * until it fires once or is disabled. The vicinity switch has no loop of its own: it hands its
 * settings to a component it adds. The off-screen test is a task that polls a fixed box. Objects
 * used after a wait are held in handles and read again, since they may be gone by then.
 */
#include "game/characters/customizations/ProximityCustomizations.h"

#include <optional>
#include <string>

#include "engine/log/log.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/core/LevelLoadingUtils.h"
#include "game/util/TransformUtils.h"

void EnableObjectWhenCharacterBonesCloseCustomization::describe(
    engine::TypeBuilder<EnableObjectWhenCharacterBonesCloseCustomization>& t) {
    using Self = EnableObjectWhenCharacterBonesCloseCustomization;
    t.field("other", &Self::other)
        .field("bone", &Self::bone)
        .field("otherBone", &Self::otherBone)
        .field("requiredDistance", &Self::requiredDistance)
        .field("vectorScale", &Self::vectorScale)
        .field("objects", &Self::objects);
}

void EnableObjectWhenCharacterBonesCloseCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* own = requireAnimator();
    if (!own) return;
    animator = own;
    boneTransform = own->getBoneTransform(bone);
    ConfigurableCharacter* otherCharacter = other.get() ? other->getCharacter() : nullptr;
    engine::Animator* otherAnimator = otherCharacter ? otherCharacter->getAnimator() : nullptr;
    otherBoneTransform = otherAnimator ? otherAnimator->getBoneTransform(otherBone) : nullptr;
    // A missing placeholder, character, animator or bone on the other side arrives here as the
    // same null handle. When both bones are missing, the message names the own one.
    if (!boneTransform.get() || !otherBoneTransform.get()) {
        engine::Log::error("EnableObjectWhenCharacterBonesCloseCustomization on " + gameObject().name() +
                               " finds no " + (boneTransform.get() ? "bone of the other character" : "bone") +
                               " to measure",
                           this);
        return;
    }
    startTask(doMonitorDistance());
}

engine::Task EnableObjectWhenCharacterBonesCloseCustomization::doMonitorDistance() {
    while (true) {
        co_await engine::endOfFrame();
        // Being disabled at the end of one frame finishes the task; enabling the object again does
        // not resume it.
        if (!isActiveAndEnabled() || didEnable) co_return;
        tick();
    }
}

void EnableObjectWhenCharacterBonesCloseCustomization::tick() {
    engine::Transform* own = boneTransform.get();
    engine::Transform* theirs = otherBoneTransform.get();
    engine::Animator* driver = animator.get();
    if (!own || !theirs || !driver) return;
    // With the animator facing along world z, an offset of (0, 3, 4) and a vectorScale of (1, 0,
    // 1) give (0, 0, 4): its length 4 is within a requiredDistance of 5, while the unscaled length
    // 5 would not be.
    const engine::Vector3 v = TransformUtils::scaleVectorInLocalSpace(
        theirs->position() - own->position(), driver->transform().forward(), vectorScale);
    // The bound is exclusive, so a requiredDistance of 0 never triggers.
    if (v.magnitude() >= requiredDistance) return;
    // Ends the loop in doMonitorDistance at its next pass; tick itself does not look at it.
    didEnable = true;
    for (const auto& object : objects)
        if (engine::GameObject* o = object.get()) o->setActive(true);
}

void ManageEnableStateBasedOnCharacterVicinity::describe(
    engine::TypeBuilder<ManageEnableStateBasedOnCharacterVicinity>& t) {
    using Self = ManageEnableStateBasedOnCharacterVicinity;
    t.field("other", &Self::other)
        .field("rules", &Self::rules)
        .field("ignoredAxis", &Self::ignoredAxis)
        .field("distance", &Self::distance)
        .field("bone", &Self::bone);
}

void ManageEnableStateBasedOnCharacterVicinity::customize(CharacterPlaceholder& p) {
    ConfigurableCharacter* character = p.getCharacter();
    engine::Animator* animator = character ? character->getAnimator() : nullptr;
    engine::Transform* from = animator ? &animator->transform() : &p.transform();
    engine::GameObject* otherObject = other.get();
    if (!otherObject) {
        engine::Log::error(
            "ManageEnableStateBasedOnCharacterVicinity on " + gameObject().name() + " has no other object",
            this);
        return;
    }
    engine::Transform* to = &otherObject->transform();
    // An object that is itself inactive is measured at its own transform, without the search for
    // an animator.
    if (otherObject->activeSelf())
        if (auto* found = LevelLoadingUtils::getObject<engine::Animator>(otherObject))
            to = &found->transform();
    const bool atBone = bone != engine::HumanBodyBones::LastBone;
    // LastBone, the default, stands for no bone. With a real bone there is no fallback to the
    // placeholder: without an animator `from` becomes null and no switch is added.
    if (atBone) {
        from = animator ? animator->getBoneTransform(bone) : nullptr;
        if (!from) {
            engine::Log::error("ManageEnableStateBasedOnCharacterVicinity on " + gameObject().name() +
                                   " finds no bone " + engine::humanBodyBoneName(bone) + " on its character",
                               this);
            return;
        }
    }
    auto* vicinity = gameObject().addComponent<ManageEnabledBasedOnVicinity>();
    manage = vicinity;
    // Animation moves bones during the frame, so a bone is measured once the frame has ended.
    vicinity->waitForEndOfFrame = atBone;
    vicinity->from = from;
    vicinity->to = to;
    vicinity->ignoredAxis = ignoredAxis;
    vicinity->distance = distance;
    vicinity->rules = rules;
    vicinity->monitoringPeriod = kPeriodSeconds;
}

void ManageEnableStateBasedOnCharacterVicinity::onDisable() {
    // The handle is empty when customize gave up early, and there is nothing to switch off.
    if (ManageEnabledBasedOnVicinity* vicinity = manage.get()) vicinity->setEnabled(false);
}

void DestroyCharacterWhenOffScreenCustomization::customize(CharacterPlaceholder& p) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    // No active renderer: the measure logs why and the character is not watched.
    const std::optional<engine::Bounds> measured =
        TransformUtils::getBoundsFromRenderers(&animator->transform());
    if (!measured) return;
    // Must be set before the task starts, because isOffScreen tests this box.
    bounds = *measured;
    startTask(doMonitor(&animator->gameObject(), &p.gameObject()));
}

engine::Task DestroyCharacterWhenOffScreenCustomization::doMonitor(
    engine::Handle<engine::GameObject> character, engine::Handle<engine::GameObject> placeholderObject) {
    while (isActiveAndEnabled()) {
        co_await engine::waitSeconds(kPeriodSeconds);
        if (!isOffScreen()) continue;
        // The two handles are checked separately, as either object may have been destroyed during
        // the waits.
        if (character.get()) engine::destroy(character.get());
        if (placeholderObject.get()) engine::destroy(placeholderObject.get());
        co_return;
    }
}

bool DestroyCharacterWhenOffScreenCustomization::isOffScreen() const {
    // One of the three points in view is enough to keep the character.
    return TransformUtils::isOffScreen(bounds.center) && TransformUtils::isOffScreen(bounds.min()) &&
           TransformUtils::isOffScreen(bounds.max());
}

PP_TYPE_IMPL(EnableObjectWhenCharacterBonesCloseCustomization)
PP_TYPE_IMPL(ManageEnableStateBasedOnCharacterVicinity)
PP_TYPE_IMPL(DestroyCharacterWhenOffScreenCustomization)
