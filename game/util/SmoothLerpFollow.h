// Late in each frame moves `following` one smooth-damp step from rest towards `followed`, with `time` as
// the smoothing time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class SmoothLerpFollow : public engine::Behaviour {
    PP_TYPE(SmoothLerpFollow, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> followed;
    engine::Handle<engine::Transform> following;
    float time = 0;

    static void describe(engine::TypeBuilder<SmoothLerpFollow>& t) {
        t.field("followed", &SmoothLerpFollow::followed)
            .field("following", &SmoothLerpFollow::following)
            .field("time", &SmoothLerpFollow::time);
    }

  protected:
    void lateUpdate() override;
};
