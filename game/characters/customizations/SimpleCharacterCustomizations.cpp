/*
 * Applies small one-off changes to a character's animator object, its ragdoll or an object
 * attached to it. The customize() methods here get those parts from requireAnimator,
 * requirePuppet, requireCharacter or the placeholder and return early when a part they need is
 * null. Some changes are made at once, others run on as tweens, and where a step must wait,
 * customize() starts a task that finishes it some frames or seconds later. Tasks that wait with a
 * ragdoll hold it by handle and look at it again after the wait, since it may be gone by then.
 */
#include "game/characters/customizations/SimpleCharacterCustomizations.h"

#include <bit>

#include "engine/log/log.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/PuppetUtils.h"
#include "game/util/TransformUtils.h"

using engine::Ragdoll;

void AttachObjectCharacterCustomization::describe(
    engine::TypeBuilder<AttachObjectCharacterCustomization>& t) {
    t.field("attachment", &AttachObjectCharacterCustomization::attachment)
        .field("bone", &AttachObjectCharacterCustomization::bone)
        .field("position", &AttachObjectCharacterCustomization::position)
        .field("scale", &AttachObjectCharacterCustomization::scale)
        .field("rotation", &AttachObjectCharacterCustomization::rotation)
        .field("optionalOrientation", &AttachObjectCharacterCustomization::optionalOrientation)
        .field("restrictToModel", &AttachObjectCharacterCustomization::restrictToModel)
        .field("animate", &AttachObjectCharacterCustomization::animate);
}

void AttachObjectCharacterCustomization::customize(CharacterPlaceholder& p) {
    // An empty restrictToModel lets every model through; otherwise the placeholder must hold that
    // same model object, and on a mismatch no task is started.
    if (!restrictToModel.empty() && restrictToModel.get() != p.model.get()) return;
    startTask(attachAtEndOfFrame());
}

// The animator is asked for after the wait, not in customize(), so attach() gets the one the
// character has at the end of the frame.
engine::Task AttachObjectCharacterCustomization::attachAtEndOfFrame() {
    co_await engine::endOfFrame();
    if (engine::Animator* animator = requireAnimator()) attach(*animator);
}

void AttachObjectCharacterCustomization::attach(engine::Animator& animator) {
    engine::GameObject* attached = attachment.get();
    if (!attached) {
        engine::Log::error(
            "AttachObjectCharacterCustomization on " + gameObject().name() + " has no attachment", this);
        return;
    }
    // LastBone is no real bone and must not reach getBoneTransform; it selects the animator's own
    // object.
    engine::Transform* parent =
        bone == engine::HumanBodyBones::LastBone ? &animator.transform() : animator.getBoneTransform(bone);
    if (!parent) {
        engine::Log::error("AttachObjectCharacterCustomization on " + gameObject().name() +
                               ": the animator has no bone " + engine::humanBodyBoneName(bone),
                           this);
        return;
    }
    // The pose is copied before setParent, which keeps the world pose and so rewrites the
    // attachment's local values. Read afterwards, an attachment that is its own source would just
    // stay where it was in the world. With this order a local position of (0, 0.1, 0) under the
    // old parent is (0, 0.1, 0) under the bone too.
    engine::GameObject* source = optionalOrientation.get() ? optionalOrientation.get() : attached;
    const engine::Vector3 localPosition = source->transform().localPosition();
    const engine::Quaternion localRotation = source->transform().localRotation();
    const engine::Vector3 localScale = source->transform().localScale();
    engine::Transform* t = &attached->transform();
    t->setParent(parent, true);
    constexpr float kAnimateSeconds = 0.25f;
    // Each of the three parts is optional: one that is switched off keeps the world value it had
    // before the re-parenting. With animate, the tween sets out from that kept pose, so the object
    // glides from its old place to the bone.
    if (position) {
        if (animate)
            engine::tween::localMove(t, localPosition, kAnimateSeconds);
        else
            t->setLocalPosition(localPosition);
    }
    if (rotation) {
        if (animate)
            engine::tween::localRotateQuaternion(t, localRotation, kAnimateSeconds);
        else
            t->setLocalRotation(localRotation);
    }
    if (scale) {
        if (animate)
            engine::tween::scale(t, localScale, kAnimateSeconds);
        else
            t->setLocalScale(localScale);
    }
    // Activation comes last, so without animate an inactive attachment first shows in its final
    // pose.
    attached->setActive(true);
}

void EnableRootMotionCharacterCustomization::customize(CharacterPlaceholder&) {
    if (engine::Animator* animator = requireAnimator()) animator->applyRootMotion = true;
}

// The target scale is taken from x alone, so an object scaled (2, 3, 1) ends at (2, 2, 2). x has
// to be read before the scale is zeroed below, or the character would grow to nothing.
void FadeInCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    engine::Transform* t = &animator->transform();
    const float x = t->localScale().x;
    engine::tween::scale(t, engine::Vector3(x, x, x), kDuration);
    t->setLocalScale(engine::Vector3::zero());
}

void GetUpPuppetBehaviorCharacterCustomization::describe(
    engine::TypeBuilder<GetUpPuppetBehaviorCharacterCustomization>& t) {
    t.field("behavior", &GetUpPuppetBehaviorCharacterCustomization::behavior)
        .field("toEnableWhneGotUp", &GetUpPuppetBehaviorCharacterCustomization::toEnableWhneGotUp);
}

void GetUpPuppetBehaviorCharacterCustomization::customize(CharacterPlaceholder& p) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    engine::PuppetBehaviour* found = PuppetUtils::getPuppetBehavior(puppet);
    // Overwrites whatever the field held, even with null, so behavior tells after the call which
    // behaviour was found.
    behavior = found;
    if (!found) {
        engine::Log::error("GetUpPuppetBehaviorCharacterCustomization: the character of " +
                               p.gameObject().name() + " has no puppet behaviour",
                           this);
        return;
    }
    // The behaviour is allowed to get up and put into Unpinned before the handler is connected and
    // the pin weight starts to rise, so the handler only hears a regain that follows this setup.
    found->canGetUp = true;
    found->deactivated = false;
    found->setState(engine::PuppetBehaviour::State::Unpinned);
    resurrected_ = found->onRegainBalance.connect([this] { handleResurrected(); }, this);
    PuppetUtils::DOPinWeight(puppet, 1, 0.5f);
}

// Works once: the connection is cut at the first regain of balance, so a later fall and recovery
// does not activate the target again. An empty target is allowed.
void GetUpPuppetBehaviorCharacterCustomization::handleResurrected() {
    resurrected_.disconnect();
    if (engine::GameObject* target = toEnableWhneGotUp.get()) target->setActive(true);
}

void KinematicPuppetCharacterCustomization::describe(
    engine::TypeBuilder<KinematicPuppetCharacterCustomization>& t) {
    t.field("duration", &KinematicPuppetCharacterCustomization::duration);
}

// The ragdoll ends up Active whatever mode it had before this call, because the earlier mode is
// not stored.
void KinematicPuppetCharacterCustomization::customize(CharacterPlaceholder&) {
    Ragdoll* puppet = requirePuppet();
    if (!puppet) return;
    puppet->setMode(Ragdoll::Mode::Kinematic);
    startTask(activateAfter(puppet, duration));
}

engine::Task KinematicPuppetCharacterCustomization::activateAfter(engine::Handle<Ragdoll> puppet,
                                                                  float seconds) {
    co_await engine::waitSeconds(seconds);
    if (puppet.get()) puppet->setMode(Ragdoll::Mode::Active);
}

void LayerCharacterCustomization::describe(engine::TypeBuilder<LayerCharacterCustomization>& t) {
    t.field("overridePuppetLayer", &LayerCharacterCustomization::overridePuppetLayer);
}

// The count of leading zero bits gives the top set bit: a mask with bits 8 and 10 set has 21
// leading zeros, and 31 - 21 = 10. The mask is unsigned so that bit 31, a negative int in the
// field, gives layer 31.
int LayerCharacterCustomization::highestLayer(unsigned mask) {
    return mask == 0 ? -1 : 31 - std::countl_zero(mask);
}

void LayerCharacterCustomization::customize(CharacterPlaceholder& p) {
    // An empty mask means no override, so the character keeps its layers and nothing is looked up.
    const int layer = highestLayer(unsigned(overridePuppetLayer));
    if (layer < 0) return;
    if (!requireCharacter()) return;
    // The search starts at the instance the placeholder made, so it covers that whole object and
    // not just the part that holds the character component.
    engine::GameObject* made = p.instance.get();
    Ragdoll* puppet = made ? TransformUtils::find<Ragdoll>(&made->transform()) : nullptr;
    if (!puppet) {
        requirePuppet();
        return;
    }
    TransformUtils::setLayerRecursively(&puppet->transform(), layer);
}

void OrientCharacterCustomization::customize(CharacterPlaceholder&) {
    ConfigurableCharacter* character = requireCharacter();
    if (!character) return;
    // A ragdoll is optional here, unlike the animator. It goes Kinematic before the animator's
    // object is moved, so that the jump does not happen while the ragdoll is Active. Its task is
    // already running when the animator is checked, so the ragdoll becomes Active again even when
    // there is no animator to move.
    if (Ragdoll* puppet = character->getPuppet()) {
        puppet->setMode(Ragdoll::Mode::Kinematic);
        startTask(activateAfterFrames(puppet));
    }
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    animator->transform().setPosition(transform().position());
    animator->transform().setRotation(transform().rotation());
}

engine::Task OrientCharacterCustomization::activateAfterFrames(engine::Handle<Ragdoll> puppet) {
    // The wait is counted in frames, not seconds, so its length in time varies with the frame
    // rate.
    for (int frame = 0; frame < 3; ++frame)
        co_await engine::nextFrame();
    if (puppet.get()) puppet->setMode(Ragdoll::Mode::Active);
}

PP_TYPE_IMPL(AttachObjectCharacterCustomization)
PP_TYPE_IMPL(EnableRootMotionCharacterCustomization)
PP_TYPE_IMPL(FadeInCharacterCustomization)
PP_TYPE_IMPL(FistEffectCharacterCustomization)
PP_TYPE_IMPL(GetUpPuppetBehaviorCharacterCustomization)
PP_TYPE_IMPL(KinematicPuppetCharacterCustomization)
PP_TYPE_IMPL(LayerCharacterCustomization)
PP_TYPE_IMPL(OrientCharacterCustomization)
PP_TYPE_IMPL(PedestrianObstacleCharacterCustomization)
