// The fluent setter of TransformUtils: one shared instance, one chain at a time.
#include "game/util/TransformUtils.h"

TransformUtils TransformUtils::instance;

TransformUtils& TransformUtils::set(engine::Transform* transform) {
    instance.transform = transform;
    return instance;
}

namespace {

engine::Vector3 with(engine::Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float component(engine::Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

TransformUtils& TransformUtils::x(float value) {
    transform->setPosition(with(transform->position(), 0, value));
    return *this;
}

TransformUtils& TransformUtils::y(float value) {
    transform->setPosition(with(transform->position(), 1, value));
    return *this;
}

TransformUtils& TransformUtils::z(float value) {
    transform->setPosition(with(transform->position(), 2, value));
    return *this;
}

TransformUtils& TransformUtils::localX(float value) {
    transform->setLocalPosition(with(transform->localPosition(), 0, value));
    return *this;
}

TransformUtils& TransformUtils::localY(float value) {
    transform->setLocalPosition(with(transform->localPosition(), 1, value));
    return *this;
}

TransformUtils& TransformUtils::localZ(float value) {
    transform->setLocalPosition(with(transform->localPosition(), 2, value));
    return *this;
}

TransformUtils& TransformUtils::addX(float value) {
    return x(component(transform->position(), 0) + value);
}

TransformUtils& TransformUtils::addY(float value) {
    return y(component(transform->position(), 1) + value);
}

TransformUtils& TransformUtils::addZ(float value) {
    return z(component(transform->position(), 2) + value);
}

TransformUtils& TransformUtils::add(engine::Vector3 value) {
    transform->setPosition(transform->position() + value);
    return *this;
}

TransformUtils& TransformUtils::addLocalX(float value) {
    return localX(component(transform->localPosition(), 0) + value);
}

TransformUtils& TransformUtils::addLocalY(float value) {
    return localY(component(transform->localPosition(), 1) + value);
}

TransformUtils& TransformUtils::addLocalZ(float value) {
    return localZ(component(transform->localPosition(), 2) + value);
}

TransformUtils& TransformUtils::localScaleX(float value) {
    transform->setLocalScale(with(transform->localScale(), 0, value));
    return *this;
}

TransformUtils& TransformUtils::localScaleY(float value) {
    transform->setLocalScale(with(transform->localScale(), 1, value));
    return *this;
}

TransformUtils& TransformUtils::localScaleZ(float value) {
    transform->setLocalScale(with(transform->localScale(), 2, value));
    return *this;
}

TransformUtils& TransformUtils::scale(float value) {
    transform->setLocalScale({value, value, value});
    return *this;
}

TransformUtils& TransformUtils::rotY(float value) {
    const engine::Vector3 euler = transform->eulerAngles();
    transform->setRotation(engine::Quaternion::euler(euler.x, value, euler.z));
    return *this;
}
