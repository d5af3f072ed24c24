// A car's blob shadow that lies on the road only while the car stands level. A car rising nose-up out of
// its tunnel or diving nose-down into one would otherwise carry its shadow standing up with it, off the
// road and out past the board's edge.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace RoadSort {

class LevelGroundShadow : public engine::Behaviour {
    PP_TYPE_NAMED(LevelGroundShadow, engine::Behaviour, "RoadSort.LevelGroundShadow")
  public:
    static void describe(engine::TypeBuilder<LevelGroundShadow>& t);

    // The most the shadow may lean from lying flat, in degrees, and still show.
    float maxTilt = 20.0f;

    // Whether a shadow whose up points along `up` (unit length) lies flat enough to show.
    bool liesFlat(const engine::Vector3& up) const;

    void lateUpdate() override;

  protected:
    // Hidden until the first late update has seen how the car stands: a car made this frame may already
    // be turned nose-up out of its tunnel before its components start.
    void awake() override;
};

}  // namespace RoadSort
