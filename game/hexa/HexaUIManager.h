// The registry of the hexagon family's screens, set in the scene, for the components that reach a screen
// through it. No behaviour of its own.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class CoinView;
class GameView;
class HomeView;
class LuckyWheelView;
class PopupDaily;
class PopupLose;
class PopupMoreCoin;
class PopupQuest;
class PopupQuestGiftReward;
class PopupRefillLives;
class PopupSetting;
class PopupWin;
class QuitGamePopup;
class StartGoalPanel;

class UIManager : public engine::Behaviour {
    PP_TYPE_NAMED(UIManager, engine::Behaviour, "Hexa.UIManager")
  public:
    engine::Handle<GameView> gameView;
    engine::Handle<HomeView> homeView;
    engine::Handle<CoinView> coinView;
    engine::Handle<PopupWin> popupWin;
    engine::Handle<PopupLose> popupLose;
    engine::Handle<PopupSetting> settingPopup;
    engine::Handle<PopupMoreCoin> moreCoinPopup;
    engine::Handle<StartGoalPanel> startGoalPanel;
    engine::Handle<PopupRefillLives> fillLivesPopup;
    engine::Handle<QuitGamePopup> quitGamePopup;
    engine::Handle<PopupQuestGiftReward> questGiftReward;
    engine::Handle<PopupQuest> questPopup;
    engine::Handle<PopupDaily> dailyPopup;
    engine::Handle<LuckyWheelView> luckyWheelView;

    static void describe(engine::TypeBuilder<UIManager>& t);
};

}  // namespace Hexa
