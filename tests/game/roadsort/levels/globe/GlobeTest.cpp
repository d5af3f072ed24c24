/*
 * Checks the globe, its arcs and its city markers one at a time. The arc tests build on each
 * other: a segment count and a height profile give the points of an arc, a sub-path cuts a line of
 * points to a length, and the last of them lets a drawn arc grow frame by frame. The static
 * functions are called with plain values, while the rest runs in an engine made for the test. The
 * marker tests share a fixture that puts one marker above a globe under a tilted camera.
 */
#include "game/roadsort/levels/globe/Globe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/globe/GlobePoint.h"
#include "game/roadsort/levels/globe/GlobePointConnection.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using RoadSort::Globe;
using RoadSort::GlobePointConnection;

void expectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The count is ten times the distance with the fraction dropped, and at least 2: 1.25 gives 12,
// 1.35 gives 13, and 0.1 would give 1 and is raised to 2.
TEST(GlobeTest, AnArcHasTenSegmentsPerUnitAndAtLeastTwo) {
    struct Case {
        float distance;
        int segments;
    };
    for (const Case& c : {Case{1.25f, 12}, Case{0.1f, 2}, Case{0.0f, 2}, Case{1.35f, 13}}) {
        const engine::Vector3 p0{0, 0, -7.25f};
        EXPECT_EQ(GlobePointConnection::segmentCount(p0, p0 + engine::Vector3{c.distance, 0, 0}), c.segments)
            << c.distance;
    }
}

// The values fit 1 - |i - half| / half, where half is the segment count halved and rounded down.
// For 13 segments half is 6, so i = 7 gives 5/6 and i = 13 gives -1/6. At least two segments keep
// half from being 0.
TEST(GlobeTest, TheProfilePeaksInTheMiddleAndAnOddCountEndsBelowZero) {
    struct Case {
        int i;
        int segments;
        float ratio;
    };
    for (const Case& c :
         {Case{0, 12, 0}, Case{3, 12, 0.5f}, Case{6, 12, 1}, Case{12, 12, 0}, Case{0, 2, 0}, Case{1, 2, 1},
          Case{2, 2, 0}, Case{1, 13, 1.f / 6}, Case{6, 13, 1}, Case{7, 13, 5.f / 6}, Case{11, 13, 1.f / 6},
          Case{12, 13, 0}, Case{13, 13, -1.f / 6}})
        EXPECT_FLOAT_EQ(GlobePointConnection::profileRatio(c.i, c.segments), c.ratio)
            << c.i << " of " << c.segments;
}

TEST(GlobeTest, ArcPointsLieOnTheSurfaceRaisedByTheEasedProfile) {
    engine::Engine engine;
    auto* globe = engine::GameObject::create("Globe")->addComponent<Globe>();
    // The maximum is added on top of the minimum: the ends stand at 7.25 + 0.1 and the middle at
    // 7.25 + 0.1 + 0.5 = 7.85, where 7.25 is the radius a new globe has.
    const engine::FloatRange elevation{0.1f, 0.5f};
    const engine::Vector3 p0{0, 0, -7.25f};
    // 12 segments: 13 points, the middle one highest.
    std::vector<engine::Vector3> points = GlobePointConnection::arcPoints(
        *globe, p0, p0 + engine::Vector3{1.25f, 0, 0}, elevation, engine::Ease::Linear);
    ASSERT_EQ(points.size(), 13u);
    EXPECT_NEAR(points[0].magnitude(), 7.35f, 1e-4f);
    EXPECT_NEAR(points[6].magnitude(), 7.85f, 1e-4f);
    // The second end lies about 7.357 from the centre, yet its arc point is at 7.35: a point takes
    // only its direction from the ends, and its height from the radius and the profile.
    EXPECT_NEAR(points[12].magnitude(), 7.35f, 1e-4f);
    expectNear(points[0].normalized(), p0.normalized(), "the arc starts above the first marker");
    // 13 segments: the last point lies a sixth of the maximum below the minimum.
    points = GlobePointConnection::arcPoints(*globe, p0, p0 + engine::Vector3{1.35f, 0, 0}, elevation,
                                             engine::Ease::Linear);
    ASSERT_EQ(points.size(), 14u);
    EXPECT_NEAR(points[13].magnitude(), 7.25f + 0.1f - 0.5f / 6, 1e-4f);
}

// The line is 1 + 2 = 3 long. A length of 2 takes the first stretch whole and half of the second,
// ending at (1, 1, 0). A length of 0 still gives two points, both at the start, and a length past
// the end gives the whole line, not an extension.
TEST(GlobeTest, ASubPathStopsAtExactlyItsLength) {
    const std::vector<engine::Vector3> line{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    ASSERT_FLOAT_EQ(GlobePointConnection::getPointLength(line), 3);
    struct Case {
        float length;
        std::vector<engine::Vector3> expected;
    };
    const std::vector<Case> cases{
        {0, {{0, 0, 0}, {0, 0, 0}}},
        {0.5f, {{0, 0, 0}, {0.5f, 0, 0}}},
        {2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}},
        {3, line},
        {10, line},
    };
    for (const Case& c : cases) {
        const std::vector<engine::Vector3> sub = GlobePointConnection::getSubPathPoints(line, c.length);
        ASSERT_EQ(sub.size(), c.expected.size()) << c.length;
        for (size_t i = 0; i < sub.size(); ++i)
            expectNear(sub[i], c.expected[i], std::to_string(c.length));
    }
}

TEST(GlobeTest, AnAnimatedArcGrowsAtSixUnitsPerSecond) {
    engine::Engine engine;
    auto* globe = engine::GameObject::create("Globe")->addComponent<Globe>();
    auto makePoint = [&](const char* name, engine::Vector3 at) {
        auto* point = engine::GameObject::create(name)->addComponent<RoadSort::GlobePoint>();
        point->globe = globe;
        point->transform().setPosition(at);
        return point;
    };
    engine::GameObject* arcObject = engine::GameObject::create("Arc");
    auto* line = arcObject->addComponent<engine::LineRenderer>();
    auto* arc = arcObject->addComponent<GlobePointConnection>();
    arc->globe = globe;
    arc->from = makePoint("City-A", {0, 0, -7.25f});
    arc->to = makePoint("City-B", {1.25f, 0, -7.25f});
    arc->lineRenderer = line;
    engine.runFrames(1, 1.f / 60);
    const std::vector<engine::Vector3> full = arc->getPoints();
    // numberOfPoints holds the segment count, 12 for a distance of 1.25; an arc has one point more
    // than that.
    EXPECT_EQ(arc->numberOfPoints, 12);
    const float length = GlobePointConnection::getPointLength(full);
    arc->showConnection(true);
    // At 6 units and 60 frames a second an arc 1.6 long takes 16 frames, and this runs 8. The
    // bounds below are wide, since the frame count is cut to a whole number.
    engine.runFrames(int(length / GlobePointConnection::kGrowUnitsPerSecond * 60 / 2), 1.f / 60);
    const float halfway = GlobePointConnection::getPointLength(line->getPositions());
    EXPECT_GT(halfway, 0.2f * length);
    EXPECT_LT(halfway, 0.9f * length);
    engine.runFrames(int(length / GlobePointConnection::kGrowUnitsPerSecond * 60) + 2, 1.f / 60);
    EXPECT_EQ(line->getPositions().size(), full.size());
    EXPECT_NEAR(arc->width, length, 1e-4f);
}

TEST(GlobeTest, ADragTurnsTheGlobeAboutTheCameraUpAxisOnly) {
    engine::Engine engine;
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->addComponent<engine::Camera>();
    // The tilt makes the camera's up differ from the world's, so a turn about the world's up would
    // fail the comparison.
    cameraObject->transform().setRotation(engine::Quaternion::euler(30, 20, 0));
    auto* globe = engine::GameObject::create("Globe")->addComponent<Globe>();
    globe->handleTouchMoved({100, 0});
    const engine::Quaternion expected = engine::Quaternion::angleAxis(-10, cameraObject->transform().up());
    // Two quaternions of opposite sign are the same rotation, so the rotations are compared by
    // what they do to three axes, not by their components.
    for (engine::Vector3 axis :
         {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 1}})
        expectNear(globe->transform().rotation() * axis, expected * axis, "after the drag");
}

// Spaces go wherever they stand, at the ends and doubled ones too, so the model's anchor for New
// York has to be called NewYork.
TEST(GlobeTest, AnchorsAreNamedAfterTheCityWithoutSpaces) {
    for (const auto& [city, anchor] : std::vector<std::pair<std::string, std::string>>{
             {"Harborview", "Harborview"}, {"New York", "NewYork"}, {" San  Jose ", "SanJose"}})
        EXPECT_EQ(Globe::anchorName(city), anchor);
}

// The list must end at the gap and not skip it, so that index i in cities stays map i + 1.
// Skipping Millbrook would put Lakeshore at index 2, which is Millbrook's place.
TEST(GlobeTest, ACityWithoutAnAnchorIsReportedAndEndsTheList) {
    engine::LogCapture log;
    engine::Engine engine;
    engine::GameObject* model = engine::GameObject::create("GlobeModel");
    auto* globe = model->addComponent<Globe>();
    engine::GameObject* continent = engine::GameObject::create("Continent", &model->transform());
    engine::GameObject* region = engine::GameObject::create("Region", &continent->transform());
    // Three levels down, while Ridgeford is a direct child: the search has to go through the whole
    // model.
    engine::GameObject* harborview = engine::GameObject::create("Harborview", &region->transform());
    engine::GameObject::create("Ridgeford", &model->transform());
    // Millbrook (the third city) has no anchor; Lakeshore after it has one.
    engine::GameObject::create("Lakeshore", &model->transform());
    std::vector<engine::AssetRef<RoadSort::RoadMapDefinition>> maps;
    for (const char* path : {"roadsort/map_1", "roadsort/map_2", "roadsort/map_3", "roadsort/map_4"})
        maps.emplace_back(path);
    globe->initializeCities(maps);
    ASSERT_EQ(globe->cities.size(), 2u);
    EXPECT_EQ(globe->cities[0].transform.get(), &harborview->transform());
    EXPECT_EQ(globe->cities[0].definition->name, "Harborview");
    EXPECT_EQ(globe->cities[1].definition->name, "Ridgeford");
    EXPECT_EQ(log.count("Unable to find globe point for city! map_3"), 1u);
}

// A marker above a globe, with its flag and name label, under a main camera.
class GlobePointTest : public ::testing::Test {
  protected:
    GlobePointTest() {
        engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        cameraObject->transform().setRotation(engine::Quaternion::euler(20, 30, 0));
        globe = engine::GameObject::create("Globe")->addComponent<Globe>();
        // The marker is inactive while its fields are assigned and is activated last, so it starts
        // with its globe, flag and text in place.
        engine::GameObject* markerObject = engine::GameObject::createInactive("City-Harborview");
        markerObject->transform().setPosition({0, 0, -10});
        flag = engine::GameObject::create("Flag", &markerObject->transform());
        flag->setActive(false);
        flag->transform().setLocalPosition({0, 0, 0.2f});
        engine::GameObject* label = engine::GameObject::createInactive("Name", &markerObject->transform());
        label->transform().setLocalScale({2, 2, 2});
        marker = markerObject->addComponent<RoadSort::GlobePoint>();
        marker->globe = globe;
        marker->distanceFromGlobe = 0.5f;
        marker->flag = &flag->transform();
        marker->text = label->addComponent<engine::Text>();
        markerObject->setActive(true);
    }
    void seconds(float s) { engine.runFrames(int(s * 60 + 0.5f), 1.f / 60); }

    engine::Engine engine;
    Globe* globe = nullptr;
    engine::GameObject* flag = nullptr;
    RoadSort::GlobePoint* marker = nullptr;
};

// Planting puts the marker at the radius plus distanceFromGlobe, 7.25 + 0.5 = 7.75, in its own
// direction from the centre.
TEST_F(GlobePointTest, TheFlagIsPlantedOnceDroppingInFromAUnitFurtherOut) {
    marker->plantFlag();
    expectNear(marker->transform().position(), {0, 0, -7.75f}, "on the surface below the marker");
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_NEAR(engine::Vector3::distance(flag->transform().localPosition(), {0, 0, 0.2f}), 1, 1e-4f)
        << "starts a unit out";
    seconds(0.6f);
    expectNear(flag->transform().localPosition(), {0, 0, 0.2f}, "settled");
    // No frame runs after this call, so a drop begun again would leave the flag a unit out.
    marker->plantFlag();
    expectNear(flag->transform().localPosition(), {0, 0, 0.2f}, "a second planting does nothing");
}

// showCityNameText returns true only when it makes the name appear; while the name is up it
// returns false, and hiding the name lets it return true again.
TEST_F(GlobePointTest, TheCityNameShowsOnceUntilHiddenShrinksAndFacesTheCamera) {
    engine::AssetRef<RoadSort::RoadCityDefinition> harborview{std::string("roadsort/city_1")};
    ASSERT_TRUE(harborview);
    marker->city.definition = harborview.get();
    EXPECT_TRUE(marker->showCityNameText());
    EXPECT_FALSE(marker->showCityNameText());
    EXPECT_EQ(marker->text->text, "Harborview");
    EXPECT_TRUE(marker->text->gameObject().activeSelf());
    seconds(0.5f);
    EXPECT_NEAR(marker->text->color().a, 1, 1e-4f);
    const engine::Quaternion view = engine::Camera::main()->transform().rotation();
    for (engine::Vector3 axis : {engine::Vector3{1, 0, 0}, engine::Vector3{0, 0, 1}})
        expectNear(marker->text->transform().rotation() * axis, view * axis, "billboarded");
    // The size is reckoned from the original scale: 2 is halved to 1 and comes back as 2, with no
    // frame needed in between.
    marker->setCityNameShrunk(true);
    expectNear(marker->text->transform().localScale(), {1, 1, 1}, "half its size");
    marker->setCityNameShrunk(false);
    expectNear(marker->text->transform().localScale(), {2, 2, 2}, "its size again");
    marker->hideCityNameText();
    EXPECT_FALSE(marker->text->gameObject().activeSelf());
    EXPECT_TRUE(marker->showCityNameText());
}

TEST_F(GlobePointTest, TheEffectsPlayUnderTheMarker) {
    gametest::ScopedTemplate confetti{"tests/globe/confetti", [](engine::GameObject&) {}};
    gametest::ScopedTemplate checkmark{"tests/globe/checkmark", [](engine::GameObject& root) {
                                           root.addComponent<RoadSort::GlobeCheckmarkEffect>();
                                       }};
    auto* refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    refs->globeConfettiEffect = engine::AssetRef<engine::GameObject>(confetti.path());
    refs->globeCityCheckmarkEffect = engine::AssetRef<engine::GameObject>(checkmark.path());
    // Children are counted because the empty confetti template has no component to search for: the
    // flag and the name make 2, and the two effects bring it to 4.
    const size_t before = marker->transform().children().size();
    marker->showConfettiEffect();
    marker->showCheckmarkEffect();
    EXPECT_EQ(marker->transform().children().size(), before + 2);
    EXPECT_NE(marker->getComponentInChildren<RoadSort::GlobeCheckmarkEffect>(), nullptr);
}

}  // namespace
