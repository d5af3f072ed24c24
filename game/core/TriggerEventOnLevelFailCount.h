// At each enabling, invokes its listeners when the game manager has counted at least
// numberOfLevelFailsInARow failures in a row (a count that is never reset during a run).
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/scene/component.h"
#include "game/core/GameManager.h"

class TriggerEventOnLevelFailCount : public engine::Behaviour {
    PP_TYPE(TriggerEventOnLevelFailCount, engine::Behaviour)
  public:
    engine::PersistentEvent<> listeners;
    int numberOfLevelFailsInARow = 0;

    static void describe(engine::TypeBuilder<TriggerEventOnLevelFailCount>& t) {
        t.field("listeners", &TriggerEventOnLevelFailCount::listeners)
            .field("numberOfLevelFailsInARow", &TriggerEventOnLevelFailCount::numberOfLevelFailsInARow);
    }

  protected:
    void onEnable() override {
        const engine::Handle<GameManager> manager = GameManager::Instance();
        if (manager->numberOfLevelFailsInARow >= numberOfLevelFailsInARow) listeners.invoke();
    }
};
