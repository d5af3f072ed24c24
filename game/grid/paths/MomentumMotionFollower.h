// Remembers where the object it follows stood when it started; it moves nothing yet.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

namespace RoadSort::Utils {

class MomentumMotionFollower : public engine::Behaviour {
    PP_TYPE_NAMED(MomentumMotionFollower, engine::Behaviour, "RoadSort.Utils.MomentumMotionFollower")
  public:
    static void describe(engine::TypeBuilder<MomentumMotionFollower>& t);

    engine::Handle<engine::Transform> followed;
    engine::Vector3 lastFollowedPosition;
    engine::Vector3 currentVelocity;
    float maxVelocity = 0.0f;

  protected:
    void start() override;
};

}  // namespace RoadSort::Utils
