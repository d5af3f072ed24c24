// The balance family's game manager: a GameManager with two level sequences, count puzzles and sort
// puzzles, each with its own stored index, and a home screen in front of play. levelStructure names the
// active sequence; the home screen's family buttons switch it before the level selection opens.
//
// Starting the scene initialises the count sequence; a Level among the scene's active roots plays at once
// (the base start), otherwise the home screen shows.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/handle.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStructureManager.h"

namespace BalanceScale {

class BalanceGameManager : public GameManager {
    PP_TYPE_NAMED(BalanceGameManager, GameManager, "BalanceScale.BalanceGameManager")
  public:
    static BalanceGameManager* Instance() { return balanceInstance_.get(); }

    engine::Handle<LevelStructureManager> countLevelStructure;
    engine::Handle<LevelStructureManager> sortLevelStructure;

    static void describe(engine::TypeBuilder<BalanceGameManager>& t);

    void startScene() override;
    void showHome();
    void doShowHome();
    void configureCountLevels() { levelStructure = countLevelStructure; }
    void configureSortLevels() { levelStructure = sortLevelStructure; }
    void showLevelSelectionUi();

  protected:
    void awake() override;

  private:
    // Makes a fresh instance of a registry template the current screen; nothing without one.
    void showScreen(engine::AssetRef<engine::GameObject> screenTemplate);

    static inline engine::Handle<BalanceGameManager> balanceInstance_;
};

}  // namespace BalanceScale
