/*
 * Turns enter and exit events into holds on a counted flag, filtered by where the other collider
 * sits in the hierarchy. Both handlers apply the same relevance test, and the holds in progress
 * form a stack.
 */
#include "game/util/CollisionSwitch.h"

#include "game/util/TransformUtils.h"

void CollisionSwitch::describe(engine::TypeBuilder<CollisionSwitch>& t) {
    t.field("commonParent", &CollisionSwitch::commonParent)
        .field("condition", &CollisionSwitch::condition)
        .field("collider", &CollisionSwitch::collider);
}

bool CollisionSwitch::isRelevant(const engine::Collider* other) const {
    if (!other) return false;
    const engine::Transform* parent = commonParent.get();
    if (!parent) return condition == CommonParentCondition::Require;
    const engine::Transform* own = &other->transform();
    const bool inside = own == parent || TransformUtils::isParent(own, parent);
    switch (condition) {
        case CommonParentCondition::Require:
            return inside;
        case CommonParentCondition::Ignore:
            return !inside;
    }
    return false;
}

void CollisionSwitch::handleEnter(engine::Collider* other) {
    if (!isRelevant(other)) return;
    collider = other;
    releases.push_back(flag->enable());
}

void CollisionSwitch::handleExit(engine::Collider* other) {
    // Relevance is worked out again here, so commonParent and condition must stay as they were at
    // entry for the exit to pair with it.
    if (!isRelevant(other) || releases.empty()) return;
    std::shared_ptr<ReleaseFlag> last = std::move(releases.back());
    // The entry is removed before release() runs, so the list already shows the new count by then.
    releases.pop_back();
    last->release();
}

PP_TYPE_IMPL(CollisionSwitch)
PP_TYPE_IMPL(CollisionTriggerSwitch)
