// From its start on, activates the direct children of its object one at a time in child order, waiting
// delayBetweenEachEnable seconds of game time after each one (the first within the start itself).
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class EnableChildrenObjectsOverTime : public engine::Behaviour {
    PP_TYPE(EnableChildrenObjectsOverTime, engine::Behaviour)
  public:
    float delayBetweenEachEnable = 0.1f;

    static void describe(engine::TypeBuilder<EnableChildrenObjectsOverTime>& t) {
        t.field("delayBetweenEachEnable", &EnableChildrenObjectsOverTime::delayBetweenEachEnable);
    }

  protected:
    void start() override { startTask(doEnableChildren()); }

  private:
    engine::Task doEnableChildren();
};
