#include "game/ui/rewards/RegisterRewardsTypes.h"

#include "engine/scene/type_info.h"
#include "game/ui/RegisterUITypes.h"
#include "game/ui/rewards/CurrencyAnimation.h"
#include "game/ui/rewards/CurrencyPanel.h"
#include "game/ui/rewards/PlayRvButton.h"

namespace game {

void registerRewardsTypes() {
    registerUITypes();
    engine::TypeRegistry::add<CurrencyAnimation>();
    engine::TypeRegistry::add<CurrencyPanel>();
    engine::TypeRegistry::add<PlayRvButton>();
}

}  // namespace game
