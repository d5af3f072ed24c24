// While enabled, flips a component's enabled flag (ToggleComponentAtRandomRate) or an object's own active
// flag (ToggleGameObjectAtRandomRate) after each of a run of random delays between randomMinRangeDelay
// and randomMaxRangeDelay seconds; disabling stops the run, and the next enabling starts a fresh one.
#pragma once

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/util/RandomUtils.h"

template <class Target>
class ToggleAtRandomRate : public engine::Behaviour {
  public:
    engine::Handle<Target> component;
    float randomMinRangeDelay = 0;
    float randomMaxRangeDelay = 0;

  protected:
    template <class Self>
    static void describeFields(engine::TypeBuilder<Self>& t) {
        t.field("component", &Self::component)
            .field("randomMinRangeDelay", &Self::randomMinRangeDelay)
            .field("randomMaxRangeDelay", &Self::randomMaxRangeDelay);
    }
    void onEnable() override { startTask(run()); }
    void onDisable() override { stopAllTasks(); }

  private:
    engine::Task run() {
        for (;;) {
            co_await engine::waitSeconds(RandomUtils::getRange(randomMinRangeDelay, randomMaxRangeDelay));
            Target* target = component.get();
            if (!target) {
                engine::Log::error("component is not set", this);
                continue;
            }
            if constexpr (std::is_same_v<Target, engine::GameObject>)
                target->setActive(!target->activeSelf());
            else
                target->setEnabled(!target->enabled());
        }
    }
};

class ToggleComponentAtRandomRate : public ToggleAtRandomRate<engine::Behaviour> {
    PP_TYPE(ToggleComponentAtRandomRate, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<ToggleComponentAtRandomRate>& t) { describeFields(t); }
};

class ToggleGameObjectAtRandomRate : public ToggleAtRandomRate<engine::GameObject> {
    PP_TYPE(ToggleGameObjectAtRandomRate, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<ToggleGameObjectAtRandomRate>& t) { describeFields(t); }
};
