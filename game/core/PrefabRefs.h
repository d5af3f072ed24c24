// The registry of the framework's shared object templates (screens, transitions, HUD, speech bubbles,
// consoles), one in the game scene, reached through PrefabRefs::Instance() once it has woken. Each field
// names a template whose root carries the component the comment gives.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class PrefabRefs : public engine::Behaviour {
    PP_TYPE(PrefabRefs, engine::Behaviour)
  public:
    using Template = engine::AssetRef<engine::GameObject>;

    Template puppetBehavior;         // the active-ragdoll puppet behaviour
    Template gameTransition;         // UITransition
    Template debugConsolePrefab;     // DebugConsole
    Template settingsUi;             // UIManager
    Template levelUi;                // LevelUI
    Template startLevelUi;           // StartLevelUI
    Template textTransitionUi;       // TextTransitionUI
    Template textChoiceSelectionUi;  // TextChoiceSelectionUI
    Template transitionWithMessage;  // UITransitionWithMessage
    Template levelCompleteUi;        // UIComplete
    Template levelFailUi;            // LevelFailedUI
    Template fadeThroughMessageUi;   // FadeThroughMessageUI
    Template bonusLevelIntroUi;      // BonusLevelIntroUI
    Template emojiSpeechBubble;      // EmojiSpeechBubbleSprite
    Template textSpeechBubble;       // TextSpeechBubbleSprite
    Template levelMessageText;       // LevelMessageText
    std::vector<Template> emojis;    // emoji visuals
    Template redAlertEffectUI;       // RedAlertEffectUI
    Template productionConsole;      // FeatureFlagsDebugConsoleUI
    Template internetRequiredUi;     // InternetRequiredUI

    // The single instance: the registry that woke last; none before.
    static PrefabRefs* Instance() { return instance_.get(); }

    static void describe(engine::TypeBuilder<PrefabRefs>& t);

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline engine::Handle<PrefabRefs> instance_;
};
