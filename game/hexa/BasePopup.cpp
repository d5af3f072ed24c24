/*
 * Opens and closes a popup by moving three things together: the game state, the canvas group and
 * the panel's scale. Showing takes a place in the popup count and makes the group opaque at once,
 * then animates; hiding gives the place back at once but keeps the group visible until the shrink
 * ends. One motion runs at a time, held in motion_.
 */
#include "game/hexa/BasePopup.h"

#include "engine/tween/transform_tweens.h"
#include "game/hexa/HexaAudioManager.h"

namespace Hexa {

void BasePopup::describe(engine::TypeBuilder<BasePopup>& t) {
    t.field("canvasGroup", &BasePopup::canvasGroup)
        .field("contentGroup", &BasePopup::contentGroup)
        .field("rootTrans", &BasePopup::rootTrans)
        .field("isShow", &BasePopup::isShow)
        .operation("InitView", &BasePopup::initView)
        .operation("ShowView", [](BasePopup& p, const engine::OperationArg&) { p.showView(); })
        .operation("HideView", [](BasePopup& p, const engine::OperationArg&) { p.hideView(); });
}

void BasePopup::showView() {
    holdPopupState();
    setShown(true);
    setRootScale(kShowFromScale);
    engine::RectTransform* root = rootTrans.get();
    if (!root) return;
    play(engine::tween::scale(&root->transform(), 1.f, kGrowSeconds).setEase(engine::Ease::OutBounce));
}

void BasePopup::showView(std::string) {
    showView();
}

void BasePopup::hideView() {
    releasePopupState();
    AudioManager::play(&AudioManager::clickSound);
    const engine::Handle<BasePopup> self(this);
    const auto hidden = [self] {
        if (BasePopup* popup = self.get()) popup->setShown(false);
    };
    engine::RectTransform* root = rootTrans.get();
    // With no panel there is no tween to wait for, so the popup turns hidden here.
    if (!root) {
        hidden();
        return;
    }
    engine::Transform* panel = &root->transform();
    play(engine::Tweens::sequence()
             .append(engine::tween::scale(panel, kBumpScale, kBumpSeconds).setEase(engine::Ease::OutQuart))
             .append(engine::tween::scale(panel, kShrinkScale, kShrinkSeconds).setEase(engine::Ease::Linear))
             .appendCallback(hidden));
}

void BasePopup::holdPopupState() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // A second show while the place is held skips this, or lastState would be overwritten with
    // SHOW_POPUP.
    if (!holdsPopupState_) {
        lastState = game->currentGameState;
        game->openPopup();
        holdsPopupState_ = true;
    }
    game->currentGameState = GameManager::GAME_STATE::SHOW_POPUP;
}

void BasePopup::releasePopupState() {
    if (!holdsPopupState_) return;
    holdsPopupState_ = false;
    if (GameManager* game = GameManager::Instance()) game->closePopup();
}

void BasePopup::onDestroy() {
    motion_.kill();
    // A popup removed while shown must not keep the board from taking touches.
    releasePopupState();
}

void BasePopup::setShown(bool shown) {
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = shown ? 1.f : 0.f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
    isShow = shown;
}

void BasePopup::setRootScale(float scale) {
    if (engine::RectTransform* root = rootTrans.get()) root->transform().setLocalScale({scale, scale, scale});
}

void BasePopup::play(engine::TweenHandle motion) {
    // Without the kill, a popup shown again 0.1 s into its 0.2 s hide would still get the hide's
    // callback and turn transparent.
    motion_.kill();
    motion_ = motion;
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::BasePopup)
