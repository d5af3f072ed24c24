// Counts the running tasks after a frame's updates and before its end, while that frame's end-of-frame
// tasks are still waiting.
#pragma once

#include <cstddef>

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace gametest {

class TaskProbe : public engine::Behaviour {
    PP_TYPE_INLINE(TaskProbe, engine::Behaviour)
  public:
    engine::TaskScheduler* scheduler = nullptr;
    size_t seen = 0;

  protected:
    void lateUpdate() override { seen = scheduler->runningCount(); }
};

}  // namespace gametest
