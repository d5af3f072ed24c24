// Ties a bone of this character's ragdoll to a bone of another character's ragdoll with a springy limited
// joint: hands held, a character hanging on to or carried by another. At the first physics step after
// Loaded it puts both bones on the layer "InvisibleToEverything" (with disableCollisions), moves its own
// character so that the bones meet (unless maintainOffset) and makes the joint. With a breakForce the joint
// becomes breakable 2 s later, its force fading to reducedBreakForce; with moveBack the own character then
// goes back by the same offset. Disabling it with breakOnDisable removes the joint; it is never made again.
//
// Either bone without a muscle, or another placeholder that spawned no character, logs one line naming
// the customization and no joint is made.
#pragma once

#include "engine/animation/avatar.h"
#include "engine/math/vector3.h"
#include "engine/physics/joint.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/characters/customizations/CharacterCustomization.h"

class PinCharacterBonesCharacterCustomization : public CharacterCustomization {
    PP_TYPE(PinCharacterBonesCharacterCustomization, CharacterCustomization)
  public:
    static constexpr float kBreakableAfterSeconds = 2;
    engine::Handle<CharacterPlaceholder> otherPlaceholder;
    engine::HumanBodyBones bone = engine::HumanBodyBones::Hips;
    engine::HumanBodyBones otherBone = engine::HumanBodyBones::Hips;
    bool breakOnDisable = true;
    bool maintainOffset = false;
    bool moveBack = false;
    float breakForce = 0;
    float reducedBreakForce = 0;
    float reducedBreakForceDuration = 0;
    bool disableCollisions = true;
    float limit = 0;
    engine::Handle<engine::ConfigurableJoint> joint;
    engine::Vector3 anchorOffset;
    engine::Vector3 connectedAnchorOffset;

    static void describe(engine::TypeBuilder<PinCharacterBonesCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    // Makes the layer "InvisibleToEverything" collide with no layer in the current physics world.
    static void separateInvisibleLayer();

  protected:
    void onDisable() override;

  private:
    engine::Task doCustomize();
    // What moves when the own character moves: the placeholder, or the character when it sits elsewhere.
    engine::Transform* ownPlacement();
};
