// The HUD's star counter panel; the road-sorting family reads it through LevelUI::starPanel.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

class StarPanel : public engine::Behaviour {
    PP_TYPE(StarPanel, engine::Behaviour)
  public:
    // Shortest and longest flight of a coin into the panel, seconds.
    static constexpr float kMinCoinFlight = 0.5f;
    static constexpr float kMaxCoinFlight = 0.75f;

    // Coins fly from the world position into the panel; `count` stars are added once they arrive.
    void animateCoinsFromWorldPosition(engine::Vector3 position, int count);
};
