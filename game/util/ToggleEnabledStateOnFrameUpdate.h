// At each enabling sets an object to initialEnabledState at once and, after a frame wait (see
// FrameUpdateType.h), to the opposite state. Deactivating its own object that way ends the wait, so the
// object stays inactive.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/util/FrameUpdateType.h"

class ToggleEnabledStateOnFrameUpdate : public engine::Behaviour {
    PP_TYPE(ToggleEnabledStateOnFrameUpdate, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> obj;
    FrameUpdateType updateType = FrameUpdateType::NextFrame;  // stored as "type"
    int frameCountToWait = 1;
    bool initialEnabledState = false;
    bool updateOnLateUpdate = false;

    void performAct() { obj->setActive(!initialEnabledState); }

    static void describe(engine::TypeBuilder<ToggleEnabledStateOnFrameUpdate>& t) {
        t.field("obj", &ToggleEnabledStateOnFrameUpdate::obj)
            .field("type", &ToggleEnabledStateOnFrameUpdate::updateType)
            .field("frameCountToWait", &ToggleEnabledStateOnFrameUpdate::frameCountToWait)
            .field("initialEnabledState", &ToggleEnabledStateOnFrameUpdate::initialEnabledState);
    }

  protected:
    void onEnable() override {
        obj->setActive(initialEnabledState);
        // The wait belongs to this object: when the switch just deactivated it, there is none to run.
        if (gameObject().activeInHierarchy()) startTask(doFrameWait(this));
    }
    void lateUpdate() override { actInLatePhase(this); }
};
