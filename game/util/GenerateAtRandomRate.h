// Calls generate() on every Generatable behaviour of `target` (enabled or not, in component order) when it
// starts, then again after random pauses drawn from rateDelayRange (scaled seconds, the engine's global
// random state). `count` N >= 1 generates N times; 0 generates once; -1 generates for ever.
#pragma once

#include "engine/random/float_range.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class GenerateAtRandomRate : public engine::Behaviour {
    PP_TYPE(GenerateAtRandomRate, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> target;
    engine::FloatRange rateDelayRange;
    // Generations still to come; -1 is no limit.
    int count = -1;

    static void describe(engine::TypeBuilder<GenerateAtRandomRate>& t) {
        t.field("target", &GenerateAtRandomRate::target)
            .field("rateDelayRange", &GenerateAtRandomRate::rateDelayRange)
            .field("count", &GenerateAtRandomRate::count);
    }

  protected:
    void start() override { startTask(doGenerate()); }

  private:
    engine::Task doGenerate();
    void generateTarget();
};
