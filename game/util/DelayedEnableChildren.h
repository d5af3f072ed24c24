// Waits `delay` seconds of game time after it starts, then activates every direct child of its object in
// child order.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

class DelayedEnableChildren : public engine::Behaviour {
    PP_TYPE(DelayedEnableChildren, engine::Behaviour)
  public:
    float delay = 0.5f;

    static void describe(engine::TypeBuilder<DelayedEnableChildren>& t) {
        t.field("delay", &DelayedEnableChildren::delay);
    }

  protected:
    void start() override { startTask(doEnableChildren()); }

  private:
    engine::Task doEnableChildren();
};
