// Base of the small components that level content puts on a character placeholder's object (or below it)
// to adjust the character it spawns. It finds its placeholder when it registers with the level (unless one
// was set), and calls customize(placeholder) once, when the level has loaded and the character exists; one
// that registers after the level has loaded customizes at once, in its start hook.
//
// A member reaches the character through requireCharacter, requirePuppet and requireAnimator: when the
// part is missing (no placeholder, nothing spawned, destroyed, no ragdoll) they log one line naming the
// placeholder and give none, and the member does nothing more; the level goes on.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/handle.h"
#include "game/core/LevelLoadedAwareBehavior.h"

class CharacterPlaceholder;
class ConfigurableCharacter;

// What the customizations and the placeholder's other helpers share: a way to their placeholder.
class CharacterPlaceholderHolder {
  public:
    virtual CharacterPlaceholder* getPlaceholder() = 0;

  protected:
    ~CharacterPlaceholderHolder() = default;
};

class CharacterCustomization : public LevelLoadedAwareBehavior, public CharacterPlaceholderHolder {
    PP_TYPE(CharacterCustomization, LevelLoadedAwareBehavior)
  public:
    engine::Handle<CharacterPlaceholder> placeholder;

    static void describe(engine::TypeBuilder<CharacterCustomization>& t);

    void registerWithLevel() override;
    void initialize() override;
    CharacterPlaceholder* getPlaceholder() override;
    virtual void customize(CharacterPlaceholder& placeholder) = 0;

  protected:
    // The placeholder's character, its ragdoll and its animator, or none after one logged line.
    ConfigurableCharacter* requireCharacter();
    engine::Ragdoll* requirePuppet();
    engine::Animator* requireAnimator();

  private:
    void reportMissing(const char* what);
    bool reported_ = false;
};
