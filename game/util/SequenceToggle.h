// From its start plays one tween sequence: for each listed component in order, a pause of its delay, then
// setting its enabled flag to its state; with `loop` the sequence repeats without end. The sequence is
// not kept: it runs on after the component is disabled.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/BoolListField.h"

class SequenceToggle : public engine::Behaviour {
    PP_TYPE(SequenceToggle, engine::Behaviour)
  public:
    std::vector<engine::Handle<engine::Behaviour>> components;
    std::vector<bool> enabledState;
    std::vector<float> delays;
    bool loop = false;

    static void describe(engine::TypeBuilder<SequenceToggle>& t) {
        t.field("components", &SequenceToggle::components)
            .field("enabledState", &SequenceToggle::enabledState)
            .field("delays", &SequenceToggle::delays)
            .field("loop", &SequenceToggle::loop);
    }

  protected:
    void start() override;
};
