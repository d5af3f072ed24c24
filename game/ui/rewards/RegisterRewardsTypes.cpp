/*
 * Adds the reward components to the engine's type registry through one function, so content can
 * refer to them by name. A new component of this module needs its own include and its own add line
 * here.
 */
#include "game/ui/rewards/RegisterRewardsTypes.h"

#include "engine/scene/type_info.h"
#include "game/ui/ProgressionCircle.h"
#include "game/ui/RegisterUITypes.h"
#include "game/ui/rewards/CurrencyAnimation.h"
#include "game/ui/rewards/CurrencyMultiplier.h"
#include "game/ui/rewards/CurrencyPanel.h"
#include "game/ui/rewards/ItemProgressRollUp.h"
#include "game/ui/rewards/PlayRvButton.h"
#include "game/ui/rewards/ProgressionPanel.h"
#include "game/ui/rewards/ProgressionRender.h"
#include "game/ui/rewards/ProgressionRenderPanelUI.h"
#include "game/ui/rewards/RewardScene.h"
#include "game/ui/rewards/RoundCurrencyMultiplier.h"
#include "game/ui/rewards/UnlockableItemPanel.h"

namespace game {

void registerRewardsTypes() {
    // The UI module's types go in first, since the reward types build on them. Calling it from
    // here means start-up code that registers the rewards gets both sets.
    registerUITypes();
    engine::TypeRegistry::add<CurrencyAnimation>();
    engine::TypeRegistry::add<CurrencyMultiplier>();
    engine::TypeRegistry::add<CurrencyPanel>();
    engine::TypeRegistry::add<PlayRvButton>();
    engine::TypeRegistry::add<ItemProgressRollUp>();
    engine::TypeRegistry::add<ProgressionCircle>();
    engine::TypeRegistry::add<ProgressionPanel>();
    engine::TypeRegistry::add<ProgressionRender>();
    engine::TypeRegistry::add<ProgressionRenderPanelUI>();
    engine::TypeRegistry::add<RewardScene>();
    engine::TypeRegistry::add<RoundCurrencyMultiplier>();
    engine::TypeRegistry::add<UnlockableItemPanel>();
}

}  // namespace game
