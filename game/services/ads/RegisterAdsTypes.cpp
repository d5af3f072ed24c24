/*
 * Registers the service types first, then the concrete adapter and the ad manager; AdAdapter is
 * abstract and is not added itself.
 */
#include "game/services/ads/RegisterAdsTypes.h"

#include "engine/scene/type_info.h"
#include "game/services/RegisterServiceTypes.h"
#include "game/services/ads/KestraneAdAdapter.h"
#include "game/services/ads/UnmanagedAdManager.h"

namespace game {

void registerAdsTypes() {
    registerServiceTypes();
    engine::TypeRegistry::add<KestraneAdAdapter>();
    engine::TypeRegistry::add<UnmanagedAdManager>();
}

}  // namespace game
