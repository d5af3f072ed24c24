// The level-selection screen: a scrolling grid of level buttons (laid out by its template). The game is
// paused while the screen is enabled; its exit button moves on to the next level and leaves, once.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/ui/UIManager.h"

namespace engine {
class GridLayoutGroup;
class ScrollRect;
}  // namespace engine
class LevelSelectionButton;
class ReleaseFlag;

class LevelSelectionUI : public UIManager {
    PP_TYPE(LevelSelectionUI, UIManager)
  public:
    engine::AssetRef<engine::GameObject> buttonPrefab;  // root carries a LevelSelectionButton
    std::vector<engine::Handle<LevelSelectionButton>> buttons;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GridLayoutGroup> buttonContainer;
    // The hold on GameManager::paused while enabled.
    std::shared_ptr<ReleaseFlag> paused;

    static void describe(engine::TypeBuilder<LevelSelectionUI>& t);

    void handleExitClick();

  protected:
    void onEnable() override;
    void onDisable() override;
};
