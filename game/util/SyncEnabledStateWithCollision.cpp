/*
 * Turns contact reports into a delayed switch of two objects. onEnable() wires watchers to the two
 * handlers, which keep the contact state in lastEnabledState and start refresh() when it flips.
 * One flag serves all the listed colliders; it is not a count of contacts.
 */
#include "game/util/SyncEnabledStateWithCollision.h"

#include "game/util/TriggerEventOnCollision.h"

void SyncEnabledStateWithCollision::describe(engine::TypeBuilder<SyncEnabledStateWithCollision>& t) {
    t.field("objectToEnable", &SyncEnabledStateWithCollision::objectToEnable)
        .field("objectToDisable", &SyncEnabledStateWithCollision::objectToDisable)
        .field("optionalTargetCollider", &SyncEnabledStateWithCollision::optionalTargetCollider)
        .field("colliders", &SyncEnabledStateWithCollision::colliders)
        .field("registered", &SyncEnabledStateWithCollision::registered)
        .field("lastEnabledState", &SyncEnabledStateWithCollision::lastEnabledState)
        .operation("handleCollisionEnterOrStay", &SyncEnabledStateWithCollision::handleCollisionEnterOrStay)
        .operation("handleCollisionExit", &SyncEnabledStateWithCollision::handleCollisionExit);
}

void SyncEnabledStateWithCollision::onEnable() {
    // Disabling does not remove the watchers, so without this test each further enabling would add
    // another pair to every collider.
    if (registered) return;
    registered = true;
    for (auto& handle : colliders) {
        engine::Collider* collider = handle.get();
        // An empty entry is skipped for good, as registered is already true and the list is not
        // walked again.
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        auto* enterOrStay = object.addComponent<TriggerEventOnCollision>();
        enterOrStay->triggerOnEnter = true;
        enterOrStay->triggerOnStay = true;
        enterOrStay->optionalTargetCollider = optionalTargetCollider;
        enterOrStay->listeners.addListener([this] { handleCollisionEnterOrStay(); }, this);
        auto* exit = object.addComponent<TriggerEventOnCollision>();
        exit->triggerOnExit = true;
        exit->optionalTargetCollider = optionalTargetCollider;
        exit->listeners.addListener([this] { handleCollisionExit(); }, this);
    }
}

void SyncEnabledStateWithCollision::handleCollisionEnterOrStay() {
    // Stay reports can repeat for as long as the contact lasts; the flag lets only the first one
    // through, so one change starts one refresh.
    if (!enabled() || lastEnabledState) return;
    lastEnabledState = true;
    if (gameObject().activeInHierarchy()) startTask(refresh());
}

void SyncEnabledStateWithCollision::handleCollisionExit() {
    if (!enabled() || !lastEnabledState) return;
    lastEnabledState = false;
    // The flag is recorded even when the object is inactive in the hierarchy; only the task
    // depends on that.
    if (gameObject().activeInHierarchy()) startTask(refresh());
}

engine::Task SyncEnabledStateWithCollision::refresh() {
    co_await engine::nextFrame();
    // The flag is read after the wait, not when the task was started. If an exit and an entry fall
    // in the same frame, both tasks apply the final true, and the objects do not flicker.
    if (engine::GameObject* shown = objectToEnable.get()) shown->setActive(lastEnabledState);
    if (engine::GameObject* hidden = objectToDisable.get()) hidden->setActive(!lastEnabledState);
}

PP_TYPE_IMPL(SyncEnabledStateWithCollision)
