// Customizations that move a character's head on top of its animation: a short nod, shake or glance
// built from rotation tweens in the late tween update, and a head that keeps looking at another
// character's head. Both find the head with IKUtils::getHead. A member without its head, or without the
// other character, logs that once, naming itself, and does nothing; the level goes on.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/characters/customizations/CharacterCustomization.h"

// After a random wait of up to kMaxStartDelay seconds, plays `movementType` ("type") on the head: Alert and
// LookAround turn it about its local up axis (Alert twice as fast), LookRight glances aside and back,
// TalkShort nods about its local right axis in five small cycles (its size and pace are fixed: neither the
// random scale nor `intensity` apply). `flip` turns to the other side; `loop` repeats without end. Disabling
// the member kills the sequence where it is.
class HeadMovementEffectCharacterCustomization : public CharacterCustomization {
    PP_TYPE(HeadMovementEffectCharacterCustomization, CharacterCustomization)
  public:
    enum class Type { Alert = 0, LookAround = 1, LookRight = 2, TalkShort = 3 };
    static constexpr float kMaxStartDelay = 0.25f;
    static constexpr float kTurnDegrees = 30;
    static constexpr float kOvershootDegrees = 5;
    static constexpr int kTalkCycles = 5;

    Type movementType = Type::Alert;  // stored as "type"
    bool loop = false;
    bool flip = false;
    engine::SequenceHandle tween;
    float intensity = 1;

    static void describe(engine::TypeBuilder<HeadMovementEffectCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

    void lookAround(engine::Transform* head, float scale, float timeScale);
    void talk(engine::Transform* head, float scale, float timeScale);
    // The six-step swing about `axis` (local): a, a - 5, 0, -a, -(a + 5), 0 degrees with a = 30 x scale,
    // stored in `tween`; `loopCount` cycles when above 0 (endless with `loop`).
    void tilHeat(engine::Transform* head, engine::Vector3 axis, float scale, float timeScale, int loopCount);
    // The glance about the local up axis: a, a - 5, a, a - 5, then a 2 s pause.
    void lookRight(engine::Transform* head, float scale, float timeScale);

  protected:
    void onDisable() override;

  private:
    engine::Task doCustomize();
};

PP_ENUM(HeadMovementEffectCharacterCustomization::Type,
        {HeadMovementEffectCharacterCustomization::Type::Alert, "Alert"},
        {HeadMovementEffectCharacterCustomization::Type::LookAround, "LookAround"},
        {HeadMovementEffectCharacterCustomization::Type::LookRight, "LookRight"},
        {HeadMovementEffectCharacterCustomization::Type::TalkShort, "TalkShort"})

// From Loaded on, each frame after animation, turns the own head towards the other character's head (its
// animated Head bone, or with `usePuppet` the ragdoll's head body): at once with a `maxAngleDelta` of 0,
// else by at most `maxAngleDelta` degrees a frame. It stops once either head is gone.
class HeadKeepLookingAtTargetCustomization : public CharacterCustomization {
    PP_TYPE(HeadKeepLookingAtTargetCustomization, CharacterCustomization)
  public:
    engine::Handle<CharacterPlaceholder> other;
    engine::Handle<engine::Transform> head;
    engine::Handle<engine::Transform> target;
    bool usePuppet = false;
    float maxAngleDelta = 0;

    static void describe(engine::TypeBuilder<HeadKeepLookingAtTargetCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    // One turn of the head (what each late update does).
    void turnHead();

  protected:
    void lateUpdate() override;
};
