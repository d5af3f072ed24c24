/*
 * Setting up, listening for touches and holding the weight are separate paths here. start finds
 * the plane, subscribes to it and queues doCreateCache; lateUpdate then writes the weight on every
 * frame the component runs. Both tasks wait for the end of a frame and meet in restrictedCache,
 * which the first fills and the second reads. The touch connections are dropped on disable and
 * made again on enable.
 */
#include "game/guidepoints/ik/IKRestrictBoneMovement.h"

#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

void IKRestrictBoneMovement::describe(engine::TypeBuilder<IKRestrictBoneMovement>& t) {
    t.field("touchPlane", &IKRestrictBoneMovement::touchPlane)
        .field("ik", &IKRestrictBoneMovement::ik)
        .field("restrictedCache", &IKRestrictBoneMovement::restrictedCache)
        .field("restrictedTypes", &IKRestrictBoneMovement::restrictedTypes)
        .field("bodyPositionWeight", &IKRestrictBoneMovement::bodyPositionWeight)
        .operation("doSaveBoneOrientations", [](IKRestrictBoneMovement& self, const engine::OperationArg&) {
            self.startTask(self.doSaveBoneOrientations());
        });
}

// The touch handlers are empty but virtual, so a derived class can react to the plane without
// subscribing itself.
void IKRestrictBoneMovement::handleTouchToggled(engine::Vector3, bool) {}

void IKRestrictBoneMovement::handleTouchMoved(engine::Vector3, engine::Vector3) {}

void IKRestrictBoneMovement::start() {
    // This replaces any plane set through the touchPlane field.
    touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
    subscribe();
    startTask(doCreateCache());
}

void IKRestrictBoneMovement::onEnable() {
    // The first enabling comes before start, which finds the plane; later ones listen again.
    subscribe();
}

void IKRestrictBoneMovement::subscribe() {
    if (TouchPlane* plane = touchPlane.get())
        plane->connectHandlers(this, toggleConnection_, movementConnection_);
}

void IKRestrictBoneMovement::onDisable() {
    TouchPlane::removeListener(toggleConnection_);
    TouchPlane::removeListener(movementConnection_);
}

engine::Task IKRestrictBoneMovement::doCreateCache() {
    co_await engine::endOfFrame();
    engine::GameObject* holder = engine::GameObject::create(kCacheName, &transform());
    IKBoneOrientationCache* cache = holder->addComponent<IKBoneOrientationCache>();
    // The rig goes in before createType, because each marker takes its bone's pose as it is made.
    cache->ik = ik;
    restrictedCache = cache;
    for (const engine::FullBodyBipedEffector type : restrictedTypes)
        cache->createType(type);
}

engine::Task IKRestrictBoneMovement::doSaveBoneOrientations() {
    co_await engine::endOfFrame();
    // The handle is empty until doCreateCache has run, and a save asked for before that does
    // nothing.
    if (IKBoneOrientationCache* cache = restrictedCache.get()) cache->saveBoneOrientations();
}

void IKRestrictBoneMovement::lateUpdate() {
    // To change the weight at run time, set bodyPositionWeight; a value written straight to the
    // effector lasts only until the next lateUpdate.
    if (engine::FullBodyIK* rig = ik.get())
        rig->solver.getEffector(engine::FullBodyBipedEffector::Body).positionWeight = bodyPositionWeight;
}

PP_TYPE_IMPL(IKRestrictBoneMovement)
