/*
 * Adds the popup classes one by one to the engine's type registry, each by its C++ type. The work
 * is a single free function with no state of its own, so it has to be called before anything looks
 * up one of these popups in the registry.
 */
#include "game/hexa/HexaPopupTypes.h"

#include "engine/scene/type_info.h"
#include "game/hexa/BasePopup.h"
#include "game/hexa/EmptyPopups.h"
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

namespace game {

// The list is written out by hand, and nothing here gathers classes by their base: a further popup
// needs its own add line.
void registerHexaPopupTypes() {
    engine::TypeRegistry::add<Hexa::PopupWin>();
    engine::TypeRegistry::add<Hexa::PopupLose>();
    engine::TypeRegistry::add<Hexa::StartGoalPanel>();
    engine::TypeRegistry::add<Hexa::PopupRefillLives>();
    engine::TypeRegistry::add<Hexa::PopupMoreCoin>();
    engine::TypeRegistry::add<Hexa::QuitGamePopup>();
    engine::TypeRegistry::add<Hexa::PopupSetting>();
    engine::TypeRegistry::add<Hexa::PopupQuestGiftReward>();
    engine::TypeRegistry::add<Hexa::PopupSpin>();
    engine::TypeRegistry::add<Hexa::PopupVideoLoading>();
    engine::TypeRegistry::add<Hexa::PopupWinStreakBooster>();
    engine::TypeRegistry::add<Hexa::PopupLoader>();
    engine::TypeRegistry::add<Hexa::PopupQuest>();
    engine::TypeRegistry::add<Hexa::PopupDaily>();
}

}  // namespace game
