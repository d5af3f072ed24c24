#include "game/guidepoints/ik/HeldIKGuidePoint.h"

#include "engine/math/vector3.h"
#include "game/guidepoints/GuidePointSprite.h"

using engine::Vector3;

void HeldIKGuidePoint::describe(engine::TypeBuilder<HeldIKGuidePoint>& t) {
    t.field("weightFadeOutDuration", &HeldIKGuidePoint::weightFadeOutDuration)
        .field("fixFadeOutDuration", &HeldIKGuidePoint::fixFadeOutDuration);
}

void HeldIKGuidePoint::initialize() {
    IKGuidePoint::initialize();
    // The enable step asks for the handle before the level's HUD exists; at the level start it does.
    if (GuidePointSprite* sprite = createGuidePointSprite()) sprite->makeSpriteSimple();
}

GuidePointSprite* HeldIKGuidePoint::createGuidePointSprite() {
    // Asked at enabling and at the level start, whichever comes first: one handle.
    if (GuidePointSprite* existing = guidePointSprite.get()) return existing;
    return IKGuidePoint::createGuidePointSprite();
}

void HeldIKGuidePoint::start() {
    IKGuidePoint::start();
    // Until a touch fades it in, the pin at pose time gives the effector no pull.
    positionWeight = 0;
    if (engine::IKEffector* e = effector()) e->positionWeight = 0;
}

void HeldIKGuidePoint::fadePositionWeight(float w, float duration) {
    fadingOut = false;
    tween.kill();
    engine::IKEffector* e = effector();
    engine::FullBodyIK* rig = ik.get();
    if (!e || !rig) return;
    engine::TweenHandle fade = engine::Tweens::to(
        rig, [e] { return e->positionWeight; }, [e](float v) { e->positionWeight = v; }, w, duration);
    if (w != 0) {
        tween = fade;
        return;
    }
    fadingOut = true;
    tween =
        engine::Tweens::sequence().setTarget(this).append(fade).appendCallback([this] { fadingOut = false; });
}

void HeldIKGuidePoint::handleTouchToggled(Vector3 worldPosition, bool touchDown) {
    IKGuidePoint::handleTouchToggled(worldPosition, touchDown);
    // Whatever the guide point made of the touch, the finger on the plane is what the hand reaches for.
    if (touchDown)
        fadePositionWeight(1, kFadeInSeconds);
    else
        fadePositionWeight(0, weightFadeOutDuration);
}

void HeldIKGuidePoint::cancelTouch() {
    IKGuidePoint::cancelTouch();
    fadePositionWeight(0, kCancelFadeOutSeconds);
}

void HeldIKGuidePoint::update() {
    // Replaces the IK guide point's frame step (the base step is not called: the base one stops the
    // frame calls): the effector is written by the follow task only.
    if (!isTouchDown) syncControlPointWithBone();
}

void HeldIKGuidePoint::syncControlPointWithBone() {
    startTask(doSyncControlPointWithBone());
}

engine::Task HeldIKGuidePoint::doSyncControlPointWithBone() {
    co_await engine::endOfFrame();
    followBone();
}

void HeldIKGuidePoint::followBone() {
    engine::Transform* point = controlPoint.get();
    // Runs every frame for every untouched hand: one effector look-up serves the bone and the write.
    engine::IKEffector* e = effector();
    engine::Transform* bone = e ? e->bone.get() : nullptr;
    if (!point || !bone) return;
    const Vector3 target = bone->position() - effectorPositionOffset;
    if (fixFadeOutDuration && fadingOut) {
        point->setPosition(Vector3::lerp(point->position(), target, 0.5f));
        return;
    }
    point->setPosition(target);
    e->position = target;
}

PP_TYPE_IMPL(HeldIKGuidePoint)
