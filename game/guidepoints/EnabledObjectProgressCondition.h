// Holds while a scene object is active of its own (its parents are not consulted).
#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/ProgressCondition.h"

class EnabledObjectProgressCondition : public ProgressCondition {
    PP_TYPE(EnabledObjectProgressCondition, ProgressCondition)
  public:
    engine::Handle<engine::GameObject> obj;

    static void describe(engine::TypeBuilder<EnabledObjectProgressCondition>& t) {
        t.field("obj", &EnabledObjectProgressCondition::obj);
    }

    bool checkProgressCondition() override {
        engine::GameObject* object = obj.get();
        return object && object->activeSelf();
    }
    bool autocompleteAll() override { return false; }
};
