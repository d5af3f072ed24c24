/*
 * Changes how a level is built, played and completed when a feature's first-use index matches the
 * level. Each hook takes an index from the game manager, or 0 without one, and passes it to a
 * counterpart that looks the feature up in the list. Generator changes have to come before
 * generation and record changes after it, since the latter adjust the spawners and visualizers
 * held in the record. Advancing works differently: any listed feature can hold the advance action
 * behind its promotion screen, while the other hooks act on particular ids only.
 */
#include "game/roadsort/levels/RoadFeatureManager.h"

#include <cstring>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/type_info.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"
#include "game/roadsort/levels/sequences/FocusSequences.h"
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// Accepts no feature, so the result of a lookup can be tested without a null check.
bool is(const RoadFeature* feature, const char* id) {
    return feature && feature->id == id;
}

// Gives none for a null record, for a record of another type and for one whose board is gone.
RoadSortBoard* boardOf(BoardGenerationRecord* meta) {
    auto* record = dynamic_cast<RoadLevelGenerator::Meta*>(meta);
    return record ? record->board.get() : nullptr;
}

// Where a board's generated objects go: the board's level, else the loaded one.
engine::Transform* levelTransformOf(BoardGenerationRecord* meta) {
    if (RoadSortBoard* board = boardOf(meta))
        if (Level* level = TransformExtensionsPR::findLevelParent(&board->transform()))
            return &level->transform();
    GameManager* game = GameManager::Instance();
    Level* loaded = game ? game->getLoadedLevel() : nullptr;
    return loaded ? &loaded->transform() : nullptr;
}

// Lines whose spawner is missing or of another type are passed over, so the result need not belong
// to the first line.
PathAgentSpawner* firstPedestrianSpawner(const BoardGenerationRecord& meta) {
    for (const BoardPedestrianRecord& line : meta.pedestrians)
        if (auto* spawner = dynamic_cast<PathAgentSpawner*>(line.spawner.get())) return spawner;
    return nullptr;
}

}  // namespace

void RoadFeatureManager::awake() {
    // The manager that woke last is the one the static hooks reach.
    instance_ = this;
    for (size_t i = 0; i < features.size(); ++i) {
        RoadFeature& f = features[i];
        // The pairs hold pointers into the list entry, so the correction below is written back to
        // the feature itself. An index of -3 becomes 0 and 1000001 becomes 1000000; both bounds
        // are themselves allowed.
        for (auto [name, value] : {std::pair<const char*, int*>{"levelAtWhichToStartAdvertisingFeature",
                                                                &f.levelAtWhichToStartAdvertisingFeature},
                                   {"levelAtWhichFeatureIsFirstUsed", &f.levelAtWhichFeatureIsFirstUsed}}) {
            if (*value >= 0 && *value <= kMaxLevelIndex) continue;
            engine::Log::error("RoadFeatureManager: features[" + std::to_string(i) + "]." + name + " " +
                                   std::to_string(*value) + " is outside 0.." +
                                   std::to_string(kMaxLevelIndex),
                               this);
            *value = *value < 0 ? 0 : kMaxLevelIndex;
        }
    }
}

const RoadFeature* RoadFeatureManager::getAdvertisedFeatureForLevel(int level) const {
    // With advertising from 5 and first use at 8, the feature is returned for levels 5, 6 and 7
    // but not for 8. Equal indexes leave an empty range, so such a feature is not advertised.
    for (const RoadFeature& f : features)
        if (f.levelAtWhichToStartAdvertisingFeature <= level && level < f.levelAtWhichFeatureIsFirstUsed)
            return &f;
    return nullptr;
}

const RoadFeature* RoadFeatureManager::getUnlockedFeatureForLevel(int level) const {
    // Needs an exact match, so a feature's adjustments apply on its first level and not on later
    // ones. If two features share that index, the later one in the list is ignored.
    for (const RoadFeature& f : features)
        if (f.levelAtWhichFeatureIsFirstUsed == level) return &f;
    return nullptr;
}

void RoadFeatureManager::interceptLevelAdvancement(std::function<void()> advanceAction) {
    GameManager* game = GameManager::Instance();
    // The stored index has already moved past the completed level.
    advertiseAfterLevel(game ? game->getLevelIndex() - 1 : 0, std::move(advanceAction));
}

// The action has to be either run here or handed to the promotion screen. Each early return
// therefore runs it, so a missing template or component doesn't stop the player from moving on.
void RoadFeatureManager::advertiseAfterLevel(int completedLevel, std::function<void()> advanceAction) {
    const RoadFeature* feature = getAdvertisedFeatureForLevel(completedLevel);
    if (!feature) {
        if (advanceAction) advanceAction();
        return;
    }
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs || !refs->newFeaturePromoUi) {
        if (!reportedMissingPromo_)
            engine::Log::warning("RoadFeatureManager: no newFeaturePromoUi template; \"" + feature->id +
                                     "\" is not advertised and the level advances at once",
                                 this);
        // Limits the warning to one per manager, whichever feature meets the missing template
        // first.
        reportedMissingPromo_ = true;
        if (advanceAction) advanceAction();
        return;
    }
    GameManager* game = GameManager::Instance();
    Level* loaded = game ? game->getLoadedLevel() : nullptr;
    engine::GameObject* shown =
        PrefabUtils::instantiatePrefab(*refs->newFeaturePromoUi, loaded ? &loaded->transform() : nullptr);
    auto* promo = shown ? shown->getComponent<NewFeaturePromoUI>() : nullptr;
    if (!promo) {
        engine::Log::error("RoadFeatureManager: the newFeaturePromoUi template has no NewFeaturePromoUI",
                           this);
        // An instance without the component could not run the action, so it is removed before the
        // level advances.
        if (shown) engine::destroy(shown);
        if (advanceAction) advanceAction();
        return;
    }
    promo->feature = *feature;
    // Moved only here, since the returns above still need the action. From now on the promotion
    // screen decides when the level advances.
    promo->continueAction = std::move(advanceAction);
}

void RoadFeatureManager::applyToGenerator(RoadLevelGenerator* generator) {
    GameManager* game = GameManager::Instance();
    customizeGeneratorForLevel(game ? game->getLevelIndex() : 0, generator);
}

void RoadFeatureManager::customizeGeneratorForLevel(int level, RoadLevelGenerator* generator) const {
    // Only the two tutorial features replace the visualizer type; with any other feature the
    // generator keeps the type it came with.
    if (!generator) return;
    const RoadFeature* f = getUnlockedFeatureForLevel(level);
    if (is(f, kTunnels))
        generator->pathVisualizerType = &engine::TypeRegistry::get<TutorialCarPathVisualizer>();
    else if (is(f, kFirstLevel))
        generator->pathVisualizerType = &engine::TypeRegistry::get<TutorialTargetArrowCarPathVisualizer>();
}

void RoadFeatureManager::applyToMeta(BoardGenerationRecord* meta) {
    GameManager* game = GameManager::Instance();
    Level* level = nullptr;
    if (RoadSortBoard* board = boardOf(meta))
        level = TransformExtensionsPR::findLevelParent(&board->transform());
    // Reached when the record has no board or the board is under no level. If no level is loaded
    // either, levelStarted is false below and the record stays as it is.
    if (!level && game) level = game->getLoadedLevel();
    customizeMetaForLevel(game ? game->getLevelIndex() : 0, level && level->levelIndex > 0, meta);
}

void RoadFeatureManager::customizeMetaForLevel(int level, bool levelStarted,
                                               BoardGenerationRecord* meta) const {
    const RoadFeature* f = getUnlockedFeatureForLevel(level);
    if (!meta || !f || !levelStarted) return;
    RoadSortBoard* board = boardOf(meta);
    if (is(f, kBusStops)) {
        PathAgentSpawner* pedestrians = firstPedestrianSpawner(*meta);
        // Without a pedestrian spawner this also skips the board hint below.
        if (!pedestrians) return;
        // Only the first pedestrian spawner is held to one agent at a time with a spawn delay of
        // at least 3 seconds; other lines keep their settings.
        pedestrians->maxConcurrentAgents = 1;
        pedestrians->minSpawnDelay = kBusStopSpawnDelay;
        if (board) board->showHint(false, kHintDelay);
    } else if (is(f, kTunnels)) {
        if (board) board->showHint(false, kHintDelay);
    } else if (is(f, kBusStops2)) {
        // The pick-up hint's own arrows are turned off; the loop below gives each bus stop an
        // arrow instead.
        if (auto* record = dynamic_cast<RoadLevelGenerator::Meta*>(meta))
            if (RoadPedestrianPickUpHint* hint = record->roadPedestrianPickUpHint.get())
                hint->showHintArrows = false;
        const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
        engine::Transform* parent = levelTransformOf(meta);
        int busStops = 0;
        for (const BoardPedestrianRecord& line : meta->pedestrians) {
            auto* visualizer = dynamic_cast<BusStopPathVisualizer*>(line.pathVisualizer.get());
            // Lines that are not drawn as bus stops get no arrow and do not count towards the
            // delays below.
            if (!visualizer) continue;
            // Impatience is staggered by position: the first stop gets 5 seconds, the second 8 and
            // the third 11. A stop without a monitor still counts, so those after it keep their
            // places.
            auto* monitor = dynamic_cast<PedestrianEmotionMonitor*>(line.emotionMonitor.get());
            if (monitor)
                monitor->setImpatientAfterDelay(kFirstImpatience + kImpatienceStep * float(busStops));
            engine::GameObject* arrow =
                refs && refs->pathArrowVisualAtBusStop
                    ? PrefabUtils::instantiatePrefab(*refs->pathArrowVisualAtBusStop, parent)
                    : PrefabUtils::newGameObject(parent, "PathArrowVisualAtBusStop");
            auto* pointer = arrow->getComponent<PathArrowVisualAtBusStop>();
            // Covers both the bare object made without a template and a template that lacks the
            // component.
            if (!pointer) pointer = arrow->addComponent<PathArrowVisualAtBusStop>();
            pointer->visualizer = visualizer;
            meta->containers.emplace_back(arrow);
            // The count is raised after this check, so only the first bus stop can show the speech
            // bubble.
            if (busStops == 0 && monitor)
                monitor->showSpeechBubbleAfterDelay(kBusStopLineDelay, kBusStopLine, kBusStopLineSeconds,
                                                    kBusStopLineScale);
            ++busStops;
        }
    }
}

void RoadFeatureManager::applyToCompletion(BoardGenerationRecord* meta,
                                           RoadBoardCompletionSequence* sequence) {
    GameManager* game = GameManager::Instance();
    // Uses the loaded level's index, unlike the generator and record hooks, which use the stored
    // one. The stored index moves on past a completed level, so the two can differ.
    customizeCompletionForLevel(game ? game->getLoadedLevelIndex() : 0, meta, sequence);
}

void RoadFeatureManager::customizeCompletionForLevel(int level, BoardGenerationRecord* meta,
                                                     RoadBoardCompletionSequence* sequence) const {
    const RoadFeature* f = getUnlockedFeatureForLevel(level);
    if (!sequence || !f) return;
    if (is(f, kTunnels) || is(f, kFirstLevel)) {
        sequence->delayBeforeLevelCompletion = kTutorialCompletionDelay;
    } else if (is(f, kBusStops)) {
        // Set before the check for pedestrians, so a board without any still completes after 1.5
        // seconds.
        sequence->delayBeforeLevelCompletion = kBusStopCompletionDelay;
        // A board without pedestrians has nobody to wave.
        PathAgentSpawner* pedestrians = meta ? firstPedestrianSpawner(*meta) : nullptr;
        if (!pedestrians) return;
        auto* wave = PrefabUtils::newGameObjectWithComponent<PedestrianWaveFocusSequence>(
            levelTransformOf(meta), "PedestrianWaveFocusSequence");
        wave->spawner = pedestrians;
        wave->delay = kWaveDelay;
        // The record is known to exist here, because a spawner was found in it. Listing the object
        // keeps it with the others generated for the board.
        meta->containers.emplace_back(&wave->gameObject());
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadFeatureManager)
