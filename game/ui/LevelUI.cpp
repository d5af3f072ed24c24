/*
 * Runs the controls of a level's HUD. start() applies two feature flags and wires the settings
 * button; the other methods clone sprites and bubbles, show or hide widgets, or forward clicks to
 * the game manager and the current level. Buttons and panels are reached through handles tested at
 * the point of use, so a missing one makes that step do nothing. Speech bubbles are not recorded
 * in a list: removing them means searching the HUD's hierarchy again.
 */
#include "game/ui/LevelUI.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/ContinueButton.h"
#include "game/core/ContinueButtonBehavior.h"
#include "game/core/CutScene.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/core/StarPanel.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/SafeArea.h"
#include "game/ui/StopInputManagerTouch.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/util/TransformUtils.h"

namespace {

// Depth argument shared by the searches for the canvas, the safe area, the speech bubbles and the
// cut scene, so a change here affects all four.
constexpr int kScreenDepth = 5;

// Takes a pointer to member so that one helper can read any flag; without a FeatureFlags instance
// the flag counts as off.
bool flagOn(FeatureFlag FeatureFlags::*flag) {
    const FeatureFlags* flags = FeatureFlags::Instance();
    return flags && (flags->*flag).enabled();
}

}  // namespace

// The template's buttons are bound to these operation names, so a rename here has to be matched
// there. The two skin handlers are registered although their bodies are empty.
void LevelUI::describe(engine::TypeBuilder<LevelUI>& t) {
    t.field("guidePointImagePrefab", &LevelUI::guidePointImagePrefab)
        .field("continueButton", &LevelUI::continueButton)
        .field("debugNavObjects", &LevelUI::debugNavObjects)
        .field("restartButton", &LevelUI::restartButton)
        .field("settingsButton", &LevelUI::settingsButton)
        .field("confettiImage", &LevelUI::confettiImage)
        .field("starPanel", &LevelUI::starPanel)
        .field("boostersPanel", &LevelUI::boostersPanel)
        .operation("handleRestartClick", &LevelUI::handleRestartClick)
        .operation("handleSettingsClick", &LevelUI::handleSettingsClick)
        .operation("handleCompleteButtonClick", &LevelUI::handleCompleteButtonClick)
        .operation("loadNextLevel", &LevelUI::loadNextLevel)
        .operation("loadPrevLevel", &LevelUI::loadPrevLevel)
        .operation("handlePrevSkinClick", &LevelUI::handlePrevSkinClick)
        .operation("handleNextSkinClick", &LevelUI::handleNextSkinClick)
        .operation("showConfetti", &LevelUI::showConfetti)
        .operation("hideContinueButton", &LevelUI::hideContinueButton);
}

void LevelUI::start() {
    IKGameplayUI::start();
    // This only switches objects on: with the flag off they keep the active state the template
    // gave them.
    if (flagOn(&FeatureFlags::debugNav))
        for (const engine::Handle<engine::GameObject>& object : debugNavObjects)
            if (engine::GameObject* o = object.get()) o->setActive(true);
    if (engine::Button* settings = settingsButton.get()) {
        // The listener captures a handle instead of `this`, so a click that arrives after the HUD
        // is gone resolves to null and does nothing.
        const engine::Handle<LevelUI> self(this);
        settings->onClick.addListener([self] {
            if (LevelUI* hud = self.get()) hud->handleSettingsClick();
        });
    }
    // Unlike the debug objects, the panel is set both ways, so a flag that is off also hides a
    // panel left active in the template.
    if (engine::Behaviour* boosters = boostersPanel.get())
        boosters->gameObject().setActive(flagOn(&FeatureFlags::boosters));
}

GuidePointSprite* LevelUI::createGuidePointSprite(GuidePoint* guidePoint) {
    engine::Canvas* hudCanvas = canvas.get();
    // Without an assigned canvas one is searched for from the HUD's transform; if that fails too,
    // the HUD itself becomes the sprite's parent.
    if (!hudCanvas) hudCanvas = TransformUtils::find<engine::Canvas>(&transform(), kScreenDepth, false);
    return cloneSprite(guidePointImagePrefab.get(), hudCanvas ? &hudCanvas->transform() : &transform(),
                       guidePoint);
}

namespace {

// The bubble template's component, cloned under the HUD's safe area and placed over `followed`.
template <class Bubble>
Bubble* createBubble(LevelUI& hud, PrefabRefs::Template PrefabRefs::*which, engine::Transform* followed,
                     engine::Vector2 offset, float scale) {
    PrefabRefs* refs = PrefabRefs::Instance();
    engine::GameObject* prefab = refs ? (refs->*which).get() : nullptr;
    SafeArea* area = TransformUtils::find<SafeArea>(&hud.transform(), kScreenDepth, false);
    // Both the template and the safe area are checked before cloning, so a missing one yields null
    // without creating an object.
    if (!prefab || !area) return nullptr;
    engine::GameObject* copy = engine::instantiate(*prefab, &area->transform());
    Bubble* bubble = copy ? copy->getComponent<Bubble>() : nullptr;
    if (!bubble) return nullptr;
    bubble->followedTransform = followed;
    // The 2D offset gets z = 0 and the scale is uniform: offset {1, 2} with scale 0.5 gives {1, 2,
    // 0} and {0.5, 0.5, 0.5}.
    bubble->followedPositionOffset = {offset.x, offset.y, 0};
    copy->transform().setLocalScale({scale, scale, scale});
    return bubble;
}

}  // namespace

// Returns null when createBubble could not produce a bubble, so callers must check the result
// before using it.
EmojiSpeechBubbleSprite* LevelUI::addEmojiSpeechBubble(engine::Transform* followedTransform,
                                                       EmojiType emojiType,
                                                       engine::Vector2 followedPositionOffset, float scale) {
    auto* bubble = createBubble<EmojiSpeechBubbleSprite>(*this, &PrefabRefs::emojiSpeechBubble,
                                                         followedTransform, followedPositionOffset, scale);
    if (bubble) bubble->emojiType = emojiType;
    return bubble;
}

TextSpeechBubbleSprite* LevelUI::addTextSpeechBubble(engine::Transform* followedTransform,
                                                     const engine::LocalizedString& i18,
                                                     const std::string& fallback,
                                                     engine::Vector2 followedPositionOffset,
                                                     bool allowAutomaticLineBreak, float scale) {
    auto* bubble = createBubble<TextSpeechBubbleSprite>(*this, &PrefabRefs::textSpeechBubble,
                                                        followedTransform, followedPositionOffset, scale);
    if (!bubble) return nullptr;
    // The line-break flag is set before setMessage, so it is already in place when the text
    // arrives.
    bubble->allowAutomaticLineBreak = allowAutomaticLineBreak;
    bubble->setMessage(i18.tableReference, i18.tableEntryReference, fallback);
    return bubble;
}

// Bubbles are matched by the transform they follow, so several on one character all go. The second
// argument is ignored.
void LevelUI::removeSpeechBubble(engine::Transform* followedTranform, bool) {
    std::vector<OverheadSpeechSprite*> bubbles;
    TransformUtils::findAll<OverheadSpeechSprite>(&transform(), bubbles, kScreenDepth, false);
    for (OverheadSpeechSprite* bubble : bubbles)
        if (bubble->followedTransform.get() == followedTranform) hideSpeechBubble(bubble, false);
}

void LevelUI::hideSpeechBubble(OverheadSpeechSprite* bubble, bool) {
    if (!bubble) return;
    engine::GameObject* object = &bubble->gameObject();
    // The destroy callback is appended behind the scale tween, so it runs only after the shrink
    // has ended; until then the bubble is still in the hierarchy. The callback holds a raw
    // pointer, which is why the sequence has to be bound to the object below.
    engine::SequenceHandle shrink = engine::Tweens::sequence();
    shrink
        .append(engine::tween::scale(&object->transform(), 0.f, kBubbleHideSeconds)
                    .setEase(engine::Ease::OutSine))
        .appendCallback([object] { engine::destroy(object); });
    // Bound to the bubble: a bubble destroyed meanwhile (with the level) ends the shrink silently.
    shrink.setTarget(object);
}

ContinueButton* LevelUI::showContinueButton(ContinueButtonBehavior* behavior) {
    // The scene's level: its root objects and one level below them.
    Level* level = TransformUtils::findInScene<Level>(1);
    // Only a finished level blocks the button; when no level is found it is still shown.
    if (level && level->isFinished()) return nullptr;
    ContinueButton* button = continueButton.get();
    if (!button) return nullptr;
    // The behaviour is replaced even while the button is showing, so a later caller takes over the
    // visible button. The rollout and handleButtonShown run only when it goes from hidden to
    // shown.
    button->continueButtonBehavior = behavior;
    // The test covers the whole hierarchy, so a button that is itself active under an inactive
    // parent also takes this branch.
    if (!button->gameObject().activeInHierarchy()) {
        button->gameObject().setActive(true);
        button->rollout();
        if (behavior) behavior->handleButtonShown(button->getComponent<engine::Button>());
    }
    return button;
}

// Only the object is deactivated; continueButtonBehavior keeps its value until showContinueButton
// next replaces it.
void LevelUI::hideContinueButton() {
    if (ContinueButton* button = continueButton.get()) button->gameObject().setActive(false);
}

// Asks the game manager for its current level, whereas showContinueButton searches the scene for
// one.
void LevelUI::handleCompleteButtonClick() {
    const GameManager* game = GameManager::Instance();
    Level* level = game ? game->level.get() : nullptr;
    if (!level) return;
    if (CutScene* cutScene = TransformUtils::find<CutScene>(&level->transform(), kScreenDepth, false))
        cutScene->advanceCutSceneByContinueButton();
}

// Goes through the hits until one carries the marker, so a marked element counts even when the
// first hit is an unmarked one.
bool LevelUI::isButtonAtScreenPosition(engine::Vector2 touchPosition) {
    for (const engine::RaycastResult& hit : engine::EventSystem::current().raycastAll(touchPosition)) {
        engine::GameObject* object = hit.gameObject.get();
        if (object && object->getComponent<StopInputManagerTouch>()) return true;
    }
    return false;
}

void LevelUI::showConfetti() {
    if (engine::UIParticleImage* confetti = confettiImage.get()) confetti->gameObject().setActive(true);
}

// The widgets are deactivated, not destroyed, and this class has no matching method that shows the
// two buttons again.
void LevelUI::hideUiWhileLoading() {
    if (engine::Button* restart = restartButton.get()) restart->gameObject().setActive(false);
    if (engine::Button* settings = settingsButton.get()) settings->gameObject().setActive(false);
    for (const engine::Handle<engine::GameObject>& object : debugNavObjects)
        if (engine::GameObject* o = object.get()) o->setActive(false);
}

void LevelUI::handleSettingsClick() {
    PrefabRefs* refs = PrefabRefs::Instance();
    // No parent is passed, unlike for the bubbles, so the dialog is not made a child of the HUD.
    if (engine::GameObject* prefab = refs ? refs->settingsUi.get() : nullptr) engine::instantiate(*prefab);
}

// The choice of level is left to the game manager; without one the click does nothing.
void LevelUI::loadNextLevel() {
    if (GameManager* game = GameManager::Instance()) game->loadNextLevel();
}

void LevelUI::loadPrevLevel() {
    if (GameManager* game = GameManager::Instance()) game->loadPrevLevel();
}

PP_TYPE_IMPL(LevelUI)
