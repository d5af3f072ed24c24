// Holds its counted flag once for every relevant contact in progress: a solid contact for CollisionSwitch,
// a collider inside its trigger volumes for CollisionTriggerSwitch. Each relevant entry takes one hold,
// each relevant exit gives back the most recent one (only the count matters); an exit with nothing held
// changes nothing. A collider that is disabled or destroyed while touching sends its exit at once, so a
// hold never outlives its contact.
//
// Relevance: with no commonParent, Require makes every collider relevant and Ignore none; with one,
// Require takes the colliders on or below commonParent and Ignore the others.
//
// A component that adds switches at run time may point `flag` at one flag shared by many switches, and
// sets commonParent before the first contact.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/util/CountedFlag.h"
#include "game/util/ReleaseFlag.h"

enum class CommonParentCondition { Ignore = 0, Require = 1 };
PP_ENUM(CommonParentCondition, {CommonParentCondition::Ignore, "Ignore"},
        {CommonParentCondition::Require, "Require"})

class CollisionSwitch : public engine::Behaviour, public engine::CollisionListener {
    PP_TYPE(CollisionSwitch, engine::Behaviour)
  public:
    std::shared_ptr<CountedFlag> flag = std::make_shared<CountedFlag>();
    std::vector<std::shared_ptr<ReleaseFlag>> releases;
    engine::Handle<engine::Transform> commonParent;
    CommonParentCondition condition = CommonParentCondition::Require;
    engine::Handle<engine::Collider> collider;

    bool isRelevant(const engine::Collider* other) const;
    // One relevant entry: remembers the collider and takes a hold.
    void handleEnter(engine::Collider* other);
    // One relevant exit: gives back the most recent hold, if any.
    void handleExit(engine::Collider* other);

    static void describe(engine::TypeBuilder<CollisionSwitch>& t);

    void onCollisionEnter(const engine::Collision& collision) override {
        handleEnter(collision.collider.get());
    }
    void onCollisionExit(const engine::Collision& collision) override {
        handleExit(collision.collider.get());
    }
};

class CollisionTriggerSwitch : public CollisionSwitch {
    PP_TYPE(CollisionTriggerSwitch, CollisionSwitch)
  public:
    static void describe(engine::TypeBuilder<CollisionTriggerSwitch>&) {}

    void onCollisionEnter(const engine::Collision&) override {}
    void onCollisionExit(const engine::Collision&) override {}
    void onTriggerEnter(engine::Collider& other) override { handleEnter(&other); }
    void onTriggerExit(engine::Collider& other) override { handleExit(&other); }
};
