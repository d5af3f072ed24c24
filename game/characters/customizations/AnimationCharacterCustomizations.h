// The customizations that set what the character's animator plays when the level loads (a clip, a frozen
// pose, a speed) and give its animated body (the animator's object) a one-off move: a scale pop, a turn or
// a scale towards this component's own transform, or a new parent.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/characters/customizations/CharacterCustomization.h"
#include "game/util/AnimationClipHolder.h"

// Plays `clip` through a PlayAnimationByClip added to this object, at once or `delay` seconds after
// Loaded. A clip with root motion never fades in. With realignPuppet the ragdoll is realigned as well.
class PlayClipCharacterCustomization : public CharacterCustomization, public AnimationClipHolder {
    PP_TYPE(PlayClipCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::AnimationClip> clip;
    bool loop = false;
    bool enableRootMotion = false;
    bool fadeFromPrevious = true;
    bool realignPuppet = false;
    float delay = 0;
    bool waitFrameToRealign = false;
    AnimationClipSelector clipSelector;

    static void describe(engine::TypeBuilder<PlayClipCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    void play();
    engine::AnimationClip* getClip(const AnimationClipSelector&) override { return clip.get(); }
    void setClip(const AnimationClipSelector&, engine::AnimationClip* c) override { clip = c; }

  private:
    engine::Task doPlay(float seconds);
};

// Plays `clip` at normalized `time`, fading from the previous pose over `duration` seconds (0: the clip's
// own pace), at once or `delay` seconds after Loaded.
class FadeIntoClipCharacterCustomization : public CharacterCustomization, public AnimationClipHolder {
    PP_TYPE(FadeIntoClipCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::AnimationClip> clip;
    bool fadeFromPrevious = true;
    float duration = 0;
    bool realignPuppet = false;
    float delay = 0;
    AnimationClipSelector clipSelector;
    float time = 0;

    static void describe(engine::TypeBuilder<FadeIntoClipCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    void play();
    engine::AnimationClip* getClip(const AnimationClipSelector&) override { return clip.get(); }
    void setClip(const AnimationClipSelector&, engine::AnimationClip* c) override { clip = c; }

  private:
    engine::Task doPlay(float seconds);
};

// Freezes the instance's animator in the clip's pose at normalized `time` (speed 1 while it jumps there).
class PoseCharacterCustomization : public CharacterCustomization {
    PP_TYPE(PoseCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::AnimationClip> clip;
    float time = 0;

    static void describe(engine::TypeBuilder<PoseCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Freezes the instance's animator at normalized `time` of the clip, leaving its speed alone until then.
class SetAnimationTimeCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetAnimationTimeCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::AnimationClip> clip;
    float time = 0;

    static void describe(engine::TypeBuilder<SetAnimationTimeCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Ends the animator's running fades and shows the clip's pose at normalized `time` from the first frame
// drawn, frozen.
class SetClipTimeCharacterCustomization : public CharacterCustomization, public AnimationClipHolder {
    PP_TYPE(SetClipTimeCharacterCustomization, CharacterCustomization)
  public:
    float time = 0;
    engine::Handle<engine::AnimationClip> clip;
    AnimationClipSelector clipSelector;

    static void describe(engine::TypeBuilder<SetClipTimeCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    engine::AnimationClip* getClip(const AnimationClipSelector&) override { return clip.get(); }
    void setClip(const AnimationClipSelector&, engine::AnimationClip* c) override { clip = c; }
    // The preview's time in seconds: `time` of the clip's length.
    float transformPreviewAnimationTime(float previewTime, float duration) const;
};

// The animator's speed becomes `speed`, at once or over `duration` seconds.
class SetAnimationSpeedCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetAnimationSpeedCharacterCustomization, CharacterCustomization)
  public:
    float speed = 1;
    float duration = 0;

    static void describe(engine::TypeBuilder<SetAnimationSpeedCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// A one-second elastic pop of the body: from a uniform 1.1 × its local x scale back to its local scale.
class PerformActionEffectCharacterCustomization : public CharacterCustomization {
    PP_TYPE(PerformActionEffectCharacterCustomization, CharacterCustomization)
  public:
    static constexpr float kDuration = 1;
    static constexpr float kPopScale = 1.1f;
    void customize(CharacterPlaceholder& placeholder) override;
};

// Turns the body to this component's rotation (local with localSpace, else world) over `duration`.
class RotateToCharacterCustomization : public CharacterCustomization {
    PP_TYPE(RotateToCharacterCustomization, CharacterCustomization)
  public:
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;

    static void describe(engine::TypeBuilder<RotateToCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Scales the body's local scale to this component's local scale over `duration`.
class ScaleToCharacterCustomization : public CharacterCustomization {
    PP_TYPE(ScaleToCharacterCustomization, CharacterCustomization)
  public:
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;

    static void describe(engine::TypeBuilder<ScaleToCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};

// Moves the character's object and then the animator's object under `parent` (by default the object of
// the level above this component, then remembered), keeping their world poses.
class SetParentCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetParentCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::Transform> parent;

    static void describe(engine::TypeBuilder<SetParentCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
};
