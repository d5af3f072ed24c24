// The customizations that each adjust one thing of the character when the level has loaded.
#pragma once

#include "engine/animation/avatar.h"
#include "engine/content/asset_ref.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/customizations/CharacterCustomization.h"

// At the end of the frame, moves `attachment` under the animator's bone (the animator's own object for no
// bone, 55) and gives it the local position, rotation and scale of `optionalOrientation` (or its own), at
// once or over 0.25 s with `animate`, then activates it. Only for `restrictToModel` when that is set.
class AttachObjectCharacterCustomization : public CharacterCustomization {
    PP_TYPE(AttachObjectCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::GameObject> attachment;
    engine::HumanBodyBones bone = engine::HumanBodyBones::Hips;
    bool position = true;
    bool scale = true;
    bool rotation = true;
    engine::Handle<engine::GameObject> optionalOrientation;
    engine::AssetRef<CharacterModel> restrictToModel;
    bool animate = false;

    static void describe(engine::TypeBuilder<AttachObjectCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    virtual void attach(engine::Animator& animator);

  private:
    engine::Task attachAtEndOfFrame();
};

// Turns root motion on for the animator.
class EnableRootMotionCharacterCustomization : public CharacterCustomization {
    PP_TYPE(EnableRootMotionCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder& placeholder) override;
};

// The character grows from nothing to the uniform scale of its animator object's x scale in 0.5 s.
class FadeInCharacterCustomization : public CharacterCustomization {
    PP_TYPE(FadeInCharacterCustomization, CharacterCustomization)
  public:
    static constexpr float kDuration = 0.5f;
    void customize(CharacterPlaceholder& placeholder) override;
};

// Does nothing.
class FistEffectCharacterCustomization : public CharacterCustomization {
    PP_TYPE(FistEffectCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder&) override {}
};

// Lets the ragdoll's puppet behaviour get up from Unpinned, fades the pin weight to 1 in 0.5 s, and
// activates `toEnableWhneGotUp` once the character has regained its balance.
class GetUpPuppetBehaviorCharacterCustomization : public CharacterCustomization {
    PP_TYPE(GetUpPuppetBehaviorCharacterCustomization, CharacterCustomization)
  public:
    engine::Handle<engine::PuppetBehaviour> behavior;
    engine::Handle<engine::GameObject> toEnableWhneGotUp;

    static void describe(engine::TypeBuilder<GetUpPuppetBehaviorCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    void handleResurrected();

  private:
    engine::Connection resurrected_;
};

// Kinematic at once, Active again after `duration` seconds.
class KinematicPuppetCharacterCustomization : public CharacterCustomization {
    PP_TYPE(KinematicPuppetCharacterCustomization, CharacterCustomization)
  public:
    float duration = 1;

    static void describe(engine::TypeBuilder<KinematicPuppetCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  private:
    engine::Task activateAfter(engine::Handle<engine::Ragdoll> puppet, float seconds);
};

// Puts the first active ragdoll of the character, with all below it, on the highest layer of the mask.
class LayerCharacterCustomization : public CharacterCustomization {
    PP_TYPE(LayerCharacterCustomization, CharacterCustomization)
  public:
    int overridePuppetLayer = 0;  // a layer mask

    static void describe(engine::TypeBuilder<LayerCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    // The highest layer in the mask; -1 for an empty mask.
    static int highestLayer(unsigned mask);
};

// Holds the ragdoll kinematic for three frames while the animator's object takes this component's world
// position and rotation.
class OrientCharacterCustomization : public CharacterCustomization {
    PP_TYPE(OrientCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder& placeholder) override;

  private:
    engine::Task activateAfterFrames(engine::Handle<engine::Ragdoll> puppet);
};

// Does nothing.
class PedestrianObstacleCharacterCustomization : public CharacterCustomization {
    PP_TYPE(PedestrianObstacleCharacterCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder&) override {}
};
