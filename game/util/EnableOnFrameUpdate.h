// Enables a component after a frame wait (see FrameUpdateType.h) begun at each enabling.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/FrameUpdateType.h"

class EnableOnFrameUpdate : public engine::Behaviour {
    PP_TYPE(EnableOnFrameUpdate, engine::Behaviour)
  public:
    engine::Handle<engine::Behaviour> component;
    FrameUpdateType updateType = FrameUpdateType::NextFrame;  // stored as "type"
    int frameCountToWait = 1;
    std::string notes;  // for designers; read by nothing
    bool updateOnLateUpdate = false;

    void performAct() { component->setEnabled(true); }

    static void describe(engine::TypeBuilder<EnableOnFrameUpdate>& t) {
        t.field("component", &EnableOnFrameUpdate::component)
            .field("type", &EnableOnFrameUpdate::updateType)
            .field("frameCountToWait", &EnableOnFrameUpdate::frameCountToWait)
            .field("notes", &EnableOnFrameUpdate::notes);
    }

  protected:
    void onEnable() override { startTask(doFrameWait(this)); }
    void lateUpdate() override { actInLatePhase(this); }
};
