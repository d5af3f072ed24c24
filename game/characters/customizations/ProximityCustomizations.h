// Customizations that watch where a character is: objects activated once a bone of the character comes
// close to a bone of another character, a vicinity switch between the character and another object, and
// the removal of a character whose box at Loaded has left the screen. A member without the parts it
// needs logs that once, naming itself, and does nothing; the level goes on.
#pragma once

#include <vector>

#include "engine/animation/avatar.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "game/characters/customizations/CharacterCustomization.h"
#include "game/core/ManageEnabledBasedOnVicinity.h"
#include "game/util/FlagsVector3.h"

// From Loaded on, at the end of each frame: once the other character's `otherBone` is nearer than
// `requiredDistance` to the own `bone` (the difference weighted per axis by `vectorScale` in the frame of
// the own animator's forward direction, its z), activates `objects` and stops testing for good.
class EnableObjectWhenCharacterBonesCloseCustomization : public CharacterCustomization {
    PP_TYPE(EnableObjectWhenCharacterBonesCloseCustomization, CharacterCustomization)
  public:
    engine::Handle<CharacterPlaceholder> other;
    engine::HumanBodyBones bone = engine::HumanBodyBones::Hips;
    engine::HumanBodyBones otherBone = engine::HumanBodyBones::Hips;
    engine::Handle<engine::Transform> boneTransform;
    engine::Handle<engine::Transform> otherBoneTransform;
    float requiredDistance = 0;
    engine::Vector3 vectorScale{1, 1, 1};
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Handle<engine::GameObject>> objects;
    bool didEnable = false;

    static void describe(engine::TypeBuilder<EnableObjectWhenCharacterBonesCloseCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    // One distance test.
    void tick();

  private:
    engine::Task doMonitorDistance();
};

// Adds a ManageEnabledBasedOnVicinity to its own object that applies `rules` by the distance between the
// character (its animator's object, or the bone `bone` measured at the end of frames; the placeholder's
// object before a spawn) and `other` (the animator found on it or below it, else the object itself),
// every kPeriodSeconds from the level's start. Disabling the member disables the switch.
class ManageEnableStateBasedOnCharacterVicinity : public CharacterCustomization {
    PP_TYPE(ManageEnableStateBasedOnCharacterVicinity, CharacterCustomization)
  public:
    static constexpr float kPeriodSeconds = 0.25f;
    engine::Handle<engine::GameObject> other;
    std::vector<ManageEnabledBasedOnVicinity::Rule> rules;
    FlagsVector3 ignoredAxis;
    float distance = 0;
    engine::Handle<ManageEnabledBasedOnVicinity> manage;
    engine::HumanBodyBones bone = engine::HumanBodyBones::LastBone;

    static void describe(engine::TypeBuilder<ManageEnableStateBasedOnCharacterVicinity>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  protected:
    void onDisable() override;
};

// At Loaded measures the box of the character's active renderers; then every kPeriodSeconds of game time,
// once its centre and both far corners are all off the main camera's viewport, destroys the animator's
// object and then the placeholder's. The box stays the one measured at Loaded: the test follows the
// camera, not the character. A character without active renderers is not watched (the measure logs why).
class DestroyCharacterWhenOffScreenCustomization : public CharacterCustomization {
    PP_TYPE(DestroyCharacterWhenOffScreenCustomization, CharacterCustomization)
  public:
    static constexpr float kPeriodSeconds = 0.5f;
    engine::Bounds bounds;

    void customize(CharacterPlaceholder& placeholder) override;
    bool isOffScreen() const;

  private:
    engine::Task doMonitor(engine::Handle<engine::GameObject> character,
                           engine::Handle<engine::GameObject> placeholderObject);
};
