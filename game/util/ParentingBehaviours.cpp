#include "game/util/ParentingBehaviours.h"

#include "engine/tween/transform_tweens.h"

// ---- SetParent ----

void SetParent::describe(engine::TypeBuilder<SetParent>& t) {
    t.field("parent", &SetParent::parent)
        .field("child", &SetParent::child)
        .field("keepSameLocalPosition", &SetParent::keepSameLocalPosition)
        .field("waitForEndOfFrame", &SetParent::waitForEndOfFrame)
        .field("enableGameObjectWhenMoved", &SetParent::enableGameObjectWhenMoved)
        .operation("setParent", &SetParent::setParent);
}

void SetParent::start() {
    if (waitForEndOfFrame)
        startTask(doSetParentAtEndOfFrame());
    else
        setParent();
}

engine::Task SetParent::doSetParentAtEndOfFrame() {
    co_await engine::endOfFrame();
    setParent();
}

void SetParent::setParent() {
    engine::Transform& moved = *child;
    const engine::Vector3 localBefore = moved.localPosition();
    moved.setParent(parent.get(), true);
    if (keepSameLocalPosition) moved.setLocalPosition(localBefore);
    if (enableGameObjectWhenMoved) moved.gameObject().setActive(true);
}

// ---- SetParentWithOrientation ----

void SetParentWithOrientation::describe(engine::TypeBuilder<SetParentWithOrientation>& t) {
    t.field("child", &SetParentWithOrientation::child)
        .field("orientation", &SetParentWithOrientation::orientation)
        .field("smooth", &SetParentWithOrientation::smooth)
        .field("waitForEndOfFrame", &SetParentWithOrientation::waitForEndOfFrame)
        .operation("setParent", &SetParentWithOrientation::setParent);
}

void SetParentWithOrientation::onEnable() {
    if (waitForEndOfFrame)
        startTask(doSetParentAtEndOfFrame());
    else
        setParent();
}

engine::Task SetParentWithOrientation::doSetParentAtEndOfFrame() {
    co_await engine::endOfFrame();
    setParent();
}

void SetParentWithOrientation::setParent() {
    engine::Transform& moved = *child;
    const engine::Transform& pose = *orientation;
    moved.setParent(pose.parent(), true);
    if (smooth) {
        engine::tween::localMove(&moved, pose.localPosition(), kSmoothSeconds);
        engine::tween::localRotateQuaternion(&moved, pose.localRotation(), kSmoothSeconds);
        engine::tween::scale(&moved, pose.localScale(), kSmoothSeconds);
        return;
    }
    moved.setLocalPosition(pose.localPosition());
    moved.setLocalRotation(pose.localRotation());
    moved.setLocalScale(pose.localScale());
}

// ---- SetGrandparentAsParent ----

void SetGrandparentAsParent::describe(engine::TypeBuilder<SetGrandparentAsParent>& t) {
    t.field("optionalTransform", &SetGrandparentAsParent::optionalTransform)
        .field("grandCount", &SetGrandparentAsParent::grandCount);
}

void SetGrandparentAsParent::onEnable() {
    engine::Transform* moved = optionalTransform ? optionalTransform.get() : &transform();
    engine::Transform* ancestor = moved->parent();
    for (int i = 0; i < grandCount && ancestor; ++i)
        ancestor = ancestor->parent();
    if (!ancestor) return;
    moved->setParent(ancestor, true);
}

// ---- ResetChildPositionAndMoveParent ----

void ResetChildPositionAndMoveParent::describe(engine::TypeBuilder<ResetChildPositionAndMoveParent>& t) {
    t.field("child", &ResetChildPositionAndMoveParent::child)
        .field("parent", &ResetChildPositionAndMoveParent::parent);
}

void ResetChildPositionAndMoveParent::onEnable() {
    engine::Transform& moved = *child;
    engine::Transform& holder = *parent;
    holder.setPosition(holder.position() + moved.position());
    moved.setLocalPosition({0, 0, 0});
}

// ---- SetTransformation ----

void SetTransformation::describe(engine::TypeBuilder<SetTransformation>& t) {
    t.field("animationDuration", &SetTransformation::animationDuration)
        .field("target", &SetTransformation::target)
        .field("optionalTransform", &SetTransformation::optionalTransform)
        .field("rotation", &SetTransformation::rotation)
        .field("position", &SetTransformation::position)
        .field("scale", &SetTransformation::scale);
}

void SetTransformation::start() {
    engine::Transform& moved = *target;
    const engine::Transform& source = optionalTransform ? *optionalTransform : transform();
    if (animationDuration != 0) {
        if (position) engine::tween::move(&moved, source.position(), animationDuration);
        if (rotation) engine::tween::rotateQuaternion(&moved, source.rotation(), animationDuration);
        if (scale) engine::tween::scale(&moved, source.localScale(), animationDuration);
        return;
    }
    if (position) moved.setPosition(source.position());
    if (rotation) moved.setRotation(source.rotation());
    if (scale) moved.setLocalScale(source.localScale());
}

// ---- SetTransformScale ----

void SetTransformScale::describe(engine::TypeBuilder<SetTransformScale>& t) {
    t.field("target", &SetTransformScale::target)
        .field("scale", &SetTransformScale::scale)
        .operation("setScale", &SetTransformScale::setScale);
}

PP_TYPE_IMPL(SetParent)
PP_TYPE_IMPL(SetParentWithOrientation)
PP_TYPE_IMPL(SetGrandparentAsParent)
PP_TYPE_IMPL(ResetChildPositionAndMoveParent)
PP_TYPE_IMPL(SetTransformation)
PP_TYPE_IMPL(SetTransformScale)
PP_TYPE_IMPL(SetTransformSiblingIndex)
