// Features by level index: which one is advertised after a completed level and which one a level first
// uses, the promotion screen (or the advance at once without its template), and what a first use changes
// in a board's generator, its record and its completion.
#include "game/roadsort/levels/RoadFeatureManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"
#include "game/roadsort/levels/RoadLevelGenerator.h"
#include "game/roadsort/levels/RoadPedestrianPickUpHint.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"
#include "game/roadsort/levels/sequences/FocusSequences.h"
#include "game/roadsort/levels/ui/NewFeaturePromoUI.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/PathArrowVisualAtBusStop.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using RoadSort::RoadFeature;
using RoadSort::RoadFeatureManager;

// The two indexes form a half-open range: the feature is advertised from `start` up to, but not
// including, `firstUse`. The title is derived from the id, so "bus-stops" gets "New: bus-stops",
// which the promotion screen test relies on.
RoadFeature feature(int start, int firstUse, std::string id) {
    RoadFeature f;
    f.levelAtWhichToStartAdvertisingFeature = start;
    f.levelAtWhichFeatureIsFirstUsed = firstUse;
    f.id = id;
    f.title = "New: " + id;
    return f;
}

// A scene with one level, its board below it and a feature manager whose list each test fills
// itself. The record passed to the manager is the board's own, so effects on the board, its lines
// and the level's children can all be observed from here.
class RoadFeatureManagerTest : public ::testing::Test {
  protected:
    RoadFeatureManagerTest() {
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        manager = engine::GameObject::create("Features")->addComponent<RoadFeatureManager>();
        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        // Collects hint requests as (onlyOne, delay) pairs instead of showing anything. The list
        // keeps growing during a test, so a test that checks a second request clears it first.
        board->hintRequested.connect(
            [this](bool onlyOne, float delay) { hints.emplace_back(onlyOne, delay); });
        // Record and board refer to each other. The customizing calls receive just the record, yet
        // the tests read their effects on this board and below its level.
        meta = std::make_shared<RoadSort::RoadLevelGenerator::Meta>();
        meta->board = board;
        board->levelMeta = meta;
    }

    // A pedestrian line of the board; a bus stop's when `busStop`.
    RoadSort::PedestrianEmotionMonitor* addLine(bool busStop) {
        engine::GameObject* line = engine::GameObject::create("Line", &board->transform());
        RoadSort::BoardPedestrianRecord record;
        auto* spawner = line->addComponent<RoadSort::PedestrianSpawner>();
        record.spawner = spawner;
        if (busStop)
            record.pathVisualizer = line->addComponent<RoadSort::BusStopPathVisualizer>();
        else
            record.pathVisualizer = line->addComponent<RoadSort::PathVisualizer>();
        auto* monitor = line->addComponent<RoadSort::PedestrianEmotionMonitor>();
        // Its own polling, which takes away a line with no road to watch, stays out of these tests: they
        // look at what the feature manager asks of it.
        monitor->setEnabled(false);
        record.emotionMonitor = monitor;
        // The order of the addLine calls is the index of the line, which spawnerOf and the tests
        // count on: the line added first is the "first line" that the manager treats specially.
        meta->pedestrians.push_back(record);
        return monitor;
    }
    // `line` must be below the number of lines added so far. The cast reaches the agent limits and
    // spawn delays that the tests read through PathAgentSpawner.
    RoadSort::PathAgentSpawner* spawnerOf(size_t line) const {
        return dynamic_cast<RoadSort::PathAgentSpawner*>(meta->pedestrians[line].spawner.get());
    }
    // Searches the hierarchy below `root`. Called with the level's object it also covers the board
    // and its lines, so an empty result means that nothing was created anywhere in the level.
    template <class T>
    std::vector<T*> under(engine::GameObject& root) const {
        std::vector<T*> found;
        TransformUtils::findAll<T>(&root.transform(), found, true);
        return found;
    }

    // Declared before the engine, so it is constructed first and destroyed last, and captures what
    // is logged while the scene is set up and torn down.
    engine::LogCapture log;
    engine::Engine engine;
    // These pointers do not own anything: the objects are created in the engine's scene, and the
    // fixture does not delete them.
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    RoadFeatureManager* manager = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    std::shared_ptr<RoadSort::RoadLevelGenerator::Meta> meta;
    std::vector<std::pair<bool, float>> hints;
};

// Tunnels cover 5 and 6, cities 6 to 8. After level 6 both ranges apply and tunnels, listed first
// and starting first, win. At 7 tunnels are in use, so cities take over the advertisement while
// tunnels are reported as unlocked; at 9 cities are unlocked and nothing is left to advertise.
TEST_F(RoadFeatureManagerTest, AFeatureIsAdvertisedFromItsStartUntilBeforeItsFirstUseTheEarlierWinning) {
    manager->features = {feature(5, 7, "tunnels"), feature(6, 9, "cities")};
    struct Case {
        int level;
        const char* advertised;
        const char* unlocked;
    };
    for (const Case& c : {Case{4, "", ""}, Case{5, "tunnels", ""}, Case{6, "tunnels", ""},
                          Case{7, "cities", "tunnels"}, Case{8, "cities", ""}, Case{9, "", "cities"}}) {
        // Both lookups return null when no feature applies, which the checks turn into an empty
        // id.
        const RoadFeature* a = manager->getAdvertisedFeatureForLevel(c.level);
        const RoadFeature* u = manager->getUnlockedFeatureForLevel(c.level);
        EXPECT_EQ(a ? a->id : "", c.advertised) << "after level " << c.level;
        EXPECT_EQ(u ? u->id : "", c.unlocked) << "on level " << c.level;
    }
}

TEST_F(RoadFeatureManagerTest, AuthoredIndexesOutOfRangeAreBoundedAndNamed) {
    // Created inactive so that the list is in place before the component wakes. The fixture's
    // manager is active already when its list is assigned, so it could not show this.
    auto* other = engine::GameObject::createInactive("More Features");
    auto* bounded = other->addComponent<RoadFeatureManager>();
    bounded->features = {feature(-3, 2000000000, "tunnels")};
    // Activation applies the bounds in place: -3 becomes 0 and 2000000000 becomes kMaxLevelIndex,
    // while the log names the field with the value as authored.
    other->setActive(true);
    EXPECT_EQ(bounded->features[0].levelAtWhichToStartAdvertisingFeature, 0);
    EXPECT_EQ(bounded->features[0].levelAtWhichFeatureIsFirstUsed, RoadFeatureManager::kMaxLevelIndex);
    EXPECT_TRUE(log.contains("features[0].levelAtWhichToStartAdvertisingFeature -3"));
    EXPECT_TRUE(log.contains("features[0].levelAtWhichFeatureIsFirstUsed 2000000000"));
}

TEST_F(RoadFeatureManagerTest, WithoutThePromotionTemplateTheAdvanceRunsAtOnceAndTheLogSaysSoOnce) {
    // Levels 5 and 6 would show the screen and 4 and 7 would not, yet all four calls must advance
    // or the game would stop there. Two of them lack the template, but it is logged once.
    manager->features = {feature(5, 7, "bus-stops")};
    int advanced = 0;
    for (int completed : {4, 5, 6, 7})
        manager->advertiseAfterLevel(completed, [&] { ++advanced; });
    EXPECT_EQ(advanced, 4);
    EXPECT_EQ(log.count("no newFeaturePromoUi template"), 1u);
}

TEST_F(RoadFeatureManagerTest, TheScreenGetsTheFeatureAndRunsTheAdvanceOnlyWhenContinued) {
    gametest::ScopedTemplate promo{"tests/roadsort/feature_promo", [](engine::GameObject& root) {
                                       root.addComponent<RoadSort::NewFeaturePromoUI>();
                                   }};
    // Must be set before advertiseAfterLevel is called, since without a template the advance runs
    // at once and there would be no screen to inspect.
    refs->newFeaturePromoUi = engine::AssetRef<engine::GameObject>(promo.path());
    manager->features = {feature(5, 7, "bus-stops")};
    int advanced = 0;
    // Level 6 lies inside the range 5 to 6, so the advance is handed to the screen as its
    // continueAction and the counter stays at 0 until that is invoked.
    manager->advertiseAfterLevel(6, [&] { ++advanced; });
    EXPECT_EQ(advanced, 0);
    const auto screens = engine::findObjectsOfType<RoadSort::NewFeaturePromoUI>();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->feature.id, "bus-stops");
    EXPECT_EQ(screens[0]->feature.title, "New: bus-stops");
    ASSERT_TRUE(screens[0]->continueAction);
    screens[0]->continueAction();
    EXPECT_EQ(advanced, 1);
    // 7 is the level of first use and so outside the advertised range: the advance runs directly,
    // although the template is available.
    manager->advertiseAfterLevel(7, [&] { ++advanced; });
    EXPECT_EQ(advanced, 2) << "not advertised once it is in use";
}

// The choice follows the feature first used on the level: "first-level" at 3 gives the target
// arrow visualizer and "tunnels" at 5 the plain tutorial one. Cities at 6 have no visualizer of
// their own, and at 4 no feature starts, so both leave the type null.
TEST_F(RoadFeatureManagerTest, TunnelsAndTheFirstLevelDrawTheirRoadsWithTheTutorialVisualizers) {
    manager->features = {feature(1, 3, "first-level"), feature(3, 5, "tunnels"), feature(5, 6, "cities")};
    struct Case {
        int level;
        const engine::TypeInfo* type;
    };
    for (const Case& c :
         {Case{3, &engine::TypeRegistry::get<RoadSort::TutorialTargetArrowCarPathVisualizer>()},
          Case{5, &engine::TypeRegistry::get<RoadSort::TutorialCarPathVisualizer>()}, Case{6, nullptr},
          Case{4, nullptr}}) {
        // A new generator for each case, so a type set for one level cannot carry over into the
        // cases that expect null.
        auto* generator =
            engine::GameObject::create("Generator")->addComponent<RoadSort::RoadLevelGenerator>();
        manager->customizeGeneratorForLevel(c.level, generator);
        EXPECT_EQ(generator->pathVisualizerType, c.type) << "level " << c.level;
    }
}

TEST_F(RoadFeatureManagerTest, TheFirstBusStopLevelCalmsItsFirstLineAndHintsAfterEightSeconds) {
    manager->features = {feature(2, 4, "bus-stops"), feature(4, 6, "tunnels")};
    addLine(false);
    addLine(false);
    // Both lines start at the maximum, so the calmed first line can be told from the second, which
    // has to keep its limit and its zero delay.
    for (size_t i : {0u, 1u})
        spawnerOf(i)->maxConcurrentAgents = RoadSort::PedestrianSpawner::kMaxConcurrentPedestrians;
    manager->customizeMetaForLevel(4, false, meta.get());
    EXPECT_TRUE(hints.empty()) << "a level index of 0 changes nothing";

    // Same level and record as the call above; the second argument alone decides whether the first
    // use takes effect. The first line then has one agent at a time and at least 3 seconds between
    // spawns.
    manager->customizeMetaForLevel(4, true, meta.get());
    EXPECT_EQ(spawnerOf(0)->maxConcurrentAgents, 1);
    EXPECT_FLOAT_EQ(spawnerOf(0)->minSpawnDelay, 3.0f);
    EXPECT_EQ(spawnerOf(1)->maxConcurrentAgents, RoadSort::PedestrianSpawner::kMaxConcurrentPedestrians)
        << "only the first line";
    EXPECT_FLOAT_EQ(spawnerOf(1)->minSpawnDelay, 0.0f);
    EXPECT_EQ(hints, (std::vector<std::pair<bool, float>>{{false, 8.0f}}));

    // Drops the bus stop hint, so the one found next can come from the tunnels level alone.
    hints.clear();
    manager->customizeMetaForLevel(6, true, meta.get());
    EXPECT_EQ(hints, (std::vector<std::pair<bool, float>>{{false, 8.0f}})) << "tunnels hint as well";
}

// With an empty pedestrian list there is no first line to calm, hint at or wave from, and the
// manager must cope with that. The longer completion delay of 1.5 seconds does not depend on
// pedestrians and still applies.
TEST_F(RoadFeatureManagerTest, AFirstBusStopBoardWithoutPedestriansSchedulesNoHintAndNoWave) {
    manager->features = {feature(2, 4, "bus-stops")};
    manager->customizeMetaForLevel(4, true, meta.get());
    EXPECT_TRUE(hints.empty());
    auto* sequence = board->gameObject().addComponent<RoadSort::RoadBoardCompletionSequence>();
    manager->customizeCompletionForLevel(4, meta.get(), sequence);
    EXPECT_FLOAT_EQ(sequence->delayBeforeLevelCompletion, 1.5f);
    EXPECT_TRUE(under<RoadSort::PedestrianWaveFocusSequence>(level->gameObject()).empty());
    EXPECT_TRUE(meta->containers.empty());
}

// Four features with consecutive first uses, then level 6 where none starts. Cities get no extra
// delay, the same as level 6.
TEST_F(RoadFeatureManagerTest, FirstUsesLengthenTheCompletionAndBusStopsWaveFromTheFirstLine) {
    manager->features = {feature(1, 2, "first-level"), feature(2, 3, "tunnels"), feature(3, 4, "bus-stops"),
                         feature(4, 5, "cities")};
    addLine(true);
    struct Case {
        int level;
        float delay;
    };
    for (const Case& c : {Case{2, 1.0f}, Case{3, 1.0f}, Case{4, 1.5f}, Case{5, 0.0f}, Case{6, 0.0f}}) {
        // Each case adds another sequence to the board and checks the delay on that one. The
        // record is shared by all five cases, so the single wave and single container found
        // afterwards show that just the bus stop level adds them.
        auto* sequence = board->gameObject().addComponent<RoadSort::RoadBoardCompletionSequence>();
        manager->customizeCompletionForLevel(c.level, meta.get(), sequence);
        EXPECT_FLOAT_EQ(sequence->delayBeforeLevelCompletion, c.delay) << "level " << c.level;
    }
    const auto waves = under<RoadSort::PedestrianWaveFocusSequence>(level->gameObject());
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->gameObject().name(), "PedestrianWaveFocusSequence");
    EXPECT_EQ(waves[0]->spawner.get(), spawnerOf(0));
    EXPECT_FLOAT_EQ(waves[0]->delay, 1.0f);
    ASSERT_EQ(meta->containers.size(), 1u);
    EXPECT_EQ(meta->containers[0].get(), &waves[0]->gameObject());
}

// The id "bus-stops2" selects a different set of changes from "bus-stops": the pick-up hint arrows
// are switched off, each bus stop line gets an arrow, and the lines turn impatient one after
// another.
TEST_F(RoadFeatureManagerTest, SecondBusStopLevelMakesItsLinesImpatientInTurnWithArrowsAndOneLine) {
    manager->features = {feature(2, 4, "bus-stops2")};
    auto* hint = board->gameObject().addComponent<RoadSort::RoadPedestrianPickUpHint>();
    meta->roadPedestrianPickUpHint = hint;
    RoadSort::PedestrianEmotionMonitor* plain = addLine(false);
    std::vector<RoadSort::PedestrianEmotionMonitor*> stops{addLine(true), addLine(true), addLine(true)};
    manager->customizeMetaForLevel(4, true, meta.get());
    EXPECT_FALSE(hint->showHintArrows);

    const auto arrows = under<RoadSort::PathArrowVisualAtBusStop>(level->gameObject());
    ASSERT_EQ(arrows.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(arrows[i]->visualizer.get(), meta->pedestrians[i + 1].pathVisualizer.get());
    EXPECT_EQ(meta->containers.size(), 3u);

    // 1/64 is exact in binary floating point, so adding up frames does not drift and the checks
    // can sit one frame on either side of a deadline.
    const float frame = 1.0f / 64.0f;
    auto impatient = [&] {
        std::vector<bool> now;
        for (auto* m : stops)
            now.push_back(m->impatient);
        return now;
    };
    engine.runSeconds(1.0f + frame, frame);
    // Only the first bus stop's line asks for the scripted line (shown over its furthest pedestrian).
    EXPECT_EQ(
        (std::vector<bool>{stops[0]->isCustomBubble, stops[1]->isCustomBubble, stops[2]->isCustomBubble}),
        (std::vector<bool>{true, false, false}));
    // Brings the total to 319 frames, one short of 5 seconds, when no line may be impatient yet.
    // Two more frames reach 321 and the first line has turned; after that another line follows
    // every 3 seconds, at 8 and 11.
    engine.runSeconds(4.0f - 2 * frame, frame);
    EXPECT_EQ(impatient(), (std::vector<bool>{false, false, false}));
    engine.runSeconds(2 * frame, frame);
    EXPECT_EQ(impatient(), (std::vector<bool>{true, false, false}));
    engine.runSeconds(3.0f, frame);
    EXPECT_EQ(impatient(), (std::vector<bool>{true, true, false}));
    engine.runSeconds(3.0f, frame);
    EXPECT_EQ(impatient(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(plain->impatient) << "a line without a bus stop";
}

}  // namespace
