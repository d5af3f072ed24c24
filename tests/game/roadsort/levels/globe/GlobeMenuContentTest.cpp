// The shipped globe menu: the menu level, its globe model with an anchor per city, and the marker, arc
// and menu screen templates, played from the stored level index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/GameManager.h"
#include "game/core/PersistedInt.h"
#include "game/core/PrefabRefs.h"
#include "game/roadsort/levels/RoadMenuLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/globe/Globe.h"
#include "game/roadsort/levels/globe/GlobeManager.h"
#include "game/roadsort/levels/globe/GlobePoint.h"
#include "game/roadsort/levels/globe/GlobePointConnection.h"
#include "game/roadsort/levels/globe/RoadMenuUI.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/PrefabUtils.h"
#include "tests/game/support/FixedIndexStructure.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace {

// Runs the shipped menu level with its shipped templates and cities; the test itself sets up only
// the camera, the level index, the registries and the stored announced city. Each test calls
// build, looks at the menu at once or after some seconds, and ends by expecting no error in the
// log.
class GlobeMenuContent : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 64.f;

    // The road scene's registry: five tutorials, then the four shipped cities.
    void build(int storedLevelIndex, int announced) {
        engine.emplace();
        testsupport::resetServiceStandIns();
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setPosition({0, 0, -30});
        engine::GameObject* manager = engine::GameObject::create("GameManager");
        auto* structure = manager->addComponent<gametest::FixedIndexStructure>();
        structure->index = storedLevelIndex;
        manager->addComponent<GameManager>()->levelStructure = structure;
        // Inactive until its lists and templates are filled, so that the registry is complete by
        // the time it is activated.
        engine::GameObject* registry = engine::GameObject::createInactive("RoadSortPrefRefs");
        auto* refs = registry->addComponent<RoadSort::RoadSortPrefRefs>();
        // This entry does not shift the cities: with five tutorials a stored level of 6 gives 6 -
        // 5 - 1 = 0, Harborview.
        refs->unlockCarBodyTypeLevelDefinitions.emplace_back("roadsort/vehicle_intro");
        for (int i = 1; i <= 5; ++i)
            refs->tutorialLevelDefinitions.emplace_back("roadsort/tutorial_" + std::to_string(i));
        for (int i = 1; i <= 4; ++i)
            refs->cityDefinitions.emplace_back("roadsort/map_" + std::to_string(i));
        refs->globePoint = engine::AssetRef<engine::GameObject>("templates/roadsort/globe_point");
        refs->globePointConnection =
            engine::AssetRef<engine::GameObject>("templates/roadsort/globe_point_connection");
        refs->menuUi = engine::AssetRef<engine::GameObject>("templates/roadsort/road_menu");
        // No confetti template is set in this registry, and a reveal must still run to Play
        // without an error in the log.
        refs->globeCityCheckmarkEffect =
            engine::AssetRef<engine::GameObject>("templates/roadsort/globe_checkmark");
        registry->setActive(true);
        engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->gameTransition =
            engine::AssetRef<engine::GameObject>("templates/ui/game_transition");
        engine::AssetRef<PersistedInt> stored{std::string("roadsort/announced_city_index")};
        // Stored before the level is instantiated, as the menu compares it with the city reached
        // to decide on a reveal.
        stored->setValue(announced);
        engine::AssetRef<engine::GameObject> prefab{std::string("roadsort/menu_level")};
        ASSERT_NE(prefab.get(), nullptr);
        engine::GameObject* made = PrefabUtils::instantiatePrefab(*prefab, nullptr);
        ASSERT_NE(made, nullptr);
        level = made->getComponent<RoadSort::RoadMenuLevel>();
        ASSERT_NE(level, nullptr);
        auto managers = engine::findObjectsOfType<RoadSort::GlobeManager>();
        ASSERT_EQ(managers.size(), 1u);
        menu = managers[0];
    }
    // Returns the texts and not a count, so a failed comparison with the empty list prints the
    // messages themselves. Lines below Error are left out.
    static std::vector<std::string> errors(const engine::LogCapture& log) {
        std::vector<std::string> found;
        for (const engine::LogLine& line : log.lines())
            if (line.level >= engine::LogLevel::Error) found.push_back(line.text);
        return found;
    }
    // Rounds to the nearest frame: 0.25 s is 16 frames and 6 s is 384.
    void seconds(float s) { engine->runFrames(int(s / kFrame + 0.5f), kFrame); }
    std::vector<std::string> markerNames() const {
        std::vector<std::string> names;
        for (const auto& point : menu->globePoints)
            names.push_back(point->gameObject().name());
        return names;
    }

    gametest::TempSettings settings;
    std::optional<engine::Engine> engine;
    RoadSort::RoadMenuLevel* level = nullptr;
    RoadSort::GlobeManager* menu = nullptr;
};

// A stored level of 1 is still a tutorial, so the menu falls back to city 0; the test needs only
// the globe model that the level brings.
TEST_F(GlobeMenuContent, TheGlobeModelHasAnAnchorOnItsSurfaceForEveryCity) {
    engine::LogCapture log;
    build(1, 0);
    RoadSort::Globe* globe = menu->globe.get();
    ASSERT_NE(globe, nullptr);
    EXPECT_FLOAT_EQ(globe->radius, 7.25f);
    // The list ends at the first city without an anchor, so a size of 4 proves that every city has
    // one.
    globe->initializeCities(RoadSort::RoadSortPrefRefs::Instance()->cityDefinitions);
    ASSERT_EQ(globe->cities.size(), 4u);
    for (const RoadSort::Globe::City& city : globe->cities) {
        const engine::Vector3 offset = city.transform->position() - globe->transform().position();
        EXPECT_NEAR(offset.magnitude(), globe->radius, 1e-3f) << city.definition->name;
        // The anchor looks outward, so a marker placed on it stands on the surface.
        EXPECT_GT(engine::Vector3::dot(city.transform->forward(), offset.normalized()), 0.999f)
            << city.definition->name;
    }
    EXPECT_EQ(errors(log), std::vector<std::string>{});
}

TEST_F(GlobeMenuContent, TheMenuLevelRevealsTheCityAndShowsPlay) {
    struct Case {
        const char* what;
        int storedLevel, announced;
        std::vector<std::string> markers;
        size_t arcs;
        int announcedAfter;
    };
    // Stored levels 6, 7 and 8 give cities 0, 1 and 2. Only in the middle case is the city past
    // the announced one. It is also the only case with exactly one arc, which the checkmark check
    // below uses to pick it out.
    const Case cases[] = {
        {"first visit after the tutorials", 6, 0, {"City-Harborview"}, 0, 0},
        {"a newly reached city", 7, 0, {"City-Harborview", "City-Ridgeford"}, 1, 1},
        {"a revisit", 8, 2, {"City-Harborview", "City-Ridgeford", "City-Millbrook"}, 2, 2},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        build(c.storedLevel, c.announced);
        // Long enough for the level to make its screen, and too short for a flight or a reveal to
        // have ended.
        seconds(0.25f);
        ASSERT_NE(level->menuUi.get(), nullptr) << c.what;
        EXPECT_EQ(markerNames(), c.markers) << c.what;
        EXPECT_EQ(menu->lastAdvertisedUnlockedCityIndex->getValue(), c.announcedAfter) << c.what;
        EXPECT_FALSE(level->menuUi->isPlayButtonShown()) << c.what;
        // Has to outlast the longest case, the reveal of a new city, whose steps take several
        // seconds before Play shows.
        seconds(6);
        EXPECT_TRUE(level->menuUi->isPlayButtonShown()) << c.what;
        // Only a newly reached city marks the one passed on the way.
        EXPECT_EQ(engine::findObjectsOfType<RoadSort::GlobeCheckmarkEffect>().size(), c.arcs == 1 ? 1u : 0u)
            << c.what;
        const auto arcs = engine::findObjectsOfType<RoadSort::GlobePointConnection>();
        EXPECT_EQ(arcs.size(), c.arcs) << c.what;
        for (const RoadSort::GlobePointConnection* arc : arcs) {
            ASSERT_NE(arc->lineRenderer.get(), nullptr) << c.what;
            // An arc has at least two segments and so three points; fewer would mean that it was
            // not drawn to its end.
            EXPECT_GE(arc->lineRenderer->positionCount(), 3) << c.what;
        }
        for (const auto& point : menu->globePoints) {
            const float height =
                (point->transform().position() - menu->globe->transform().position()).magnitude();
            // Each marker stands on the surface, at most its own height above it.
            EXPECT_NEAR(height, 7.25f, 0.06f) << c.what;
        }
        EXPECT_EQ(errors(log), std::vector<std::string>{}) << c.what;
        engine.reset();
    }
}

// The reached city's name is drawn: the label says it, sits under a world-space canvas of the marker's
// own (a graphic without a canvas is never drawn), stands above the marker and faces the camera.
TEST_F(GlobeMenuContent, TheReachedCitysNameIsDrawnAboveItsMarkerFacingTheCamera) {
    engine::LogCapture log;
    // City index 7 - 5 - 1 = 1 is past the announced 0, so Ridgeford is revealed as the next
    // point, with Harborview as the current one. Both must still be set after the reveal has
    // ended.
    build(7, 0);
    seconds(6);
    RoadSort::GlobePoint* reached = menu->nextPoint.get();
    ASSERT_NE(reached, nullptr);
    const engine::Text* label = reached->text.get();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject().activeInHierarchy());
    EXPECT_EQ(label->text, "Ridgeford");
    const engine::Canvas* canvas = label->canvas();
    ASSERT_NE(canvas, nullptr) << "the name has a canvas to be drawn on";
    EXPECT_EQ(canvas->renderMode, engine::CanvasRenderMode::WorldSpace);
    EXPECT_TRUE(canvas->transform().isChildOf(reached->transform())) << "the canvas is the marker's own";
    const engine::Vector3 outward = (reached->transform().position() - menu->globe->transform().position());
    const engine::Vector3 rise = label->transform().position() - reached->transform().position();
    // The dot product keeps only the part of the rise that points away from the globe's centre, so
    // a name merely shifted sideways does not count as above.
    EXPECT_GT(engine::Vector3::dot(rise, outward.normalized()), 1.0f) << "the name stands above the marker";
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Facing means the same forward direction as the camera, to within about 2.6 degrees, not a
    // forward that points at it.
    EXPECT_GT(engine::Vector3::dot(label->transform().forward(), camera->transform().forward()), 0.999f);
    // The z value is the depth in front of the camera; a point behind it can still have x and y
    // inside the screen.
    const engine::Vector3 onScreen = camera->worldToScreenPoint(label->transform().position());
    EXPECT_GT(onScreen.z, 0.0f) << "in front of the camera";
    // The passed city keeps its name at half its size beside the new one.
    RoadSort::GlobePoint* passed = menu->currentPoint.get();
    ASSERT_NE(passed, nullptr);
    ASSERT_NE(passed->text.get(), nullptr);
    EXPECT_TRUE(passed->text->gameObject().activeInHierarchy());
    EXPECT_NEAR(passed->text->transform().localScale().x, 0.5f * label->transform().localScale().x, 1e-6f);
    EXPECT_EQ(errors(log), std::vector<std::string>{});
}

// Once the camera has flown to the city, its framing shows the whole globe inside the screen with the
// marker near the middle, on a portrait and a landscape screen alike.
TEST_F(GlobeMenuContent, TheCityFramingShowsTheWholeGlobeWithTheMarkerNearTheMiddle) {
    engine::LogCapture log;
    build(6, 0);
    seconds(6);
    const CameraMultiTargetDefinition* framing = menu->cameraDefinition.get();
    ASSERT_NE(framing, nullptr);
    RoadSort::GlobePoint* city = menu->currentPoint.get();
    ASSERT_NE(city, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The pose depends on the field of view, so the camera takes the framing's own before a pose
    // is worked out.
    camera->fieldOfView = framing->fieldOfView;
    const float radius = menu->globe->radius;
    const engine::Vector3 centre = menu->globe->transform().position();
    for (const float aspect : {540.f / 960.f, 960.f / 540.f}) {
        camera->setAspect(aspect);
        // Asks for the final pose directly, so no flight has to run again for each aspect. The
        // camera's aspect must be set first, as the pose is fitted to it.
        const std::optional<PositionAndRotation> pose =
            CameraMultiTarget::targetPositionAndRotation(*camera, *framing);
        ASSERT_TRUE(pose.has_value()) << aspect;
        camera->transform().setPosition(pose->position);
        camera->transform().setRotation(pose->rotation);
        // Viewport coordinates run from 0 to 1 across the screen, so 0.5 is the middle. The marker
        // may be off twice as far vertically as horizontally.
        const engine::Vector3 marker = camera->worldToViewportPoint(city->transform().position());
        EXPECT_NEAR(marker.x, 0.5f, 0.1f) << aspect;
        EXPECT_NEAR(marker.y, 0.5f, 0.2f) << aspect;
        // The globe's rim seen from the camera: the silhouette's edge points lie inside the screen.
        const engine::Vector3 toEye = (pose->position - centre).normalized();
        // The vectors side and up have length 1 and are square to each other and to the line from
        // the centre to the eye. The camera's own up would not do, since it need not be square to
        // that line when the camera looks past the centre.
        const engine::Vector3 side = engine::Vector3::cross(toEye, camera->transform().up()).normalized();
        const engine::Vector3 up = engine::Vector3::cross(side, toEye).normalized();
        float width = 0;
        for (const engine::Vector3& edge : {side, side * -1.f, up, up * -1.f}) {
            const engine::Vector3 onScreen = camera->worldToViewportPoint(centre + edge * radius);
            EXPECT_GT(onScreen.z, 0.f) << aspect;
            EXPECT_GT(onScreen.x, 0.f) << aspect;
            EXPECT_LT(onScreen.x, 1.f) << aspect;
            EXPECT_GT(onScreen.y, 0.f) << aspect;
            EXPECT_LT(onScreen.y, 1.f) << aspect;
            // Half the globe's width as a share of the screen width. Doubling gives the whole, and
            // on landscape the factor below turns it into a share of the height: 0.15 gives 0.3 x
            // 1.78, about 0.53, which passes, while on portrait the same 0.3 would fail.
            width = std::max(width, std::abs(onScreen.x - 0.5f));
        }
        // Large enough to read as the menu's subject, not a dot in the sky: its width against the narrow
        // side.
        EXPECT_GT(width * 2 * std::max(aspect, 1.f), 0.5f) << aspect;
    }
    EXPECT_EQ(errors(log), std::vector<std::string>{});
}

}  // namespace
