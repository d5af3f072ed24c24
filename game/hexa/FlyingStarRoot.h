// Three stars that fly from a clearing run of the board to the goal counter (RewardFlight.h), 1 s each.
// They are made once, when the root first runs, and reused by every flight.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Hexa {

class FlyingStarRoot : public engine::Behaviour {
    PP_TYPE(FlyingStarRoot, engine::Behaviour)
  public:
    static constexpr float kStarFlightSeconds = 1;

    engine::Handle<engine::GameObject> starTemplate;
    engine::Handle<engine::RectTransform> targetRoot;
    engine::Handle<engine::Canvas> uiCanvas;
    engine::Handle<engine::RectTransform> starObj1;
    engine::Handle<engine::RectTransform> starObj2;
    engine::Handle<engine::RectTransform> starObj3;
    std::vector<engine::Vector3> arcPoint;
    engine::Vector3 midlePoint;

    static void describe(engine::TypeBuilder<FlyingStarRoot>& t);

    void spawnStar(engine::Vector3 spawnPos);

  protected:
    void start() override;
};

}  // namespace Hexa
