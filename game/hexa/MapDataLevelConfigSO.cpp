/*
 * Binds the level asset's fields to the keys they load under; the nested records bind their own
 * keys in the header.
 */
#include "game/hexa/MapDataLevelConfigSO.h"

namespace Hexa {

void MapDataLevelConfigSO::describe(engine::TypeBuilder<MapDataLevelConfigSO>& t) {
    // The key strings are part of the asset format: changing one without the assets leaves that
    // member at its default.
    t.field("LevelMode", &MapDataLevelConfigSO::levelMode)
        .field("Time", &MapDataLevelConfigSO::time)
        .field("Moves", &MapDataLevelConfigSO::moves)
        .field("PreCreatedHex", &MapDataLevelConfigSO::preCreatedHex)
        .field("FlipTime", &MapDataLevelConfigSO::flipTime)
        .field("TutorialSteps", &MapDataLevelConfigSO::tutorialSteps)
        .field("Goals", &MapDataLevelConfigSO::goals)
        .field("CellsForTutorial", &MapDataLevelConfigSO::cellsForTutorial)
        .field("Difficulty", &MapDataLevelConfigSO::difficulty)
        .field("Thresholds", &MapDataLevelConfigSO::thresholds)
        .field("LevelData", &MapDataLevelConfigSO::levelData);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::MapDataLevelConfigSO)
