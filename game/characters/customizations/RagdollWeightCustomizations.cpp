/*
 * These customizations adjust the ragdoll that requirePuppet returns, and change nothing when
 * there is none. Some fade its overall weights through PuppetUtils, others write values at once to
 * the ragdoll, its muscles or their rigidbodies, and the last one fills the "Behaviours" object
 * instead. RagdollCharacterCustomization is the one that works in a task: it waits, lets a preset
 * overwrite its own fields, and then starts its fades from those fields.
 */
#include "game/characters/customizations/RagdollWeightCustomizations.h"

#include <string>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/PuppetUtils.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/core/PrefabRefs.h"
#include "game/core/TransformExtensionsPR.h"

using engine::Muscle;
using engine::Ragdoll;
using engine::mathf::approximately;

void RagdollWeightsCharacterCustomization::describe(
    engine::TypeBuilder<RagdollWeightsCharacterCustomization>& t) {
    t.field("pin", &RagdollWeightsCharacterCustomization::pin)
        .field("weight", &RagdollWeightsCharacterCustomization::weight)
        .field("muscle", &RagdollWeightsCharacterCustomization::muscle);
}

void RagdollWeightsCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    // Zero is a real target here and a negative value means "leave alone": with pin 0, weight -1
    // and muscle 0.6, the pin fades to 0, the muscle weight to 0.6, and the mapping weight stays
    // as it is.
    const auto wanted = [](float value) { return value > 0 || approximately(value, 0); };
    if (wanted(weight)) PuppetUtils::DOMappingWeight(puppet, weight, kDuration);
    if (wanted(pin)) PuppetUtils::DOPinWeight(puppet, pin, kDuration);
    if (wanted(muscle)) PuppetUtils::DOMuscleWeight(puppet, muscle, kDuration);
}

void RagdollCharacterCustomization::describe(engine::TypeBuilder<RagdollCharacterCustomization>& t) {
    t.field("commonType", &RagdollCharacterCustomization::commonType)
        .field("pin", &RagdollCharacterCustomization::pin)
        .field("weight", &RagdollCharacterCustomization::weight)
        .field("muscle", &RagdollCharacterCustomization::muscle)
        .field("delay", &RagdollCharacterCustomization::delay)
        .field("duration", &RagdollCharacterCustomization::duration)
        .field("realign", &RagdollCharacterCustomization::realign)
        .field("delayMappingWeight", &RagdollCharacterCustomization::delayMappingWeight);
}

void RagdollCharacterCustomization::customize(CharacterPlaceholder&) {
    startTask(doCustomize());
}

void RagdollCharacterCustomization::applyCommonType() {
    // A negative value leaves the field as it is.
    struct Preset {
        // The order matters, as the presets below are filled by position: {0.75f, 1, kKeep} is pin
        // 0.75, weight 1 and muscle unchanged.
        float pin, weight, muscle;
    };
    // The mark has to be negative because 0 is a valid weight: Disabled sets weight to 0, which
    // passes the >= 0 tests below.
    constexpr float kKeep = -1;
    Preset preset{kKeep, kKeep, kKeep};
    switch (commonType) {
        case CommonType::Custom:
            break;
        case CommonType::Disabled:
            preset = {1, 0, kKeep};
            break;
        case CommonType::Walking:
            preset = {0.75f, 1, kKeep};
            break;
        case CommonType::FullPin:
            preset = {1, 1, kKeep};
            break;
        case CommonType::IK:
            preset = {0.501f, 1, kKeep};
            break;
        case CommonType::IKWithMoreControl:
            preset = {0.696f, 1, 0.173f};
            break;
        case CommonType::Unpinned:
            preset = {0, 1, kKeep};
            break;
        case CommonType::LowMuscle:
            preset = {1, kKeep, 0.5f};
            break;
        case CommonType::HalfWeight:
            preset = {0.9f, 0.75f, 0.75f};
            break;
        case CommonType::SoftFullPin:
            preset = {0.9f, 1, 0.8f};
            break;
        case CommonType::IKWithLowMuscle:
            preset = {0.501f, 1, 0.5f};
            break;
    }
    // The preset lands in the fields themselves, so doCustomize calls this before it reads them.
    // LowMuscle, for example, sets pin to 1 and muscle to 0.5 and keeps the configured weight.
    if (preset.pin >= 0) pin = preset.pin;
    if (preset.weight >= 0) weight = preset.weight;
    if (preset.muscle >= 0) muscle = preset.muscle;
}

engine::Task RagdollCharacterCustomization::doCustomize() {
    co_await engine::waitSeconds(delay);
    // Run after the delay, so the preset and the puppet are taken as they are when the wait ends.
    applyCommonType();
    Ragdoll* puppet = requirePuppet();
    if (!puppet) co_return;
    if (realign) {
        auto* realigner = gameObject().addComponent<RealignPuppet>();
        realigner->character = &getPlaceholder()->gameObject();
        realigner->waitForExtraFrame = false;
    }
    // The extra delay holds back the mapping weight alone; pin and muscle start at once. With
    // delayMappingWeight 0.5 and duration 2, the pin fades from 0 to 2 s and the mapping from 0.5
    // to 2.5 s, counted from here.
    if (approximately(delayMappingWeight, 0)) {
        PuppetUtils::DOMappingWeight(puppet, weight, duration);
    } else {
        engine::Tweens::sequence()
            .appendInterval(delayMappingWeight)
            .append(PuppetUtils::DOMappingWeight(puppet, weight, duration));
    }
    PuppetUtils::DOPinWeight(puppet, pin, duration);
    // Unlike pin and weight, a muscle of 0 means "not set" and leaves the puppet's muscle weight
    // alone.
    if (!approximately(muscle, 0)) PuppetUtils::DOMuscleWeight(puppet, muscle, duration);
}

void SetPinWeightCharacterCustomization::describe(
    engine::TypeBuilder<SetPinWeightCharacterCustomization>& t) {
    t.field("pinWeight", &SetPinWeightCharacterCustomization::pinWeight)
        .field("muscleWeight", &SetPinWeightCharacterCustomization::muscleWeight);
}

void SetPinWeightCharacterCustomization::customize(CharacterPlaceholder&) {
    if (Ragdoll* puppet = requirePuppet()) {
        // Written at once without a fade, whatever the values are; the mapping weight is not
        // touched.
        puppet->pinWeight = pinWeight;
        puppet->muscleWeight = muscleWeight;
    }
}

void SetMuscleWeightCharacterCustomization::describe(
    engine::TypeBuilder<SetMuscleWeightCharacterCustomization>& t) {
    t.field("group", &SetMuscleWeightCharacterCustomization::group)
        .field("mappingWeight", &SetMuscleWeightCharacterCustomization::mappingWeight)
        .field("pinWeight", &SetMuscleWeightCharacterCustomization::pinWeight)
        .field("muscleWeight", &SetMuscleWeightCharacterCustomization::muscleWeight);
}

void SetMuscleWeightCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    // All three weights are written to the matching muscles, zeros included. A group that no
    // muscle belongs to changes nothing and logs nothing.
    for (Muscle& m : puppet->muscles)
        if (m.props.group == group) {
            m.props.mappingWeight = mappingWeight;
            m.props.pinWeight = pinWeight;
            m.props.muscleWeight = muscleWeight;
        }
}

void SetPuppetMuscleWeightCharacterCustomization::describe(
    engine::TypeBuilder<SetPuppetMuscleWeightCharacterCustomization>& t) {
    t.field("bones", &SetPuppetMuscleWeightCharacterCustomization::bones)
        .field("weight", &SetPuppetMuscleWeightCharacterCustomization::weight);
}

void SetPuppetMuscleWeightCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    // A bone without a muscle logs its own line and the loop goes on, so the remaining bones still
    // get the weight.
    for (engine::HumanBodyBones bone : bones) {
        if (Muscle* m = PuppetUtils::getBoneMuscle(puppet, bone))
            m->props.mappingWeight = weight;
        else
            engine::Log::error(std::string("Cannot find muscle for bone: ") + engine::humanBodyBoneName(bone),
                               this);
    }
}

void UnpinPuppetMusclesCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    for (Muscle& m : puppet->muscles) {
        // Upper body groups keep their pin weight. The default case takes the rest, so a group
        // newly added to Muscle::Group is unpinned too unless it is listed here.
        switch (m.props.group) {
            case Muscle::Group::Arm:
            case Muscle::Group::Head:
            case Muscle::Group::Hand:
            case Muscle::Group::Spine:
                break;
            default:
                m.props.pinWeight = 0;
        }
    }
}

void ResetPuppetKinematicCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    // A non-kinematic body is moved by forces and joints again. Muscles whose body is gone are
    // skipped.
    for (Muscle& m : puppet->muscles)
        if (engine::Rigidbody* body = m.rigidbody.get()) body->setIsKinematic(false);
}

void ScaleMassCharacterCustomization::describe(engine::TypeBuilder<ScaleMassCharacterCustomization>& t) {
    t.field("scale", &ScaleMassCharacterCustomization::scale);
}

void ScaleMassCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    // Goes by the objects under the puppet rather than by its muscle list, so a body there that
    // belongs to no muscle is scaled too. The factor builds on the current mass: with scale 2, a
    // mass of 3 becomes 6, and a second run would make it 12.
    for (engine::Rigidbody* body : TransformExtensionsPR::findAll<engine::Rigidbody>(&puppet->transform()))
        body->setMass(body->mass() * scale);
}

void RagdollBalancingUnpinningCustomization::customize(CharacterPlaceholder&) {
    if (!requirePuppet()) return;
    // Below this customization first; a character handed to the level sits beside its placeholder, so
    // its own "Behaviours" is looked for next.
    engine::Transform* behaviours =
        TransformExtensionsPR::find<engine::Transform>(&transform(), "Behaviours");
    // This second search runs only when the first found nothing; a "Behaviours" found below this
    // object is used even if it already has children.
    if (!behaviours)
        if (ConfigurableCharacter* character = requireCharacter())
            behaviours =
                TransformExtensionsPR::find<engine::Transform>(&character->transform(), "Behaviours");
    // A child means that a behaviour is already in place, so running this again does not add a
    // second one.
    if (!behaviours || behaviours->childCount() != 0) return;
    const PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* shared = refs ? refs->puppetBehavior.get() : nullptr;
    if (!shared) {
        engine::Log::error("RagdollBalancingUnpinningCustomization on " + gameObject().name() +
                               ": no puppet behaviour template to put under Behaviours",
                           this);
        return;
    }
    engine::instantiate(*shared, behaviours);
}

PP_TYPE_IMPL(RagdollWeightsCharacterCustomization)
PP_TYPE_IMPL(RagdollCharacterCustomization)
PP_TYPE_IMPL(SetPinWeightCharacterCustomization)
PP_TYPE_IMPL(SetMuscleWeightCharacterCustomization)
PP_TYPE_IMPL(SetPuppetMuscleWeightCharacterCustomization)
PP_TYPE_IMPL(UnpinPuppetMusclesCharacterCustomization)
PP_TYPE_IMPL(ResetPuppetKinematicCharacterCustomization)
PP_TYPE_IMPL(ScaleMassCharacterCustomization)
PP_TYPE_IMPL(RagdollBalancingUnpinningCustomization)
