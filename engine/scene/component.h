// Components and their hooks.
//
// Hooks (all optional, called by the engine and guarded: an exception is logged with the object's name):
//  awake      once, when the component first exists on an object active in the hierarchy; for an object
//             created inactive (or under an inactive parent) it waits for the first activation.
//  onEnable   each time it becomes enabled while its object is active in the hierarchy, first right after
//             awake.
//  start      once, before its first update, only while enabled; a component created during frame N starts
//             at the beginning of frame N+1.
//  update / lateUpdate / fixedUpdate   every frame / after all updates / every fixed step, while enabled.
//  onDisable  on disable, deactivation, or before destruction.  onDestroy  once, when destroyed.
// Only components that override a per-frame hook are dispatched for it (the base hook unsubscribes itself,
// so an override must not call Component::update / lateUpdate / fixedUpdate).
// addComponent on an active object runs awake and onEnable inside the call, so callers set fields before
// start. Update, lateUpdate and fixedUpdate begin only after start has run. Activation runs awake and
// onEnable component by component, objects in pre-order (parent first); deactivation runs onDisable in the
// same order. Destroying an object first ends the tasks of its tree, then runs onDisable for the whole tree
// (parent first), then onDestroy for the whole tree (parent first), and only then frees it; handles read as
// none from then on. onDestroy runs only for components that woke.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"

namespace engine {

class GameObject;
class Transform;
class Task;
class TaskHandle;

class Component : public Object {
  public:
    using Super = Object;
    using TypeClass = Component;
    static constexpr const char* staticTypeName() { return "Component"; }
    static const TypeInfo& staticType();
    const TypeInfo& type() const override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    // A component is named after its object.
    const std::string& name() const override;
    void setName(std::string name) override;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    // Convenience lookups on the owning object (see GameObject).
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInParent(bool includeInactive = false) const;

    // Behaviours report their enabled flag; other components are always enabled.
    virtual bool isEnabledFlag() const { return true; }
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

  protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update();
    virtual void lateUpdate();
    virtual void fixedUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class GameObject;
    friend class ComponentLifecycle;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable sent and onDisable not yet
    bool destroyed_ = false;
    bool destroying_ = false;       // its destroy hooks are running
    uint8_t dispatchMask_ = 0b111;  // update, lateUpdate, fixedUpdate still believed overridden
    int32_t dispatchSlot_[3] = {-1, -1, -1};
};

// A component with an enabled flag that can run frame-stepped tasks and delayed invokes.
class Behaviour : public Component {
  public:
    using Super = Component;
    using TypeClass = Behaviour;
    static constexpr const char* staticTypeName() { return "Behaviour"; }
    static const TypeInfo& staticType();
    const TypeInfo& type() const override;
    static void describe(TypeBuilder<Behaviour>& t);

    bool enabled() const { return enabled_; }
    // Runs onEnable / onDisable at once when the object is active in the hierarchy.
    void setEnabled(bool enabled);
    bool isEnabledFlag() const override { return enabled_; }

    // Starts a task owned by this behaviour; its first step runs inside the call up to the first wait.
    // Refused with a logged error (returns an empty handle) when the object is inactive.
    TaskHandle startTask(Task task);
    void stopTask(const TaskHandle& task);
    void stopAllTasks();

    // Delayed invoke of a registered operation (by name) or of a callable, after scaled seconds.
    void invoke(const std::string& operation, float delay);
    void invoke(std::function<void()> action, float delay);
    void invokeRepeating(const std::string& operation, float delay, float interval);
    void cancelInvoke();
    void cancelInvoke(const std::string& operation);
    bool isInvoking() const;
    bool isInvoking(const std::string& operation) const;

  private:
    bool enabled_ = true;
};

}  // namespace engine

#include "engine/scene/game_object.h"
