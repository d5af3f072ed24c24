// The visibility grid: a 20 x 20 grid of 1-unit cells around the origin under an orthographic camera
// looking straight down on a square screen, seeing x and z from -8 to 8 (cells 2 to 18 on both axes).
#include "game/roadsort/board/ObservableManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"

namespace {

using RoadSort::ObservableManager;

// Records what it was told.
class RecordingObservable : public engine::Behaviour, public RoadSort::Observable {
    PP_TYPE_INLINE_NAMED(RecordingObservable, engine::Behaviour, "Test.RecordingObservable")
  public:
    void setObserved(bool observed) override { told.push_back(observed); }
    std::vector<engine::Vector3> getObservedPoints() override { return points; }

    // Set before registering: the manager turns these points into one rectangle of cells, from the
    // lowest to the highest cell they fall in.
    std::vector<engine::Vector3> points;
    std::vector<bool> told;
};

class ObservableManagerTest : public ::testing::Test {
  protected:
    // The manager is not handed a camera; the one tagged MainCamera is there before it
    // initialises. On a square screen the half height of 8 is also the half width.
    ObservableManagerTest() {
        engine::Screen::reset();
        engine::Screen::setSize(1000, 1000);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;
        cameraObject->transform().setPosition({0, 20, 0});
        cameraObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        Level* level = engine::GameObject::create("Level")->addComponent<Level>();
        manager =
            engine::GameObject::create("Observables", &level->transform())->addComponent<ObservableManager>();
        // The sizes come before forceInitialize(), since the grid's corner depends on them: 20
        // cells of 1 unit centred on the origin start at -10.
        manager->cellSize = 1.0f;
        manager->width = 20;
        manager->height = 20;
        manager->forceInitialize();
    }
    // The screen size is static and would otherwise carry over into the next test.
    ~ObservableManagerTest() override { engine::Screen::reset(); }

    RecordingObservable* observable(std::vector<engine::Vector3> points) {
        auto* o = engine::GameObject::create("Observed")->addComponent<RecordingObservable>();
        o->points = std::move(points);
        return o;
    }
    // The view is compared with the grid when a frame runs, so a move without a frame would tell
    // nobody.
    void panTo(engine::Vector3 position) {
        camera->transform().setPosition(position);
        frames(1);
    }
    void frames(int n) { engine.runFrames(n, 1.0f / 60.0f); }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    ObservableManager* manager = nullptr;
};

// With this grid a coordinate x falls in cell x + 9.5, rounded, with halves going to the even
// number: 0 gives 9.5 and so 10, while -1 gives 8.5 and so 8. Cells outside the grid are returned
// as they are, huge values stop at 2^29 either way, and NaN becomes 0.
TEST_F(ObservableManagerTest, CellCoordinatesRoundHalvesToEvenAndSaturate) {
    struct Case {
        engine::Vector3 point;
        IntVec2 cell;
    };
    // leftBottomPosition is (-10, 0, -10): cell k's centre lies at k - 9.5.
    const Case cases[] = {
        {{-9.5f, 0, -9.5f}, {0, 0}},  {{0.0f, 0, 0.0f}, {10, 10}},  // the border of 9 and 10
        {{-1.0f, 0, 1.0f}, {8, 10}},  {{8.0f, 0, -8.0f}, {18, 2}},  // borders of 8/9 and 17/18, 1/2
        {{-12.f, 0, 30.f}, {-2, 40}}, {{1e30f, 0, -1e30f}, {1 << 29, -(1 << 29)}},
        {{NAN, 0, 0.5f}, {0, 10}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager->getCellCoord(c.point), c.cell) << c.point.x << ", " << c.point.z;
    EXPECT_EQ(manager->getCellCenterWorldPosition({0, 0}), (engine::Vector3{-9.5f, 0, -9.5f}));
    // Indexes run from 0 to 19; one step past either end gives null, so callers have to check.
    EXPECT_EQ(manager->getCell(20, 0), nullptr);
    EXPECT_EQ(manager->getCell(0, -1), nullptr);
    EXPECT_NE(manager->getCell(19, 19), nullptr);
}

TEST_F(ObservableManagerTest, TheFirstFrameShowsWhatTheCameraSeesAndAStillCameraChangesNothing) {
    RecordingObservable* inside = observable({{0, 0, 0}, {1, 0, 1}});
    RecordingObservable* outsideView = observable({{9, 0, 9}});  // cell 18.5: 18, the view's last
    engine::LogCapture log;
    // Both points of the first one land in cell 10, and as rectangle edges are inclusive, a single
    // cell has equal left and right.
    EXPECT_TRUE(manager->registerObservable(inside, 0.0f));
    EXPECT_TRUE(manager->registerObservable(outsideView, 0.0f));
    // (1, 1) lies on the border of cells 10 and 11 and goes to the even one.
    EXPECT_TRUE(log.contains("Registering observable " + IntRect::fromLTRB(10, 10, 10, 10).toString()));
    EXPECT_TRUE(log.contains("Registering observable " + IntRect::fromLTRB(18, 18, 18, 18).toString()));
    EXPECT_EQ(inside->told, std::vector<bool>{false}) << "the camera rectangle starts empty";
    frames(1);
    // The view's edges at -8 and 8 give 1.5 and 17.5, which round to the even cells 2 and 18.
    EXPECT_EQ(manager->cameraCellBounds, IntRect::fromLTRB(2, 2, 18, 18));
    EXPECT_EQ(inside->told, (std::vector<bool>{false, true}));
    EXPECT_EQ(outsideView->told, (std::vector<bool>{false, true}));
    frames(30);
    EXPECT_EQ(inside->told.size(), 2u) << "a camera that does not move tells nothing";
    EXPECT_EQ(outsideView->told.size(), 2u);
}

// The first frame shows rows 2 to 18, so row 19 is out of view. It gets no second false, because
// calls follow changes only.
TEST_F(ObservableManagerTest, PanningAlongZTellsOnlyTheObservablesThatEnterOrLeave) {
    RecordingObservable* nearTop = observable({{0, 0, 9.6f}});      // cell row 19
    RecordingObservable* middle = observable({{0, 0, 0.5f}});       // row 10
    RecordingObservable* nearBottom = observable({{0, 0, -7.6f}});  // row 2
    for (auto* o : {nearTop, middle, nearBottom})
        manager->registerObservable(o, 0.0f);
    frames(1);
    EXPECT_EQ(nearTop->told, std::vector<bool>{false});
    panTo({0, 20, 2});  // rows 4 to 20
    // The view now spans z from -6 to 10, that is 3.5 and 19.5, rounded to 4 and 20. Row 20 is
    // past the grid, yet the stored rectangle keeps it.
    EXPECT_EQ(manager->cameraCellBounds, IntRect::fromLTRB(2, 4, 18, 20));
    EXPECT_EQ(nearTop->told, (std::vector<bool>{false, true}));
    EXPECT_EQ(middle->told, (std::vector<bool>{false, true})) << "in view before and after: no call";
    EXPECT_EQ(nearBottom->told, (std::vector<bool>{false, true, false}));
    panTo({0, 20, 0});
    EXPECT_EQ(nearBottom->told, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(nearTop->told, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(middle->told.size(), 2u);
}

TEST_F(ObservableManagerTest, ALargeObservableStaysObservedUntilItsLastCellLeaves) {
    // The points give 0.5 and 18.5, so the observable covers columns 0 to 18 of row 10, including
    // the cells between its two points.
    RecordingObservable* wide = observable({{-9, 0, 0}, {9, 0, 0}});
    manager->registerObservable(wide, 0.0f);
    frames(1);
    // The view starts at x = 8, which is column 18, so one shared column is enough to stay
    // observed.
    panTo({16, 20, 0});  // columns 18 and up: the observable's column 18 and 19 still in view
    EXPECT_EQ(wide->told, (std::vector<bool>{false, true}));
    // From x = 22 on the view starts at column 32, and nothing is shared any more.
    panTo({30, 20, 0});
    EXPECT_EQ(wide->told, (std::vector<bool>{false, true, false}));
}

// Registration returns false when no grid cell is covered, but still reports the unobserved state
// once.
TEST_F(ObservableManagerTest, OutsideTheGridOrWithoutPointsAnObservableIsToldFalseOnce) {
    RecordingObservable* away = observable({{50, 0, 50}, {60, 0, 60}});
    RecordingObservable* empty = observable({});
    EXPECT_FALSE(manager->registerObservable(away, 0.0f));
    EXPECT_FALSE(manager->registerObservable(empty, 0.0f));
    frames(1);
    // This view does cover the points at 50 and 60; the observable stays silent because it was
    // never entered in a cell.
    panTo({50, 20, 50});
    panTo({0, 20, 0});
    EXPECT_EQ(away->told, std::vector<bool>{false});
    EXPECT_EQ(empty->told, std::vector<bool>{false});
}

// Registering is not deduplicated: each call adds its own wrapper and its own first report, so
// every registration needs its own unregister call.
TEST_F(ObservableManagerTest, UnregisteringRemovesOneWrapperPerCellAndADestroyedObservableIsNotCalled) {
    RecordingObservable* twice = observable({{0, 0, 0}});
    manager->registerObservable(twice, 0.0f);
    manager->registerObservable(twice, 0.0f);
    const IntVec2 cell = manager->getCellCoord({0, 0, 0});
    EXPECT_EQ(manager->getCell(cell.x, cell.y)->observables.size(), 2u);
    manager->unregisterObservable(twice);
    EXPECT_EQ(manager->getCell(cell.x, cell.y)->observables.size(), 1u);
    frames(1);
    // Two reports of false come from the two registrations, and the single true from the one
    // wrapper left.
    EXPECT_EQ(twice->told, (std::vector<bool>{false, false, true}));

    RecordingObservable* gone = observable({{1, 0, 1}});
    manager->registerObservable(gone, 0.0f);
    // Both observables share cell (10, 10), so the pan has to step over the destroyed one and
    // still reach the other.
    engine::destroyImmediate(&gone->gameObject());
    panTo({40, 20, 0});  // would tell it false
    EXPECT_EQ(twice->told.back(), false);
}

// Tilted up by 30 degrees, the centre ray never meets y = 0 in front of the camera, and the zero
// vector stands for no hit. Callers can't tell that from a real hit at the origin.
TEST_F(ObservableManagerTest, ARayAlongTheGroundOrBehindTheCameraMeetsItAtTheOrigin) {
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->transform().setPosition({3, 5, 3});
    camera->transform().setRotation(engine::Quaternion::euler(-30, 0, 0));  // looking up
    EXPECT_EQ(manager->screenToWorldOnGroundPlane({500, 500}), engine::Vector3{});
    camera->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    const engine::Vector3 below = manager->screenToWorldOnGroundPlane({500, 500});
    EXPECT_NEAR(below.x, 3.0f, 1e-3f);
    EXPECT_NEAR(below.z, 3.0f, 1e-3f);
}

// The view's upper edge points 30.01 - 30 = 0.01 degrees below the horizon, so from a height of 1
// it meets the ground about 5,700 units away. The stored rectangle keeps that reach; only the
// cells visited are limited to the grid, and the observable in cell (10, 10) is still told.
TEST_F(ObservableManagerTest, ACameraNearlyAlongTheGroundClampsItsRectangleToTheGrid) {
    RecordingObservable* o = observable({{0, 0, 0}});
    manager->registerObservable(o, 0.0f);
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->transform().setPosition({0, 1, -5});
    camera->transform().setRotation(engine::Quaternion::euler(30.01f, 0, 0));  // the top edge grazes y = 0
    frames(1);
    const IntRect bounds = manager->cameraCellBounds;
    EXPECT_GT(bounds.top(), 1000) << "far beyond the grid";
    EXPECT_EQ(manager->getCell(bounds.left(), bounds.top()), nullptr);
    EXPECT_EQ(o->told, (std::vector<bool>{false, true}));
}

}  // namespace
