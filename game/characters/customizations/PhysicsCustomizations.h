// The customizations that change the physics of a character's ragdoll when its level has loaded: a bone
// held at a point by a fixed or a springy joint, the chest tied to an object (which can carry the
// character along), a heavier limb, and a bone pushed by a force that changes in three timed phases.
//
// A bone the ragdoll has no muscle for, or a limb whose parent bodies are missing, logs one line naming the
// customization and that member does nothing; the level goes on.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/avatar.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/characters/customizations/CharacterCustomization.h"

namespace RagdollJoints {

// The springy pin's drives: spring, damper and maximum force of each linear drive.
constexpr float kDriveSpring = 10000;
constexpr float kDriveDamper = 10;
constexpr float kDriveMaximumForce = 10000;

// Gives `joint` the springy pin: linear limit `limit` (no bounce, no contact distance), x, y and z
// drives as above and its x, y and z motions Limited; the angular motions stay as they are.
void configureLimited(engine::ConfigurableJoint& joint, float limit);
// On `holder`: a fixed joint when `limit` is within tolerance of 0, else the springy limited one,
// connected to `body`.
engine::Joint* addPin(engine::GameObject& holder, engine::Rigidbody& body, float limit);
// A limit distance as content may give it: negative and not-a-number read as 0.
float boundedLimit(float limit);
// The muscle that drives `bone`, or none after one error naming `owner` and the bone.
engine::Muscle* requireBoneMuscle(const engine::Component& owner, engine::Ragdoll* puppet,
                                  engine::HumanBodyBones bone);

}  // namespace RagdollJoints

// Holds `bone` at this object (or at `optionalTarget`) with a fixed joint, or with the springy limited
// joint when `limit` is set. With `orient` the pinning object goes back to where it stood a frame later,
// carrying the bone with it. Disabling it with breakOnDisable removes the joint.
class PinBoneCharacterCustomization : public CharacterCustomization {
    PP_TYPE(PinBoneCharacterCustomization, CharacterCustomization)
  public:
    engine::HumanBodyBones bone = engine::HumanBodyBones::Hips;
    bool orient = false;
    bool breakOnDisable = true;
    engine::Handle<engine::Joint> joint;
    engine::Handle<engine::Rigidbody> optionalTarget;
    float limit = 0;

    static void describe(engine::TypeBuilder<PinBoneCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  protected:
    void onDisable() override;

  private:
    engine::Task moveBackAfterFrame(engine::Vector3 position, engine::Quaternion rotation);
};

// Ties the ragdoll's chest to `obj` (its body, or a new kinematic one without gravity), with a fixed joint
// or the springy limited one; with `reparent` the placeholder and the animator go below `obj`. Disabling
// it with restoreOnDisable puts them back under their level and removes a limited joint (a fixed joint is
// not kept, so it stays).
class PinToObjectCharacterCustomizaion : public CharacterCustomization {
    PP_TYPE(PinToObjectCharacterCustomizaion, CharacterCustomization)
  public:
    engine::Handle<engine::GameObject> obj;
    bool reparent = false;
    float limit = 0;
    bool restoreOnDisable = false;
    engine::Handle<engine::ConfigurableJoint> joint;

    static void describe(engine::TypeBuilder<PinToObjectCharacterCustomizaion>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  protected:
    void onDisable() override;
};

// Makes the body of `bone` and the two bodies above it in the ragdoll (hand, forearm and upper arm for the
// default) heavier: `factor` × 10 times, or `factor` times with absoluteValue. setHeavified(false) gives
// them back their masses.
class HeavifyLimbCharacterCustomization : public CharacterCustomization {
    PP_TYPE(HeavifyLimbCharacterCustomization, CharacterCustomization)
  public:
    engine::HumanBodyBones bone = engine::HumanBodyBones::RightHand;
    std::vector<float> originalMassOfHeavifiedBones;
    std::vector<engine::Handle<engine::Rigidbody>> heavifyBones;
    bool heavified = false;
    float factor = 1;
    bool absoluteValue = false;

    static void describe(engine::TypeBuilder<HeavifyLimbCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;
    void setHeavified(bool b);
    // The body the ragdoll hangs `body` from: the one on its parent object, else the one its joint
    // connects to (ragdolls whose bone objects sit side by side); none at the top.
    static engine::Rigidbody* parentBody(engine::Rigidbody& body);
};

// Pushes the body of `bone` every physics step with a continuous force: warmUpForce for the first 2 s
// after Loaded, then `force` (as it was at Loaded) until 10 s, then lateForce. `force` holds the force
// applied now.
class ApplyConstantForceToBoneCharacterCustomization : public CharacterCustomization {
    PP_TYPE(ApplyConstantForceToBoneCharacterCustomization, CharacterCustomization)
  public:
    static constexpr float kWarmUpSeconds = 2;
    static constexpr float kLateSeconds = 10;
    engine::HumanBodyBones bone = engine::HumanBodyBones::Chest;
    engine::Handle<engine::Rigidbody> rb;
    engine::Vector3 warmUpForce;
    engine::Vector3 force;
    engine::Vector3 lateForce;

    static void describe(engine::TypeBuilder<ApplyConstantForceToBoneCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  protected:
    void fixedUpdate() override;

  private:
    engine::Task setForceAfter(float seconds, engine::Vector3 value);
};
