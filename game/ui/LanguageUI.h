// The language-choice screen: one LanguageButton per language model, created under the container when the
// screen starts. Leaving it also closes the settings dialog it was opened from.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "game/ui/UIManager.h"

class LanguageButton;
class LanguageModel;

class LanguageUI : public UIManager {
    PP_TYPE(LanguageUI, UIManager)
  public:
    using Template = engine::AssetRef<engine::GameObject>;

    std::vector<engine::Handle<LanguageModel>> languageModels;
    Template languageButtonPrefab;  // carries a LanguageButton
    engine::Handle<engine::Transform> buttonContainer;
    std::vector<engine::Handle<LanguageButton>> buttons;

    static void describe(engine::TypeBuilder<LanguageUI>& t);

    void refresh();
    using UIManager::hideAndDestroy;
    // Hides this screen with the default fade and the settings dialog found in the scene with its own.
    void hideAndDestroy() override;

  protected:
    void start() override;
};
