// Behaviour's task and invoke members (declared with the scene), served by the current engine's scheduler.
#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/task/task.h"

namespace engine {

TaskScheduler& Engine::tasks() {
    return subsystem<TaskScheduler>();
}

TaskHandle Behaviour::startTask(Task task) {
    return Engine::current().tasks().start(*this, std::move(task));
}

void Behaviour::stopTask(const TaskHandle& task) {
    // The handle knows its scheduler, so this also works while no engine is current.
    TaskHandle h = task;
    h.stop();
}

void Behaviour::stopAllTasks() {
    if (Engine* e = Engine::tryCurrent())
        if (TaskScheduler* s = e->findSubsystem<TaskScheduler>()) s->stopAll(*this);
}

void Behaviour::invoke(const std::string& operation, float delay) {
    Engine::current().tasks().invoke(*this, operation, delay);
}

void Behaviour::invoke(std::function<void()> action, float delay) {
    Engine::current().tasks().invoke(*this, std::move(action), delay);
}

void Behaviour::invokeRepeating(const std::string& operation, float delay, float interval) {
    // Never "once": a repeating invoke with a zero or negative interval runs every frame.
    Engine::current().tasks().invoke(*this, operation, delay, std::max(0.f, interval));
}

void Behaviour::cancelInvoke() {
    if (Engine* e = Engine::tryCurrent())
        if (TaskScheduler* s = e->findSubsystem<TaskScheduler>()) s->cancelInvokes(*this);
}

void Behaviour::cancelInvoke(const std::string& operation) {
    if (Engine* e = Engine::tryCurrent())
        if (TaskScheduler* s = e->findSubsystem<TaskScheduler>()) s->cancelInvokes(*this, operation);
}

bool Behaviour::isInvoking() const {
    Engine* e = Engine::tryCurrent();
    TaskScheduler* s = e ? e->findSubsystem<TaskScheduler>() : nullptr;
    return s && s->isInvoking(*this);
}

bool Behaviour::isInvoking(const std::string& operation) const {
    Engine* e = Engine::tryCurrent();
    TaskScheduler* s = e ? e->findSubsystem<TaskScheduler>() : nullptr;
    return s && s->isInvoking(*this, operation);
}

}  // namespace engine
