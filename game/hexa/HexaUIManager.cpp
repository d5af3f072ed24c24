/*
 * Binds the registry's screen handles to the names they go by in the type description; the
 * includes complete the screen classes that the header only forward-declares.
 */
#include "game/hexa/HexaUIManager.h"

#include "game/hexa/CoinView.h"
#include "game/hexa/GameView.h"
#include "game/hexa/HomeView.h"
#include "game/hexa/LuckyWheelView.h"
#include "game/hexa/PopupDaily.h"
#include "game/hexa/PopupLose.h"
#include "game/hexa/PopupMoreCoin.h"
#include "game/hexa/PopupQuest.h"
#include "game/hexa/PopupQuestGiftReward.h"
#include "game/hexa/PopupRefillLives.h"
#include "game/hexa/PopupSetting.h"
#include "game/hexa/PopupWin.h"
#include "game/hexa/QuitGamePopup.h"
#include "game/hexa/StartGoalPanel.h"

namespace Hexa {

// The strings are separate from the C++ members: renaming a member leaves data keyed by its string
// intact, while changing a string breaks that match. A handle added to the class needs a line here
// too, or the description does not know it.
void UIManager::describe(engine::TypeBuilder<UIManager>& t) {
    t.field("gameView", &UIManager::gameView)
        .field("homeView", &UIManager::homeView)
        .field("coinView", &UIManager::coinView)
        .field("popupWin", &UIManager::popupWin)
        .field("popupLose", &UIManager::popupLose)
        .field("settingPopup", &UIManager::settingPopup)
        .field("moreCoinPopup", &UIManager::moreCoinPopup)
        .field("startGoalPanel", &UIManager::startGoalPanel)
        .field("fillLivesPopup", &UIManager::fillLivesPopup)
        .field("quitGamePopup", &UIManager::quitGamePopup)
        .field("questGiftReward", &UIManager::questGiftReward)
        .field("questPopup", &UIManager::questPopup)
        .field("dailyPopup", &UIManager::dailyPopup)
        .field("luckyWheelView", &UIManager::luckyWheelView);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::UIManager)
