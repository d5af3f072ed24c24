/*
 * Forwards a component's identity calls to the object that owns it and turns changes of the
 * enabled flag into lifecycle calls. The base per-frame hooks and setEnabled both hand over to
 * ComponentLifecycle, which works on the state declared in Component.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_internal.h"

namespace engine {

const TypeInfo& Component::staticType() {
    return TypeRegistry::build<Component>();
}
const TypeInfo& Component::type() const {
    return staticType();
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

// Works with or without an owner, falling back to the component's own name_. The transform and tag
// calls use gameObject_ directly, so they need an attached component.
const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : name_;
}

void Component::setName(std::string name) {
    if (gameObject_)
        gameObject_->setName(std::move(name));
    else
        name_ = std::move(name);
}

const std::string& Component::tag() const {
    return gameObject_->tag;
}

bool Component::compareTag(std::string_view tag) const {
    return gameObject_->compareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return gameObject_ && !destroyed_ && isEnabledFlag() && gameObject_->activeInHierarchy();
}

// The base per-frame hooks run once at most: the component was subscribed on the guess that it
// overrides them, and is dropped from that dispatch list for good.
void Component::update() {
    ComponentLifecycle::dropPhase(*this, kDispatchUpdate);
}
void Component::lateUpdate() {
    ComponentLifecycle::dropPhase(*this, kDispatchLateUpdate);
}
void Component::fixedUpdate() {
    ComponentLifecycle::dropPhase(*this, kDispatchFixedUpdate);
}

const TypeInfo& Behaviour::staticType() {
    return TypeRegistry::build<Behaviour>();
}
const TypeInfo& Behaviour::type() const {
    return staticType();
}

void Behaviour::describe(TypeBuilder<Behaviour>& t) {
    t.field("enabled", &Behaviour::enabled_);
}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject::noteSceneChange();
    GameObject* go = ComponentLifecycle::objectOf(*this);
    // The new flag is already stored here, so a change made before awake or on an inactive object
    // runs no hook now but still counts in isActiveAndEnabled.
    if (!go || ComponentLifecycle::isDestroyed(*this) || !hasAwoken() || !go->activeInHierarchy()) return;
    if (enabled)
        ComponentLifecycle::enable(*this);
    else
        ComponentLifecycle::disable(*this);
}

}  // namespace engine
