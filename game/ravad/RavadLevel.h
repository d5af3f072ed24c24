// The level of the physics and chain puzzles: a guide-point level whose guide points are made while it
// plays (by the physics-move and chain behaviours), so each refresh of its guide-point list also asks the
// level HUD to rebuild its on-screen handles.
#pragma once

#include "game/guidepoints/IKLevel.h"

class RavadLevel : public IKLevel {
    PP_TYPE(RavadLevel, IKLevel)
  public:
    // The plain level start, nothing of the character levels.
    void startLevel() override { Level::startLevel(); }
    // The base refresh, then the HUD (found among the scene's roots and their direct children, active
    // only) rebuilds its handles for this level.
    void updateGuidePoints() override;
};
