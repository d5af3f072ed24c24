// The globe menu: two tutorials before four cities (Harborview, Ridgeford, Millbrook, Lakeshore), a globe
// with an anchor per city, marker and arc templates, and a stored announced city index.
#include "game/roadsort/levels/globe/GlobeManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/input/touch.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/GameManager.h"
#include "game/core/InputManager.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/globe/Globe.h"
#include "game/roadsort/levels/globe/GlobePoint.h"
#include "game/roadsort/levels/globe/GlobePointConnection.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "tests/game/support/FixedIndexStructure.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempContent.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

using RoadSort::GlobeManager;

// Marks the confetti effect's instances.
class TestConfetti : public engine::Behaviour {
    PP_TYPE_INLINE_NAMED(TestConfetti, engine::Behaviour, "Test.GlobeConfetti")
};

using gametest::FixedIndexStructure;

// The cases fit the stored index minus the tutorials minus 1, held at 0 or above, then taken
// modulo the city count. With 2 tutorials and 4 cities, 4 gives 1, 7 gives 4 and wraps to 0, and
// 12 gives 9 and wraps to 1. With no cities there is nothing to wrap by, so 9 gives the plain 6.
TEST(GlobeManagerTest, TheCityIndexFollowsTheStoredLevelIndexAndWraps) {
    struct Case {
        int stored, tutorials, cities, city;
    };
    for (const Case& c :
         {Case{0, 2, 4, 0}, Case{-3, 2, 4, 0}, Case{1, 2, 4, 0}, Case{3, 2, 4, 0}, Case{4, 2, 4, 1},
          Case{6, 2, 4, 3}, Case{7, 2, 4, 0}, Case{12, 2, 4, 1}, Case{9, 2, 0, 6}, Case{5, 0, 3, 1}})
        EXPECT_EQ(GlobeManager::cityIndexFor(c.stored, c.tutorials, c.cities), c.city)
            << c.stored << " with " << c.tutorials << " tutorials and " << c.cities << " cities";
}

// The framing scale comes from content: it is bounded before it sizes the camera's paddings, and a value
// that is no number leaves them as they stand.
TEST(GlobeManagerTest, TheFramingScaleIsBoundedBeforeItScalesAPadding) {
    // kCityPadding is 2, as scale 1 shows. Both 0 and -3 give 0.2, a lower bound of 0.1, and 1000
    // gives 100, an upper bound of 50. Infinity is not held to 50 but ignored like NaN, which
    // leaves 2.
    struct Case {
        float scale, padding;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {{1, 2},      {4, 8},   {0, 0.2f},     {-3, 0.2f},
                          {1000, 100}, {nan, 2}, {infinity, 2}, {-infinity, 2}};
    engine::Engine engine;
    auto* menu = engine::GameObject::create("Globe Menu")->addComponent<GlobeManager>();
    for (const Case& c : cases) {
        menu->framingScale = c.scale;
        EXPECT_FLOAT_EQ(menu->scaledPadding(GlobeManager::kCityPadding), c.padding) << c.scale;
    }
}

// Runs a whole menu on small templates and content written by the test. Each test calls build with
// a stored level index and an announced city, checks the state build leaves before a frame has
// run, then steps time with seconds or secondsUntilPlay.
class GlobeMenuScene : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 64.f;
    static constexpr const char* kCities[] = {"Harborview", "Ridgeford", "Millbrook", "Lakeshore"};

    GlobeMenuScene()
        : marker{"tests/globe/marker",
                 [](engine::GameObject& root) { root.addComponent<RoadSort::GlobePoint>(); }},
          arc{"tests/globe/arc",
              [](engine::GameObject& root) {
                  root.addComponent<engine::LineRenderer>();
                  root.addComponent<RoadSort::GlobePointConnection>();
              }},
          confetti{"tests/globe/confetti",
                   [](engine::GameObject& root) { root.addComponent<TestConfetti>(); }},
          checkmark{"tests/globe/checkmark",
                    [](engine::GameObject& root) { root.addComponent<RoadSort::GlobeCheckmarkEffect>(); }} {}

    // A menu at the stored level index with `announced` stored; `anchors` cities have an anchor.
    void build(int storedLevelIndex, int announced, int anchors = 4) {
        // A test may call build several times. The earlier engine and its objects end here, so the
        // pointers held by the fixture are stale until the lines below set them again.
        engine.reset();
        engine.emplace();
        testsupport::resetServiceStandIns();
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -30});

        engine::GameObject* manager = engine::GameObject::create("GameManager");
        auto* structure = manager->addComponent<FixedIndexStructure>();
        structure->index = storedLevelIndex;
        manager->addComponent<GameManager>()->levelStructure = structure;

        auto* refs =
            engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
        // Maps holding just their city (their empty grids are refused and logged; the menu reads only the
        // city).
        for (int i = 0; i < 4; ++i) {
            // Asset names count from 1 while kCities counts from 0: Ridgeford, at i = 1, is city_2
            // and map_2.
            const std::string n = std::to_string(i + 1);
            content.write("roadsort/city_" + n,
                          R"({"type": "RoadSort.RoadCityDefinition", "fields": {"name": ")" +
                              std::string(kCities[i]) + R"("}})");
            content.write("roadsort/map_" + n, R"({"type": "RoadSort.RoadMapDefinition", "fields": {"city": )"
                                               R"({"asset": "roadsort/city_)" +
                                                   n + R"("}}})");
        }
        // Two tutorials move the cities up by two: stored index 3 is Harborview, 6 is Lakeshore,
        // and 7 is Harborview again.
        refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_1");
        refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_2");
        for (const char* path : {"roadsort/map_1", "roadsort/map_2", "roadsort/map_3", "roadsort/map_4"})
            refs->cityDefinitions.emplace_back(path);
        refs->globePoint = engine::AssetRef<engine::GameObject>(marker.path());
        refs->globePointConnection = engine::AssetRef<engine::GameObject>(arc.path());
        refs->globeConfettiEffect = engine::AssetRef<engine::GameObject>(confetti.path());
        refs->globeCityCheckmarkEffect = engine::AssetRef<engine::GameObject>(checkmark.path());

        // Each anchor is named after its city and stands 1.25 from the next. With anchors = 1 only
        // Harborview has one, and the globe's list ends there.
        globe = engine::GameObject::create("Globe")->addComponent<RoadSort::Globe>();
        for (int i = 0; i < anchors; ++i)
            engine::GameObject::create(kCities[i], &globe->transform())
                ->transform()
                .setPosition({float(i) * 1.25f, 0, -7.25f});
        globe->initializeCities(refs->cityDefinitions);

        level = engine::GameObject::create("Menu")->addComponent<RoadSort::RoadMenuLevel>();
        hub = engine::GameObject::create("Input", &level->transform())->addComponent<Vimbel::InputManager>();
        // Kept inactive until playButton is assigned, so that the field is set by the time the
        // screen is activated.
        engine::GameObject* screenObject = engine::GameObject::createInactive("MenuUi", &level->transform());
        engine::GameObject* playObject = engine::GameObject::create("Play", &screenObject->transform());
        screen = screenObject->addComponent<RoadSort::RoadMenuUI>();
        screen->playButton = playObject->addComponent<engine::Button>();
        screenObject->setActive(true);
        level->menuUi = screen;

        content.write("progress/last_city", R"({"type": "PersistedInt", "fields": {"key": "LastCity"}})");
        engine::AssetRef<PersistedInt> stored{std::string("progress/last_city")};
        // The announced index must be stored before forceInitialize, which compares it with the
        // city reached and may raise it.
        stored->setValue(announced);
        menu = engine::GameObject::create("GlobeManager", &level->transform())->addComponent<GlobeManager>();
        menu->globe = globe;
        menu->lastAdvertisedUnlockedCityIndex = stored;
        // Runs the setup here instead of on a later frame, so the fields the manager reads have to
        // be assigned above. The tests rely on this when they look at the markers right after
        // build.
        menu->forceInitialize();
    }

    // Adding 0.5 rounds to the nearest frame: 0.55 s is 35.2 frames and runs 35, 0.2 s is 12.8 and
    // runs 13.
    void seconds(float s) { engine->runFrames(int(s / kFrame + 0.5f), kFrame); }
    // Seconds until Play shows, frame by frame up to `limit`; -1 when it does not.
    float secondsUntilPlay(float limit) {
        // The button is looked at before a frame runs, so one already shown gives 0. The limit is
        // included: 3 s looks at frames 0 to 192.
        for (int frame = 0; frame * kFrame <= limit; ++frame) {
            if (screen->isPlayButtonShown()) return frame * kFrame;
            engine->runFrames(1, kFrame);
        }
        return -1;
    }
    std::vector<std::string> markerNames() const {
        std::vector<std::string> names;
        for (const auto& point : menu->globePoints)
            names.push_back(point->gameObject().name());
        return names;
    }
    template <class T>
    static size_t count() {
        return engine::findObjectsOfType<T>().size();
    }
    int storedAnnounced() const { return menu->lastAdvertisedUnlockedCityIndex->getValue(); }

    // Members are destroyed in reverse order, so the engine and its objects go before the
    // templates, content and settings they use.
    gametest::TempSettings settings;
    gametest::TempContent content;
    gametest::ScopedTemplate marker, arc, confetti, checkmark;
    std::optional<engine::Engine> engine;
    RoadSort::Globe* globe = nullptr;
    RoadSort::RoadMenuLevel* level = nullptr;
    RoadSort::RoadMenuUI* screen = nullptr;
    Vimbel::InputManager* hub = nullptr;
    GlobeManager* menu = nullptr;
};

// Nothing here is newly reached. A stored level of 5 gives 5 - 2 - 1 = 2, which equals the
// announced 2, so three markers and the two arcs between them stand at once. Stored 7 wraps to
// city 0, below the announced 3, and must not lower the stored value.
TEST_F(GlobeMenuScene, AnnouncedCitiesAreBuiltAtOnceAndPlayShowsAfterTheFlight) {
    struct Case {
        const char* what;
        int storedLevel, announced;
        std::vector<std::string> markers;
        size_t arcs;
        int current;
        int announcedAfter;
    };
    const Case cases[] = {
        {"first visit after the tutorials", 3, 0, {"City-Harborview"}, 0, 0, 0},
        {"a revisit", 5, 2, {"City-Harborview", "City-Ridgeford", "City-Millbrook"}, 2, 2, 2},
        // Past the last city the index wraps to 0; the city at the stored index is not built.
        {"wrapped around", 7, 3, {"City-Harborview", "City-Ridgeford", "City-Millbrook"}, 2, 0, 3},
    };
    for (const Case& c : cases) {
        build(c.storedLevel, c.announced);
        EXPECT_EQ(markerNames(), c.markers) << c.what;
        EXPECT_EQ(count<RoadSort::GlobePointConnection>(), c.arcs) << c.what << ": drawn at once";
        ASSERT_NE(menu->currentPoint.get(), nullptr) << c.what;
        EXPECT_EQ(menu->currentPoint.get(), menu->globePoints[size_t(c.current)].get()) << c.what;
        EXPECT_EQ(menu->nextPoint.get(), nullptr) << c.what;
        EXPECT_FALSE(screen->isPlayButtonShown()) << c.what;
        const float play = secondsUntilPlay(3);
        // The flight lasts about one second; the two bounds admit frames 61 to 70.
        EXPECT_GE(play, 0.95f) << c.what;
        EXPECT_LE(play, 1.1f) << c.what;
        EXPECT_EQ(count<TestConfetti>(), 0u) << c.what;
        EXPECT_EQ(count<RoadSort::GlobePointConnection>(), c.arcs) << c.what;
        EXPECT_TRUE(menu->currentPoint->didPlantFlag) << c.what << ": the camera flew to it";
        EXPECT_EQ(storedAnnounced(), c.announcedAfter) << c.what;
    }
}

// Stored level 4 gives city 1, one past the announced 0. The reveal runs in order: confetti on the
// previous city by 0.55 s, a checkmark by 1.05 s, the arc by 2.55 s, confetti on the new city by
// 3.05 s, then Play.
TEST_F(GlobeMenuScene, ANewlyReachedCityIsStoredFirstThenRevealedFromThePreviousOne) {
    build(4, 0);
    EXPECT_EQ(markerNames(), (std::vector<std::string>{"City-Harborview", "City-Ridgeford"}));
    // Storing first means that a menu left halfway does not reveal the city again, as the second
    // build below shows with 1 stored.
    EXPECT_EQ(storedAnnounced(), 1) << "stored before the animation";
    EXPECT_EQ(menu->currentPoint.get(), menu->globePoints[0].get());
    EXPECT_EQ(menu->nextPoint.get(), menu->globePoints[1].get());
    EXPECT_EQ(count<RoadSort::GlobePointConnection>(), 0u) << "no arc to the new city yet";
    seconds(0.55f);
    EXPECT_EQ(count<TestConfetti>(), 1u) << "confetti on the previous city";
    EXPECT_EQ(menu->globePoints[0]->getComponentInChildren<TestConfetti>() != nullptr, true);
    seconds(0.5f);
    EXPECT_EQ(count<RoadSort::GlobeCheckmarkEffect>(), 1u);
    seconds(1.5f);
    EXPECT_EQ(count<RoadSort::GlobePointConnection>(), 1u) << "the arc grows";
    seconds(0.5f);
    EXPECT_EQ(count<TestConfetti>(), 2u);
    EXPECT_NE(menu->globePoints[1]->getComponentInChildren<TestConfetti>(), nullptr);
    EXPECT_FALSE(screen->isPlayButtonShown());
    EXPECT_GE(secondsUntilPlay(1), 0.4f);
    EXPECT_TRUE(screen->isPlayButtonShown());
    EXPECT_TRUE(menu->globePoints[1]->didPlantFlag);

    build(4, 1);
    EXPECT_EQ(menu->nextPoint.get(), nullptr) << "announced already";
    EXPECT_EQ(count<RoadSort::GlobePointConnection>(), 1u);
}

TEST_F(GlobeMenuScene, ACityWithoutAnAnchorIsReportedAndPlayShowsAtOnce) {
    // Has to start before build, where the message is logged. The count spans the globe's own
    // setup and the manager's, so neither may repeat it.
    engine::LogCapture log;
    build(4, 0, 1);
    EXPECT_EQ(log.count("Unable to find globe point for city! map_2"), 1u) << "reported once";
    EXPECT_EQ(menu->globePoints.size(), 1u);
    // City index 1 has no marker, so there is neither a flight nor a reveal to wait for. Play must
    // then show before any frame has run, or the player could not go on.
    EXPECT_EQ(menu->currentPoint.get(), nullptr);
    EXPECT_TRUE(screen->isPlayButtonShown());
    EXPECT_EQ(storedAnnounced(), 0) << "nothing was announced";
}

TEST_F(GlobeMenuScene, TheGlobeTurnsByDragOnceTheRevealHasEnded) {
    build(3, 0);
    auto drag = [this] {
        hub->handleTouch(0, {400, 300}, engine::TouchPhase::Began);
        hub->handleTouch(0, {500, 300}, engine::TouchPhase::Moved);
        hub->handleTouch(0, {500, 300}, engine::TouchPhase::Ended);
    };
    drag();
    EXPECT_FALSE(globe->didRegisterTouch);
    EXPECT_NEAR(engine::Quaternion::angle(globe->transform().rotation(), engine::Quaternion::identity()), 0,
                1e-3f)
        << "no turn during the reveal";
    ASSERT_GE(secondsUntilPlay(2), 0);
    EXPECT_TRUE(globe->didRegisterTouch);
    drag();
    // A move of 100 turns the globe by -10 degrees, 0.1 a unit. The drag made during the reveal
    // must have left nothing behind, or the angle would be larger.
    const engine::Quaternion expected = engine::Quaternion::angleAxis(-10, engine::Vector3::up());
    EXPECT_NEAR(engine::Quaternion::angle(globe->transform().rotation(), expected), 0, 0.05f);
}

TEST_F(GlobeMenuScene, TwoPlayTapsGiveOneTransition) {
    build(3, 0);
    ASSERT_GE(secondsUntilPlay(2), 0);
    engine::LogCapture log;
    screen->playButton->press();
    screen->playButton->press();
    seconds(0.2f);
    EXPECT_EQ(log.count("transitionToNextLevel"), 0u) << "the camera zooms first";
    // The two waits make 13 and 6 frames, so the transition falls after frame 13 and by frame 19.
    seconds(0.1f);
    EXPECT_EQ(log.count("transitionToNextLevel"), 1u);
    // Waits well past the time a zoom started by the second tap would need to end in a transition
    // of its own.
    seconds(0.5f);
    EXPECT_EQ(log.count("transitionToNextLevel"), 1u);
}

TEST(RoadMenuUITest, TheDeveloperResetDeletesStoredSettingsOnlyInADeveloperBuild) {
    // The flag is static and outlives the test, so it is put back at the end. The checks in the
    // loop are EXPECTs, which carry on after a failure and so reach that line.
    const bool wasDeveloperBuild = engine::Application::isDeveloperBuild();
    for (const bool developer : {false, true}) {
        gametest::TempSettings settings;
        engine::Engine engine;
        settings.store().setInt("Stars", 12);
        settings.store().save();
        auto* screen = engine::GameObject::create("MenuUi")->addComponent<RoadSort::RoadMenuUI>();
        engine::Application::setDeveloperBuild(developer);
        EXPECT_EQ(screen->debugResetAllPrefs(), developer);
        EXPECT_EQ(settings.store().getInt("Stars", -1), developer ? -1 : 12) << developer;
        // Reads the store again from what was saved, so a deletion that was never saved would show
        // 12 here.
        settings.reopen();
        EXPECT_EQ(settings.store().getInt("Stars", -1), developer ? -1 : 12) << "as stored, " << developer;
    }
    engine::Application::setDeveloperBuild(wasDeveloperBuild);
}

}  // namespace
