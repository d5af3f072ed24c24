// The customizations that watch the physical contacts of a character's ragdoll and react when contact
// begins or ends. Each puts collision switches (on rigid bodies) or trigger switches (on trigger objects)
// that all feed one counted flag; the flag's toggle (true when the count becomes 1, also from 2, false at
// 0) drives handleCollisionToggled.
//
// Each is idle from Loaded until its set-up task runs (one frame later for the trackers, 0.25 s for the
// members that fade the ragdoll's weights): contacts before that are not seen. From then on the switches
// and the flag stay with the bodies and trigger objects they were put on. A tracker whose other
// placeholder spawned no character (or one without a ragdoll) logs one line naming it and watches nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/characters/customizations/CharacterCustomization.h"
#include "game/services/EffectManager.h"
#include "game/util/CollisionSwitch.h"
#include "game/util/CountedFlag.h"

// Counts contacts between this character's ragdoll bodies and colliders on the other placeholder's
// character's ragdoll.
class StickerCollisionTrackerCharacterCustomization : public CharacterCustomization {
    PP_TYPE(StickerCollisionTrackerCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<CharacterPlaceholder> other;
    std::vector<engine::Handle<CollisionSwitch>> collisionSwitches;
    std::shared_ptr<CountedFlag> flag;
    engine::Handle<ConfigurableCharacter> character;
    engine::Handle<ConfigurableCharacter> otherCharacter;
    int contactCount = 0;  // the flag's count, refreshed every frame

    static void describe(engine::TypeBuilder<StickerCollisionTrackerCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    virtual void handleCollisionToggled(bool colliding);

  protected:
    void update() override;

  private:
    engine::Task doCustomizeAfterDelay();
    engine::Connection toggled_;
};

// Activates `objects` whenever a counted contact begins; never deactivates them.
class EnableObjectCollisionTrackerCharacterCustomization
    : public StickerCollisionTrackerCharacterCustomization {
    PP_TYPE(EnableObjectCollisionTrackerCharacterCustomization, StickerCollisionTrackerCharacterCustomization)
  public:
    std::vector<engine::Handle<engine::GameObject>> objects;

    static void describe(engine::TypeBuilder<EnableObjectCollisionTrackerCharacterCustomization>& t);
    void handleCollisionToggled(bool colliding) override;
};

// Counts entries of this character's ragdoll colliders into the trigger objects of `triggers`; with none,
// of any collider into a trigger on the ragdoll's own object.
class CollisionTriggerCharacterCustomization : public CharacterCustomization {
    PP_TYPE(CollisionTriggerCharacterCustomization, CharacterCustomization)
  public:
    std::vector<engine::Handle<engine::GameObject>> triggers;
    std::vector<engine::Handle<CollisionSwitch>> collisionSwitches;
    std::shared_ptr<CountedFlag> flag;
    int contactCount = 0;

    static void describe(engine::TypeBuilder<CollisionTriggerCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    virtual void handleCollisionToggled(bool colliding);

  protected:
    void update() override;

  private:
    engine::Task doCustomizeAfterDelay();
    engine::Connection toggled_;
};

// Activates `objects` whenever a counted trigger entry begins; never deactivates them.
class EnableObjectCollisionTriggerCharacterCustomization : public CollisionTriggerCharacterCustomization {
    PP_TYPE(EnableObjectCollisionTriggerCharacterCustomization, CollisionTriggerCharacterCustomization)
  public:
    std::vector<engine::Handle<engine::GameObject>> objects;

    static void describe(engine::TypeBuilder<EnableObjectCollisionTriggerCharacterCustomization>& t);
    void handleCollisionToggled(bool colliding) override;
};

// What the two ragdoll-on-collision members share: 0.25 s after Loaded, switches on every ragdoll body
// but the feet's, counting contacts with colliders of the same ragdoll (its own object or below).
class RagdollCollisionCustomization : public CharacterCustomization {
    PP_TYPE(RagdollCollisionCustomization, CharacterCustomization)
  public:
    static constexpr float kSetUpDelay = 0.25f;
    engine::TweenHandle tween;  // the running mapping-weight fade, the only one killed by the next toggle
    std::vector<engine::Handle<CollisionSwitch>> collisionSwitches;
    std::shared_ptr<CountedFlag> flag;
    engine::Handle<ConfigurableCharacter> character;

    void customize(CharacterPlaceholder& placeholder) override;
    void handleCollisionToggled(bool colliding) { setPuppet(colliding); }
    virtual void setPuppet(bool b) = 0;

  protected:
    // The ragdoll of the character, or none.
    engine::Ragdoll* puppet();
    // A fade of the mapping weight that is bound to no tween target (and writes nothing once the ragdoll
    // is gone).
    static engine::TweenHandle mappingWeightWithoutTarget(engine::Ragdoll& ragdoll, float endValue,
                                                          float duration);

  private:
    engine::Task doCustomizeAfterDelay();
    engine::Connection toggled_;
};

// In contact: mapping weight to mappingWeight over 0.25 s (and the muscle and pin weights to theirs unless
// they are 1); out of contact: mapping weight to 0 over 0.5 s, muscle and pin back to 1 over 0.5 s.
class EnablePuppetOnCollisionCharacterCustomization : public RagdollCollisionCustomization {
    PP_TYPE(EnablePuppetOnCollisionCharacterCustomization, RagdollCollisionCustomization)
  public:
    float mappingWeight = 1;
    float muscleWeight = 1;
    float pinWeight = 1;

    static void describe(engine::TypeBuilder<EnablePuppetOnCollisionCharacterCustomization>& t);
    void setPuppet(bool b) override;
};

// In contact: mapping weight to mappingWeight over 0.25 s (and the muscle weight unless it is 1); out of
// contact: mapping weight to 0 over 0.5 s, muscle weight back to 1 over 0.25 s.
class PuppetOnCollisionCharacterCustomization : public RagdollCollisionCustomization {
    PP_TYPE(PuppetOnCollisionCharacterCustomization, RagdollCollisionCustomization)
  public:
    float mappingWeight = 1;
    float muscleWeight = 1;

    static void describe(engine::TypeBuilder<PuppetOnCollisionCharacterCustomization>& t);
    void setPuppet(bool b) override;
};

// Plays the next of `sounds` (within the shared cool-down) when a contact with the other character begins;
// with whileMoving only while the player's touch moves and for 0.25 s after.
class PlaySoundOnCollisionCharacterCustomization : public StickerCollisionTrackerCharacterCustomization {
    PP_TYPE(PlaySoundOnCollisionCharacterCustomization, StickerCollisionTrackerCharacterCustomization)
  public:
    EffectManager::SoundList sounds;
    float cooldown = 1;
    bool whileMoving = true;
    bool soundEnabled = true;

    static void describe(engine::TypeBuilder<PlaySoundOnCollisionCharacterCustomization>& t);
    void initialize() override;
    void handleCollisionToggled(bool colliding) override;
};
