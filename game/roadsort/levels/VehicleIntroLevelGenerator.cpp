/*
 * Builds a single board from levelDefinition and attaches the vehicle's introduction to it.
 * generate() first sets up the level's map generator, then takes the first level meta of the
 * resulting map and hangs the intro, the bonus and the coins on that meta's board, goals and
 * spawners. Last, it starts the delayed unlock as a task of its own.
 */
#include "game/roadsort/levels/VehicleIntroLevelGenerator.h"

#include "engine/log/log.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/levels/BoardCelebration.h"
#include "game/roadsort/levels/BonusCompletionSequence.h"
#include "game/roadsort/levels/RoadCityManager.h"
#include "game/roadsort/levels/RoadLevelMapGenerator.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/sequences/VehicleIntroSequence.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

void VehicleIntroLevelGenerator::generate() {
    RoadSortLevel* level = getComponentInParent<RoadSortLevel>(true);
    RoadLevelDefinition* definition = levelDefinition.get();
    if (!level || !definition) return;
    RoadLevelMapGenerator* maps = level->getComponentInChildren<RoadLevelMapGenerator>(true);
    if (!maps) {
        engine::Log::error("VehicleIntroLevelGenerator: the level has no map generator; no bonus board",
                           this);
        return;
    }
    // These settings go in before generateMapForSingleBoard() runs and stay on the level's
    // generator afterwards. Without a matching body that names a colour, colorPalette keeps what
    // it had.
    maps->maxPathPadding = kMaxPathPadding;
    maps->createCompletionSequence = false;
    maps->carBodyType = carBodyType;
    // The registry answers another vehicle's body when this one has none: its colour is not this vehicle's.
    if (const CarBody* body = CarBody::getPrefab(carBodyType);
        body && body->bodyType == carBodyType && body->requiredRoadColor != Common::ColorType::Unknown)
        maps->colorPalette = {body->requiredRoadColor};

    const std::shared_ptr<RoadLevelMap::MapMeta> map = maps->generateMapForSingleBoard(definition->layout);
    // A null map or one without level metas gives a null meta, and with it a null board that skips
    // the whole setup below.
    std::shared_ptr<RoadLevelGenerator::Meta> meta =
        map && !map->levelMeta.empty() ? map->levelMeta.front() : nullptr;
    RoadSortBoard* board = meta ? meta->board.get() : nullptr;
    if (board) {
        PathAgentSpawner* spawner = BoardCelebration::firstSpawnerOf(meta.get());
        if (spawner) {
            spawner->maxConcurrentAgents = 1;
            spawner->maxConcurrentAgentsAtInitialization = 1;
        }
        auto* intro = PrefabUtils::newGameObjectWithComponent<VehicleIntroSequence>(&transform(),
                                                                                    "VehicleIntroSequence");
        intro->board = board;
        intro->spawner = spawner;

        if (PathAgentGoalManager* goals = meta->goalManager.get(); goals && meta->completionGoal) {
            auto* bonus = goals->gameObject().addComponent<BonusCompletionSequence>();
            bonus->levelMeta = meta;
            // The map generator registered the completion goal without actions: the bonus joins it.
            bool joined = false;
            // Goals are matched by identity, and the loop runs on after a match, so every pair
            // holding the completion goal gets the bonus.
            for (PathAgentGoalManager::GoalActionPair& pair : goals->goals)
                if (pair.goal.get() == meta->completionGoal.get()) {
                    pair.actions.emplace_back(bonus);
                    joined = true;
                }
            // The uncompleted goals are pairs in a list of their own, so the bonus is appended
            // here too.
            for (PathAgentGoalManager::GoalActionPair& pair : goals->uncompleteGoals)
                if (pair.goal.get() == meta->completionGoal.get()) pair.actions.emplace_back(bonus);
            if (!joined) goals->addGoal({meta->completionGoal.get(), {bonus}});
        }
        if (BoardCollectibleSpawner* coins = meta->collectibleSpawner.get())
            coins->spawnRandomCollectibles(kCoins);
    }
    // Reached even when no board came out, but not after the early returns above.
    startTask(doUnlockCarBodyType());
}

engine::Task VehicleIntroLevelGenerator::doUnlockCarBodyType() {
    co_await engine::waitSeconds(kUnlockDelaySeconds);
    // carBodyType is read after the wait, so a change made within those 2 s decides what is
    // unlocked.
    RoadCityManager::unlockCarBodyType(carBodyType);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::VehicleIntroLevelGenerator)
