// Holds while `obj` and every additional object are present and active of their own (their parents are
// not consulted), or with `reverse` while they are all present and inactive.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/guidepoints/ConditionProgressProvider.h"

class ActiveGameObjectConditionProgressProvider : public ConditionProgressProvider {
    PP_TYPE(ActiveGameObjectConditionProgressProvider, ConditionProgressProvider)
  public:
    engine::Handle<engine::GameObject> obj;
    bool reverse = false;
    std::vector<engine::Handle<engine::GameObject>> additionalGameObjects;

    static void describe(engine::TypeBuilder<ActiveGameObjectConditionProgressProvider>& t) {
        t.field("obj", &ActiveGameObjectConditionProgressProvider::obj)
            .field("reverse", &ActiveGameObjectConditionProgressProvider::reverse)
            .field("additionalGameObjects",
                   &ActiveGameObjectConditionProgressProvider::additionalGameObjects);
    }

    bool evaluateProgressCondition() override {
        if (!passes(obj.get())) return false;
        for (const engine::Handle<engine::GameObject>& other : additionalGameObjects)
            if (!passes(other.get())) return false;
        return true;
    }

  private:
    bool passes(const engine::GameObject* object) const { return object && object->activeSelf() != reverse; }
};
