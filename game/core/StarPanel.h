// The HUD's star counter panel; the road-sorting family reads it through LevelUI::starPanel.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class UIParticleImage;
}

class StarPanel : public engine::Behaviour {
    PP_TYPE(StarPanel, engine::Behaviour)
  public:
    // Shortest and longest flight of a coin into the panel, seconds.
    static constexpr float kMinCoinFlight = 0.5f;
    static constexpr float kMaxCoinFlight = 0.75f;
    // Coins in the burst per star the caller names.
    static constexpr int kCoinsPerStar = 3;
    // Side of one coin on the canvas, and how far apart the burst throws them before they fly in.
    static constexpr float kCoinSize = 26.0f;
    static constexpr float kBurstSpread = 40.0f;

    // The coin burst; optional.
    engine::Handle<engine::UIParticleImage> coinParticleImage;

    static void describe(engine::TypeBuilder<StarPanel>& t);

    // A burst of coins at the world position's place on the canvas (denser for a larger `starCount`), and
    // one star added once they have flown in.
    void animateCoinsFromWorldPosition(engine::Vector3 position, int starCount);

  private:
    // One coin of the burst per particle, flying from the emitter into the panel over the particle's life.
    void flyCoins(engine::UIParticleImage& emitter);
};
