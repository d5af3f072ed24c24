/*
 * Enters the game's layer numbers and their names in the engine's layer table, so both ways of
 * lookup agree.
 */
#include "game/core/GameLayers.h"

#include "engine/scene/game_object.h"

namespace game {

// Has to run before a layer is looked up by name; a constant added to GameLayers stays unnamed
// until it gets a line here.
void nameGameLayers() {
    engine::Layers::setName(GameLayers::kBottomCell, "BottomCell");
    engine::Layers::setName(GameLayers::kHexaColumn, "HexaColumn");
    engine::Layers::setName(GameLayers::kBoard, "Board");
    engine::Layers::setName(GameLayers::kInvisibleToCar, "InvisibleToCar");
    engine::Layers::setName(GameLayers::kObstacle, "Obstacle");
    engine::Layers::setName(GameLayers::kInvisibleToEverything, "InvisibleToEverything");
    engine::Layers::setName(GameLayers::kEnemyCharacter, "EnemyCharacter");
}

}  // namespace game
