// The game's physics and render layers. Every layer the game uses beyond the engine's built-in ones is
// named here, once, when the core types are registered at boot; content and code then find layers by name
// (engine::Layers::nameToLayer) or by these numbers, never by a number of their own.
#pragma once

namespace game {

struct GameLayers {
    static constexpr int kBottomCell = 8;       // "BottomCell": the hexagon board's cells, hit by drop rays
    static constexpr int kHexaColumn = 9;       // "HexaColumn": the hexagon holder's pieces, hit by pick rays
    static constexpr int kBoard = 10;           // "Board": road-sorting board surfaces, hit by touch rays
    static constexpr int kInvisibleToCar = 11;  // "InvisibleToCar": road parts the cars' rays ignore
    static constexpr int kObstacle = 12;        // "Obstacle": walls the IK guide points' rays keep out of
    // "InvisibleToEverything": bodies that touch nothing (bones pinned to each other)
    static constexpr int kInvisibleToEverything = 13;
    static constexpr int kEnemyCharacter = 14;  // "EnemyCharacter": the ragdolls of characters that are foes

    static constexpr unsigned mask(int layer) { return 1u << unsigned(layer); }
};

// Names the layers above in engine::Layers. Safe to call more than once.
void nameGameLayers();

}  // namespace game
