// The level that hosts the hexagon family: starting it starts the family's game manager found among the
// level's active descendants (up to 5 levels down), then lets the board take touches.
#pragma once

#include "engine/scene/handle.h"
#include "game/core/Level.h"
#include "game/grid/Castle.h"

class HexaGameHost;

class HexaLevel : public Level {
    PP_TYPE(HexaLevel, Level)
  public:
    static constexpr int kHostSearchDepth = 5;

    engine::Handle<Castle> castle;

    static void describe(engine::TypeBuilder<HexaLevel>& t);

    void startLevel() override;
    // The family's game manager under this level, nullptr when none.
    HexaGameHost* findGameHost() const;
};
