// The base of the hexagon family's popups: small panels over the board or the home view. Shown, a popup
// is opaque, interactive and blocks touches, and its panel (rootTrans) grows in from 0.55 with a bounce;
// hidden, the panel bumps out and shrinks, then the popup turns transparent and lets touches through.
//
// While a popup built on this base is shown the game is in SHOW_POPUP, so the board ignores touches. The
// popups share the game manager's one count (GameManager::openPopup): the state before the first of them
// comes back when the last one hides, whatever order they close in. A popup counts once however often it
// is shown, and a popup that did not open through this base (the win, lose and start-goal popups replace
// its show) gives nothing back when it hides. The scene binds buttons and events to the operations; no
// code of the family opens a popup.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/hexa/HexaGameManager.h"

namespace Hexa {

class BasePopup : public engine::Behaviour {
    PP_TYPE(BasePopup, engine::Behaviour)
  public:
    static constexpr float kShowFromScale = 0.55f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kBumpScale = 1.15f;
    static constexpr float kBumpSeconds = 0.05f;
    static constexpr float kShrinkScale = 0.85f;
    static constexpr float kShrinkSeconds = 0.15f;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::CanvasGroup> contentGroup;
    engine::Handle<engine::RectTransform> rootTrans;
    bool isShow = false;
    GameManager::GAME_STATE lastState = GameManager::GAME_STATE::HOME;

    static void describe(engine::TypeBuilder<BasePopup>& t);

    virtual void initView() = 0;
    virtual void showView();
    // The text is not shown.
    virtual void showView(std::string content);
    virtual void hideView();

    // Whether this popup holds a place in the game manager's popup count.
    bool holdsPopupState() const { return holdsPopupState_; }

  protected:
    void onDestroy() override;

    // Alpha, interactivity and touch blocking of the whole popup, and isShow.
    void setShown(bool shown);
    // The panel's scale at once (nothing when the popup has no panel).
    void setRootScale(float scale);
    // Replaces the popup's running motion (its tweens and the callbacks at their end).
    void play(engine::TweenHandle motion);
    // The base show and hide without their animation: the popup takes or gives back its place in the
    // game manager's popup count.
    void holdPopupState();
    void releasePopupState();

  private:
    engine::TweenHandle motion_;
    bool holdsPopupState_ = false;
};

}  // namespace Hexa
