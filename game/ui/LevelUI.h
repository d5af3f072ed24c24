// The level's heads-up display, created by Level::createLevelUi as a child of the level, so it lives and
// dies with its level (it is not the game manager's current screen, so the complete and failed screens
// leave it in place). It holds the restart and settings buttons, the star counter, the road-sorting
// boosters panel (shown while the boosters flag is on), the debug navigation objects (shown while the
// debugNav flag is on), the confetti, the continue button cut scenes use, the guide points' sprites and the
// speech bubbles that follow characters. The families derive their own HUDs from it.
#pragma once

#include <string>
#include <vector>

#include "engine/localization/localized_string.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"
#include "game/ui/EmojiType.h"
#include "game/ui/IKGameplayUI.h"

namespace engine {
class Button;
class GameObject;
class Transform;
class UIParticleImage;
}  // namespace engine
class ContinueButton;
class ContinueButtonBehavior;
class EmojiSpeechBubbleSprite;
class OverheadSpeechSprite;
class ProgressProvider;
class StarPanel;
class TextSpeechBubbleSprite;

class LevelUI : public IKGameplayUI, public LevelHud {
    PP_TYPE(LevelUI, IKGameplayUI)
  public:
    static constexpr float kBubbleHideSeconds = 0.25f;

    // Template of the sprite shown over each guide point (an object in the HUD).
    engine::Handle<GuidePointSprite> guidePointImagePrefab;
    // Inactive until a cut scene needs it.
    engine::Handle<ContinueButton> continueButton;
    std::vector<engine::Handle<engine::GameObject>> debugNavObjects;
    engine::Handle<engine::Button> restartButton;
    engine::Handle<engine::Button> settingsButton;
    engine::Handle<engine::UIParticleImage> confettiImage;
    engine::Handle<StarPanel> starPanel;
    // A family's boosters panel (the road-sorting HUD puts its BoostersPanel here); this HUD only shows or
    // hides its object.
    engine::Handle<engine::Behaviour> boostersPanel;

    static void describe(engine::TypeBuilder<LevelUI>& t);

    GuidePointSprite* getGuidePointSprite() override { return guidePointImagePrefab.get(); }
    // A clone of guidePointImagePrefab on the HUD's canvas, following the guide point's control point.
    GuidePointSprite* createGuidePointSprite(GuidePoint* guidePoint) override;

    // World speech bubbles under the HUD's safe area, following `followedTransform` at a 2D offset.
    EmojiSpeechBubbleSprite* addEmojiSpeechBubble(engine::Transform* followedTransform, EmojiType emojiType,
                                                  engine::Vector2 followedPositionOffset, float scale);
    TextSpeechBubbleSprite* addTextSpeechBubble(engine::Transform* followedTransform,
                                                const engine::LocalizedString& i18,
                                                const std::string& fallback,
                                                engine::Vector2 followedPositionOffset,
                                                bool allowAutomaticLineBreak, float scale);
    // Hides every bubble of the HUD that follows that transform.
    void removeSpeechBubble(engine::Transform* followedTranform, bool fastHidingAnimation);
    // Shrinks the bubble to nothing over 0.25 s, then destroys it (the flag changes nothing).
    void hideSpeechBubble(OverheadSpeechSprite* bubble, bool fastHidingAnimation);

    // Shows the continue button for `behavior`; none (and nothing shown) once the scene's level is
    // finished.
    ContinueButton* showContinueButton(ContinueButtonBehavior* behavior);
    void hideContinueButton() override;
    // Advances the current level's cut scene; nothing without one.
    void handleCompleteButtonClick();

    // Whether a touch there is on a HUD element marked StopInputManagerTouch (asked by the level's touch
    // hub before it treats the touch as gameplay); false when nothing is hit.
    bool isButtonAtScreenPosition(engine::Vector2 touchPosition) override;

    void showConfetti();
    // Called by the level on completion; the balance-scale HUD gives it a body.
    virtual void handleLevelCompleted() {}
    void configureTransitionLevel() { hideUiWhileLoading(); }
    // Hides the restart and settings buttons and the debug navigation.
    void hideUiWhileLoading();

    // Button handlers bound in the template.
    void handleRestartClick() { handleRestartGameDuringGameplayClick(); }
    // Opens the settings dialog (PrefabRefs' settingsUi).
    void handleSettingsClick();
    void loadNextLevel();
    void loadPrevLevel();
    void handlePrevSkinClick() {}
    void handleNextSkinClick() {}

    // Progress bars and titles belong to the families' HUDs.
    void setProgressProvider(ProgressProvider*, bool) override {}
    void clearProgressProvider() {}
    void showLevelTitle(const std::string&, bool) {}
    void clearLevelTitle() {}
    void refreshProgressBarBasedOnLevelTitle() {}

  protected:
    void start() override;
};
