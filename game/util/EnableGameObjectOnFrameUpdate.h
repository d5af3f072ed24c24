// Activates its objects in list order after a frame wait (see FrameUpdateType.h) begun at each enabling.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/util/FrameUpdateType.h"

// Each enabling starts its own doFrameWait task, which calls back into performAct when the wait is
// over. With LatePhase the task only raises updateOnLateUpdate, and lateUpdate then does the
// activation through actInLatePhase.
class EnableGameObjectOnFrameUpdate : public engine::Behaviour {
    PP_TYPE(EnableGameObjectOnFrameUpdate, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::GameObject>> objects;
    FrameUpdateType updateType = FrameUpdateType::NextFrame;  // stored as "type"
    // With 3 and NextFrame, performAct runs after three next-frame waits. LatePhase leaves the
    // wait loop on its first pass, so there 1 and 3 behave alike.
    int frameCountToWait = 1;
    std::string notes;  // for designers; read by nothing
    // Working state rather than a setting, so describe leaves it out.
    bool updateOnLateUpdate = false;

    void performEnable() {
        for (auto& object : objects)
            object->setActive(true);
    }
    void performAct() { performEnable(); }

    static void describe(engine::TypeBuilder<EnableGameObjectOnFrameUpdate>& t) {
        t.field("objects", &EnableGameObjectOnFrameUpdate::objects)
            .field("type", &EnableGameObjectOnFrameUpdate::updateType)
            .field("frameCountToWait", &EnableGameObjectOnFrameUpdate::frameCountToWait)
            .field("notes", &EnableGameObjectOnFrameUpdate::notes);
    }

  protected:
    void onEnable() override { startTask(doFrameWait(this)); }
    void lateUpdate() override { actInLatePhase(this); }
};
