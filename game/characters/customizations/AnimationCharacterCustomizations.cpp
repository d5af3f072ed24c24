/*
 * Applies clips, frozen poses, speeds and body moves to a placeholder's character. Customizations
 * that play a clip add a PlayAnimationByClip to their own object and leave the playing to it,
 * while those that freeze a pose call the animator directly and then set its speed to 0. The body
 * moves are tweens on the animator's transform, with this component's own transform as the target
 * for a turn or a scale. Most look the animator up through requireAnimator, two search the
 * placeholder's spawned instance instead, and a missing animator or clip ends the freezing ones
 * without effect. They share the animator's speed, so the order in which they run decides whether
 * a clip moves or stands still.
 */
#include "game/characters/customizations/AnimationCharacterCustomizations.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/characters/animation/AnimationUtils.h"
#include "game/characters/animation/PlayAnimationByClip.h"
#include "game/core/Level.h"
#include "game/util/TransformUtils.h"

namespace {

// The direct play calls address a state by name, so the animator needs a state on its base layer
// named exactly like the clip.
std::string stateOf(const engine::AnimationClip& clip) {
    return PlayAnimationByClip::kBaseLayerPrefix + clip.name();
}

// The first active animator at most five levels below the placeholder's spawned instance.
engine::Animator* instanceAnimator(CharacterPlaceholder& p) {
    // An empty instance handle gives nullptr, which callers treat just like an instance without an
    // animator.
    engine::GameObject* instance = p.instance.get();
    return instance ? TransformUtils::find<engine::Animator>(&instance->transform()) : nullptr;
}

// The RealignPuppet sits on the customization's object and is only pointed at the placeholder's
// object, or at nothing without a placeholder. Each call adds another component.
void addRealign(engine::GameObject& on, CharacterPlaceholder* p, bool waitForExtraFrame) {
    auto* realign = on.addComponent<RealignPuppet>();
    realign->character = p ? &p->gameObject() : nullptr;
    realign->waitForExtraFrame = waitForExtraFrame;
}

}  // namespace

void PlayClipCharacterCustomization::describe(engine::TypeBuilder<PlayClipCharacterCustomization>& t) {
    t.field("clip", &PlayClipCharacterCustomization::clip)
        .field("loop", &PlayClipCharacterCustomization::loop)
        .field("enableRootMotion", &PlayClipCharacterCustomization::enableRootMotion)
        .field("fadeFromPrevious", &PlayClipCharacterCustomization::fadeFromPrevious)
        .field("realignPuppet", &PlayClipCharacterCustomization::realignPuppet)
        .field("delay", &PlayClipCharacterCustomization::delay)
        .field("waitFrameToRealign", &PlayClipCharacterCustomization::waitFrameToRealign)
        .field("clipSelector", &PlayClipCharacterCustomization::clipSelector);
}

// A delay within rounding distance of 0 plays inside this call; any other value goes through the
// task, so the clip starts after customize has returned.
void PlayClipCharacterCustomization::customize(CharacterPlaceholder&) {
    if (engine::mathf::approximately(delay, 0))
        play();
    else
        startTask(doPlay(delay));
}

engine::Task PlayClipCharacterCustomization::doPlay(float seconds) {
    co_await engine::waitSeconds(seconds);
    // The animator is looked up in play(), after the wait, so no pointer to it is held while the
    // task sleeps.
    play();
}

// Adds a new player on every call and does not reuse one from an earlier call.
void PlayClipCharacterCustomization::play() {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    // A freezing customization may have left the speed at 0, and the clip would then stand still.
    animator->speed = 1;
    auto* player = gameObject().addComponent<PlayAnimationByClip>();
    player->clip = clip;
    player->animator = animator;
    player->loop = loop;
    player->enableRootMotion = enableRootMotion;
    // Root motion moves the body from the clip's first pose: a fade would blend that away.
    player->fadeFromPrevious = fadeFromPrevious && !enableRootMotion;
    // Only the realigning depends on the placeholder; the clip plays on the animator found above.
    if (realignPuppet) addRealign(gameObject(), getPlaceholder(), waitFrameToRealign);
}

void FadeIntoClipCharacterCustomization::describe(
    engine::TypeBuilder<FadeIntoClipCharacterCustomization>& t) {
    t.field("clip", &FadeIntoClipCharacterCustomization::clip)
        .field("fadeFromPrevious", &FadeIntoClipCharacterCustomization::fadeFromPrevious)
        .field("duration", &FadeIntoClipCharacterCustomization::duration)
        .field("realignPuppet", &FadeIntoClipCharacterCustomization::realignPuppet)
        .field("delay", &FadeIntoClipCharacterCustomization::delay)
        .field("clipSelector", &FadeIntoClipCharacterCustomization::clipSelector)
        .field("time", &FadeIntoClipCharacterCustomization::time);
}

void FadeIntoClipCharacterCustomization::customize(CharacterPlaceholder&) {
    if (engine::mathf::approximately(delay, 0))
        play();
    else
        startTask(doPlay(delay));
}

// As in PlayClipCharacterCustomization, the wait comes before the animator lookup.
engine::Task FadeIntoClipCharacterCustomization::doPlay(float seconds) {
    co_await engine::waitSeconds(seconds);
    play();
}

// Root motion is always off here, so fadeFromPrevious is passed on unchanged, unlike in
// PlayClipCharacterCustomization. The player's loop flag is not touched and keeps its default.
void FadeIntoClipCharacterCustomization::play() {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    animator->speed = 1;
    auto* player = gameObject().addComponent<PlayAnimationByClip>();
    player->clip = clip;
    player->animator = animator;
    player->enableRootMotion = false;
    player->fadeFromPrevious = fadeFromPrevious;
    // Normalized, not seconds: 0.5 on a clip of 2 seconds means the pose at 1 second.
    player->normalizedTimeTarget = time;
    player->overrideDuration = duration;
    // There is no setting for the extra frame here, so the realigning never asks for one.
    if (realignPuppet) addRealign(gameObject(), getPlaceholder(), false);
}

void PoseCharacterCustomization::describe(engine::TypeBuilder<PoseCharacterCustomization>& t) {
    t.field("clip", &PoseCharacterCustomization::clip).field("time", &PoseCharacterCustomization::time);
}

// Searches the placeholder's instance itself and does not go through requireAnimator. Without an
// instance, an active animator or a clip, the speed is left as it was.
void PoseCharacterCustomization::customize(CharacterPlaceholder& p) {
    engine::Animator* animator = instanceAnimator(p);
    const engine::AnimationClip* c = clip.get();
    if (!animator || !c) return;
    animator->speed = 1;
    // The 0 is the layer, the base layer that stateOf names; `time` is a fraction of the clip, so
    // 0.25 of 4 seconds is the pose at 1 second.
    animator->play(stateOf(*c), 0, time);
    // Comes last, since the assignment of 1 above would otherwise set the animator running again.
    animator->speed = 0;
}

void SetAnimationTimeCharacterCustomization::describe(
    engine::TypeBuilder<SetAnimationTimeCharacterCustomization>& t) {
    t.field("clip", &SetAnimationTimeCharacterCustomization::clip)
        .field("time", &SetAnimationTimeCharacterCustomization::time);
}

void SetAnimationTimeCharacterCustomization::customize(CharacterPlaceholder& p) {
    engine::Animator* animator = instanceAnimator(p);
    const engine::AnimationClip* c = clip.get();
    if (!animator || !c) return;
    // The speed is not raised first: an animator already frozen at 0 stays at 0 through the jump.
    animator->play(stateOf(*c), 0, time);
    animator->speed = 0;
}

void SetClipTimeCharacterCustomization::describe(engine::TypeBuilder<SetClipTimeCharacterCustomization>& t) {
    t.field("time", &SetClipTimeCharacterCustomization::time)
        .field("clip", &SetClipTimeCharacterCustomization::clip)
        .field("clipSelector", &SetClipTimeCharacterCustomization::clipSelector);
}

void SetClipTimeCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    const engine::AnimationClip* c = clip.get();
    if (!animator || !c) return;
    // Before play, so that no earlier fade goes on mixing another pose into the one about to be
    // frozen.
    AnimationUtils::stopFade(animator);
    animator->play(stateOf(*c), 0, time);
    // A step of zero seconds evaluates the new state without moving it on, so the pose is applied
    // within this call and does not wait for the next regular update. It has to follow play, or it
    // would evaluate the old state.
    animator->update(0);
    animator->speed = 0;
}

float SetClipTimeCharacterCustomization::transformPreviewAnimationTime(float, float) const {
    const engine::AnimationClip* c = clip.get();
    return c ? time * c->length() : 0;
}

void SetAnimationSpeedCharacterCustomization::describe(
    engine::TypeBuilder<SetAnimationSpeedCharacterCustomization>& t) {
    t.field("speed", &SetAnimationSpeedCharacterCustomization::speed)
        .field("duration", &SetAnimationSpeedCharacterCustomization::duration);
}

// With a duration near 0 the speed is assigned directly and no tween is made. Otherwise the tween
// reads and writes the speed through the two lambdas, so a target of 0 slows the animation to a
// standstill.
void SetAnimationSpeedCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    if (engine::mathf::approximately(duration, 0)) {
        animator->speed = speed;
        return;
    }
    engine::Tweens::to(
        animator, [animator] { return animator->speed; }, [animator](float s) { animator->speed = s; }, speed,
        duration);
}

void PerformActionEffectCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    engine::Transform* body = &animator->transform();
    // Read before the scale is changed, because it is the value the tween has to return to.
    const engine::Vector3 rest = body->localScale();
    // Only x sets the size of the pop, but all three axes come back to their own values: a rest of
    // (2, 3, 2) jumps to 2.2 on each axis and settles at (2, 3, 2) again.
    const float pop = rest.x * kPopScale;
    body->setLocalScale({pop, pop, pop});
    engine::tween::scale(body, rest, kDuration).setEase(engine::Ease::OutElastic);
}

void RotateToCharacterCustomization::describe(engine::TypeBuilder<RotateToCharacterCustomization>& t) {
    t.field("duration", &RotateToCharacterCustomization::duration)
        .field("ease", &RotateToCharacterCustomization::ease)
        .field("localSpace", &RotateToCharacterCustomization::localSpace);
}

void RotateToCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    engine::Transform* body = &animator->transform();
    // With localSpace the body takes the same rotation relative to its own parent as this object
    // has to its parent, so the two can face differently in the world if their parents do. Without
    // it they end up facing the same way.
    if (localSpace)
        engine::tween::localRotateQuaternion(body, transform().localRotation(), duration).setEase(ease);
    else
        engine::tween::rotateQuaternion(body, transform().rotation(), duration).setEase(ease);
}

void ScaleToCharacterCustomization::describe(engine::TypeBuilder<ScaleToCharacterCustomization>& t) {
    t.field("duration", &ScaleToCharacterCustomization::duration)
        .field("ease", &ScaleToCharacterCustomization::ease);
}

// Both sides are local scales: if this object has scale 2 under a parent scaled by 3, the body's
// local scale becomes 2, not 6.
void ScaleToCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    engine::tween::scale(&animator->transform(), transform().localScale(), duration).setEase(ease);
}

void SetParentCharacterCustomization::describe(engine::TypeBuilder<SetParentCharacterCustomization>& t) {
    t.field("parent", &SetParentCharacterCustomization::parent);
}

void SetParentCharacterCustomization::customize(CharacterPlaceholder&) {
    // The level found is stored in `parent`, so later calls skip the search. The `true` lets the
    // search include inactive objects.
    if (!parent.get())
        if (Level* level = gameObject().getComponentInParent<Level>(true)) parent = &level->transform();
    engine::Transform* to = parent.get();
    ConfigurableCharacter* character = requireCharacter();
    // Checked before anything moves: without a target or a character, the animator's object stays
    // where it is too.
    if (!to || !character) return;
    character->transform().setParent(to, true);
    // The animator's object is moved in its own right, so even if it was below the character's
    // object it ends up directly under `to`. If there is no animator, the character has still been
    // moved.
    if (engine::Animator* animator = requireAnimator()) animator->transform().setParent(to, true);
}

// Each type declared with PP_TYPE in the header has its PP_TYPE_IMPL here; a new customization
// needs one as well.
PP_TYPE_IMPL(PlayClipCharacterCustomization)
PP_TYPE_IMPL(FadeIntoClipCharacterCustomization)
PP_TYPE_IMPL(PoseCharacterCustomization)
PP_TYPE_IMPL(SetAnimationTimeCharacterCustomization)
PP_TYPE_IMPL(SetClipTimeCharacterCustomization)
PP_TYPE_IMPL(SetAnimationSpeedCharacterCustomization)
PP_TYPE_IMPL(PerformActionEffectCharacterCustomization)
PP_TYPE_IMPL(RotateToCharacterCustomization)
PP_TYPE_IMPL(ScaleToCharacterCustomization)
PP_TYPE_IMPL(SetParentCharacterCustomization)
