/*
 * Makes three star objects from a template under its own transform and sends them to the target
 * through RewardFlight. start() has to run before spawnStar(), which passes on the handles filled
 * there.
 */
#include "game/hexa/FlyingStarRoot.h"

#include "engine/scene/game_object.h"
#include "game/hexa/RewardFlight.h"

namespace Hexa {

void FlyingStarRoot::describe(engine::TypeBuilder<FlyingStarRoot>& t) {
    t.field("starTemplate", &FlyingStarRoot::starTemplate)
        .field("targetRoot", &FlyingStarRoot::targetRoot)
        .field("uiCanvas", &FlyingStarRoot::uiCanvas);
}

void FlyingStarRoot::start() {
    const engine::GameObject* source = starTemplate.get();
    // Without a template the three handles stay empty.
    if (!source) return;
    const auto made = RewardFlight::makeObjects(*source, transform());
    starObj1 = made[0];
    starObj2 = made[1];
    starObj3 = made[2];
}

void FlyingStarRoot::spawnStar(engine::Vector3 spawnPos) {
    // The same three objects and path storage serve each call.
    RewardFlight::spawn({starObj1, starObj2, starObj3}, targetRoot.get(), spawnPos, kStarFlightSeconds,
                        arcPoint, midlePoint);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::FlyingStarRoot)
