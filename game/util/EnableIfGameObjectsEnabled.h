// Activates toEnable when every condition object has its own active flag set (EnableIfGameObjectsEnabled)
// or when none has (EnableIfGameObjectsDisabled); an empty list passes. The check runs once at each
// enabling (after the end of the frame at the first enabling when waitForEndOfFrame is set) and, with
// checkInUpdate, every frame once that first wait has passed. It never deactivates toEnable.
#pragma once

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

template <bool kWhenActive>
class EnableIfGameObjectsState : public engine::Behaviour {
  public:
    std::vector<engine::Handle<engine::GameObject>> conditionGameObjects;
    engine::Handle<engine::GameObject> toEnable;
    bool waitForEndOfFrame = false;
    bool checkInUpdate = false;

    void check() {
        engine::GameObject* target = toEnable.get();
        if (!target) {
            engine::Log::error("toEnable is not set", this);
            return;
        }
        for (auto& object : conditionGameObjects) {
            const bool active = object && object->activeSelf();
            if (active != kWhenActive) return;
        }
        target->setActive(true);
    }

  protected:
    void onEnable() override { startTask(checkAfterWait()); }
    void update() override {
        if (checkInUpdate && !waitForEndOfFrame) check();
    }

  private:
    engine::Task checkAfterWait() {
        if (waitForEndOfFrame) {
            co_await engine::endOfFrame();
            waitForEndOfFrame = false;
        }
        check();
    }
};

class EnableIfGameObjectsEnabled : public EnableIfGameObjectsState<true> {
    PP_TYPE(EnableIfGameObjectsEnabled, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<EnableIfGameObjectsEnabled>& t) {
        t.field("conditionGameObjects", &EnableIfGameObjectsEnabled::conditionGameObjects)
            .field("toEnable", &EnableIfGameObjectsEnabled::toEnable)
            .field("waitForEndOfFrame", &EnableIfGameObjectsEnabled::waitForEndOfFrame)
            .field("checkInUpdate", &EnableIfGameObjectsEnabled::checkInUpdate);
    }
};

class EnableIfGameObjectsDisabled : public EnableIfGameObjectsState<false> {
    PP_TYPE(EnableIfGameObjectsDisabled, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<EnableIfGameObjectsDisabled>& t) {
        t.field("conditionGameObjects", &EnableIfGameObjectsDisabled::conditionGameObjects)
            .field("toEnable", &EnableIfGameObjectsDisabled::toEnable)
            .field("waitForEndOfFrame", &EnableIfGameObjectsDisabled::waitForEndOfFrame)
            .field("checkInUpdate", &EnableIfGameObjectsDisabled::checkInUpdate);
    }
};
