#include "game/roadsort/levels/RoadCityManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace RoadSort {

PersistedStringList& RoadCityManager::unlocked() {
    static PersistedStringList* list = [] {
        auto* made = new PersistedStringList();
        made->key = kUnlockedCarBodiesKey;
        // Every read goes to the store, so a change made elsewhere (or by a test) shows at once.
        made->allowCashing = false;
        made->initialize();
        return made;
    }();
    return *list;
}

bool RoadCityManager::isCarBodyUnlocked(CarBodyType body) {
    if (body == CarBodyType::Van) return true;
    const std::vector<std::string> names = unlocked().getValue();
    return std::find(names.begin(), names.end(), carBodyTypeName(body)) != names.end();
}

void RoadCityManager::unlockCarBodyType(CarBodyType body) {
    if (body == CarBodyType::Van || body == CarBodyType::Unknown) return;
    unlocked().add(carBodyTypeName(body), false);
}

}  // namespace RoadSort
