/*
 * Exercises the board: how it takes its size from the grid, maps its coordinates to grid cells,
 * gates touch input, reports completion, tracks connections and pick-ups, turns cells into world
 * points and draws its surface. Most tests share a scene with a level, a grid and a board, and set
 * the board's fields directly before calling the method under test. Tests that look at the touch
 * controller or the side visuals call forceInitialize first. Input depends on the active flag,
 * completion and open pauses, and is brought up to date only at a refresh, so the order of calls
 * matters there.
 */
#include "game/roadsort/board/RoadSortBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/carroad/PedestrianPickUpCellBehavior.h"
#include "game/ui/ShowRedAlertUI.h"
#include "game/util/TransformUtils.h"
#include "tests/game/roadsort/board/RoadSortBoardTestScene.h"

namespace {

using engine::Vector3;
using RoadSort::RoadSortBoard;

// Compares with a small tolerance on each axis, because the positions are sums of float products
// and need not match exactly.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Keeps one entry for each report, so a board reported twice would show up as two entries.
class RecordingLevel : public RoadSort::BoardLevel {
  public:
    void handleBoardComplete(RoadSortBoard* board) override { completedBoards.push_back(board); }
    std::vector<RoadSortBoard*> completedBoards;
};

class RoadSortBoardTest : public ::testing::Test, public RoadSortBoardTestScene {
  protected:
    // The board gives out no reference to the alert it makes, so the tests search for it below the
    // level.
    std::vector<ShowRedAlertUI*> alerts() {
        std::vector<ShowRedAlertUI*> found;
        TransformUtils::findAll(&level->transform(), found, 5, true);
        return found;
    }
};

TEST_F(RoadSortBoardTest, ZeroSizesTakeTheGridAndAZeroSegmentTheWholeGrid) {
    grid->gridWidth = 7;
    grid->gridHeight = 5;
    // Only the height is given. It must survive the grid's 5, while the width, still zero, takes
    // the grid's 7. The segment covers the whole 7 by 5 grid and not the smaller board.
    board->boardHeight = 3;
    board->forceInitialize();
    EXPECT_EQ(board->boardWidth, 7);
    EXPECT_EQ(board->boardHeight, 3);
    EXPECT_EQ(board->segmentOnGrid, IntRect(0, 0, 7, 5));
    ASSERT_TRUE(board->touchController);
    EXPECT_EQ(board->touchController->board.get(), board);
    EXPECT_EQ(&board->touchController->gameObject(), &board->gameObject());
}

TEST_F(RoadSortBoardTest, AGivenSegmentIsKeptAndPaddingsCountTheFreeCellsAroundTheBoard) {
    // Position (2,1) with size 6 by 8, so the segment's last column is 2 + 6 - 1 = 7 and its last
    // row is 1 + 8 - 1 = 8.
    board->segmentOnGrid = IntRect(2, 1, 6, 8);
    board->boardToGridOffset = {3, 2};
    board->boardWidth = 4;
    board->boardHeight = 5;
    board->forceInitialize();
    EXPECT_EQ(board->segmentOnGrid, IntRect(2, 1, 6, 8));
    // The board starts at (3,2) and the segment at (2,1), which leaves one free column and one
    // free row.
    EXPECT_EQ(board->getGridOriginPaddingOnSegment(), IntVec2(1, 1));
    // Right 7 - 3 - 4 + 1, top 8 - 2 - 5 + 1.
    EXPECT_EQ(board->getGridEndPaddingOnSegment(), IntVec2(1, 2));
}

TEST_F(RoadSortBoardTest, CoordinatesBoundsAndCellLookupsFollowTheOffset) {
    board->boardToGridOffset = {2, 3};
    board->boardWidth = 3;
    board->boardHeight = 2;
    // The offset is simply added: (1,1) + (2,3) = (3,4).
    EXPECT_EQ(board->convertBoardCoordToGridCoord(IntVec2{1, 1}), IntVec2(3, 4));
    const std::vector<IntVec2> cells{{0, 0}, {2, 1}};
    EXPECT_EQ(board->convertBoardCoordToGridCoord(cells), (std::vector<IntVec2>{{2, 3}, {4, 4}}));

    // These cells are in grid coordinates. The board covers columns 2 to 4 and rows 3 to 4, so the
    // cases test its two opposite corners and the first cell beyond each side.
    struct Case {
        IntVec2 cell;
        bool inside;
    };
    for (const Case& c : {Case{{2, 3}, true}, Case{{4, 4}, true}, Case{{1, 3}, false}, Case{{5, 3}, false},
                          Case{{2, 2}, false}, Case{{2, 5}, false}})
        EXPECT_EQ(board->isWithinBounds(c.cell.x, c.cell.y), c.inside) << c.cell.toString();

    auto* pickUp = engine::GameObject::create("Stop")->addComponent<RoadSort::PedestrianPickUpCellBehavior>();
    // The same component is registered on the board's first cell and on the cell just left of the
    // board, so both grid cells exist and only the bounds check can tell them apart.
    grid->registerCellComponent(2, 3, pickUp);
    grid->registerCellComponent(1, 3, pickUp);
    // This lookup takes a grid cell and refuses one outside the board.
    EXPECT_NE(board->getCellOnBoard({2, 3}), nullptr);
    EXPECT_EQ(board->getCellOnBoard({1, 3}), nullptr);
    // This one takes a board cell and adds the offset without a bounds check: (-1,0) becomes grid
    // cell (1,3), which is found although it lies off the board.
    EXPECT_EQ(board->getCellRelativeToBoard({0, 0}), grid->getCell(2, 3));
    EXPECT_EQ(board->getCellRelativeToBoard({-1, 0}), grid->getCell(1, 3));
    // Looking up never makes a cell.
    EXPECT_EQ(board->getCellRelativeToBoard({1, 1}), nullptr);
    // Board cell (1,1) is grid cell (3,4), which must still be missing after the lookup.
    EXPECT_EQ(grid->getCell(3, 4), nullptr);
}

TEST_F(RoadSortBoardTest, CentreAndObservablePointsSpanTheBoardsCells) {
    grid->transform().setPosition({1.0f, 2.0f, 3.0f});
    board->boardToGridOffset = {2, 1};
    board->boardWidth = 4;
    board->boardHeight = 2;
    const float s = pitch();
    // The grid is centred on its transform, so its corner lies 5 pitches back. The offset and half
    // the board's size are added to that: along x 2 - 5 + 2 = -1 pitch from 1.0, along z 1 - 5 + 1
    // = -3 pitches from 3.0.
    expectNear(board->getCenterWorldPosition(),
               Vector3{1.0f + s * 2 - s * 5 + s * 2, 2.0f, 3.0f + s * 1 - s * 5 + s * 1});
    const std::vector<Vector3> points = board->getObservablePoints();
    ASSERT_EQ(points.size(), 2u);
    // The centres of the board's first and last cells; the last is (2 + 4 - 1, 1 + 2 - 1) = (5,2).
    expectNear(points[0], centre({2, 1}));
    expectNear(points[1], centre({5, 2}));
}

TEST_F(RoadSortBoardTest, PausesNestAndInputFollowsActiveCompletedAndPaused) {
    board->forceInitialize();
    EXPECT_TRUE(board->touchController->inputEnabled);  // before any refresh
    // Set on the field and not through setActive, so the refreshes that follow come from the
    // pauses.
    board->active = true;
    auto first = board->pauseInput();
    auto second = board->pauseInput();
    EXPECT_TRUE(board->isInputPaused());
    EXPECT_FALSE(board->touchController->inputEnabled);
    // One pause is still open, so input must stay off; only the last release turns it on again.
    first->release();
    EXPECT_TRUE(board->isInputPaused());
    EXPECT_FALSE(board->touchController->inputEnabled);
    second->release();
    EXPECT_FALSE(board->isInputPaused());
    EXPECT_TRUE(board->touchController->inputEnabled);

    board->markCompleted();
    EXPECT_FALSE(board->touchController->inputEnabled);
    // Reopening leaves input as it was until the next refresh.
    board->reset();
    EXPECT_FALSE(board->isCompleted());
    EXPECT_FALSE(board->touchController->inputEnabled);
    // Taking a pause and releasing it at once is used here just to cause a refresh.
    board->pauseInput()->release();
    EXPECT_TRUE(board->touchController->inputEnabled);
    board->setActive(false);
    EXPECT_FALSE(board->touchController->inputEnabled);
}

TEST_F(RoadSortBoardTest, TurningAHardBoardActiveShowsOneHardLevelAlert) {
    board->forceInitialize();
    board->hard = true;
    board->setActive(true);
    // The board is already active, so this call changes nothing and must not add a second alert.
    board->setActive(true);
    const std::vector<ShowRedAlertUI*> shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->gameObject().name(), "ShowRed");
    // The alert hangs under the level and not under the board that asked for it.
    EXPECT_EQ(shown[0]->transform().parent(), &level->transform());
    EXPECT_EQ(shown[0]->duration, 2.0f);
    EXPECT_EQ(shown[0]->message, "HARD LEVEL");
    EXPECT_TRUE(shown[0]->boss);
    EXPECT_TRUE(shown[0]->pulsateGlow);
    EXPECT_FALSE(shown[0]->stripes);
    EXPECT_TRUE(board->touchController->inputEnabled);
}

TEST_F(RoadSortBoardTest, NoAlertForACompletedHardBoardOrAnEasyOne) {
    board->forceInitialize();
    board->hard = true;
    // Set on the field, so the board is completed without going through markCompleted and its
    // report to the level.
    board->completed = true;
    board->setActive(true);
    EXPECT_TRUE(alerts().empty());
    // The board has to be turned off first. Otherwise the next setActive(true) would be no change,
    // and the lack of an alert would prove nothing about easy boards.
    board->setActive(false);
    board->hard = false;
    board->completed = false;
    board->setActive(true);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(RoadSortBoardTest, ACompletedBoardIsActiveWhileItsCentreIsOnScreen) {
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    // The tag is what marks this camera as the main one.
    cameraObject->tag = "MainCamera";
    cameraObject->transform().setPosition({0.0f, 0.0f, -20.0f});
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->orthographic = true;
    // The size is half the view's height, so the camera sees 20 units from bottom to top, with the
    // board's centre among them.
    camera->orthographicSize = 10.0f;
    board->forceInitialize();

    // The centre is in view, but an uncompleted board goes by its flag alone.
    EXPECT_FALSE(board->isActive());
    board->active = true;
    EXPECT_TRUE(board->isActive());
    board->active = false;
    board->markCompleted();
    EXPECT_TRUE(board->isActive());
    // Moving the camera 100 units aside takes the centre out of view while the board stays
    // completed.
    cameraObject->transform().setPosition({100.0f, 0.0f, -20.0f});
    EXPECT_FALSE(board->isActive());
}

TEST(RoadSortBoardLevelTest, MarkCompletedTellsTheLevelAboveIt) {
    // The shared scene is not used here, because the board needs a level that records its reports.
    // The engine must exist before any object is created.
    engine::Engine engine;
    auto* level = engine::GameObject::create("Level")->addComponent<RecordingLevel>();
    // An object between level and board makes sure that the level is found further up than the
    // direct parent.
    engine::GameObject* holder = engine::GameObject::create("Boards", &level->transform());
    auto* board = engine::GameObject::create("Board", &holder->transform())->addComponent<RoadSortBoard>();
    board->markCompleted();
    EXPECT_TRUE(board->isCompleted());
    EXPECT_EQ(level->completedBoards, std::vector<RoadSortBoard*>{board});
}

TEST_F(RoadSortBoardTest, ConnectionsListPartnersInRegistrationOrder) {
    auto* a = engine::GameObject::create("A")->addComponent<RoadSort::DrawablePath>();
    auto* b = engine::GameObject::create("B")->addComponent<RoadSort::DrawablePath>();
    auto* c = engine::GameObject::create("C")->addComponent<RoadSort::DrawablePath>();
    // Path a stands first in one connection and second in the other, so the partner must be found
    // from either side.
    auto ab = std::make_shared<RoadSort::PathConnection>(RoadSort::PathConnection{a, b});
    auto ca = std::make_shared<RoadSort::PathConnection>(RoadSort::PathConnection{c, a});
    board->registerPathConnection(ab);
    board->registerPathConnection(ca);
    EXPECT_EQ(board->getPathConnectionWithPath(a), (std::vector<RoadSort::DrawablePath*>{b, c}));
    EXPECT_EQ(board->getPathConnectionWithPath(b), (std::vector<RoadSort::DrawablePath*>{a}));
    EXPECT_TRUE(board->isConnectable(b, a, {0, 0}));
    // The cell passed in makes no difference to these answers.
    EXPECT_TRUE(board->isConnectable(a, c, {9, 9}));
    // b and c are both joined to a but not to each other; a shared partner is not enough.
    EXPECT_FALSE(board->isConnectable(b, c, {0, 0}));
    // The connection is named by its address. Removing it must leave the one between c and a in
    // place.
    board->unregisterPathConnection(ab.get());
    EXPECT_FALSE(board->isConnectable(a, b, {0, 0}));
    EXPECT_EQ(board->getPathConnectionWithPath(a), (std::vector<RoadSort::DrawablePath*>{c}));
}

TEST_F(RoadSortBoardTest, PickUpsOfAColourMustAllLieOnTheRoad) {
    auto* red1 = engine::GameObject::create("Red1")->addComponent<RoadSort::PedestrianPickUpCellBehavior>();
    auto* blue = engine::GameObject::create("Blue")->addComponent<RoadSort::PedestrianPickUpCellBehavior>();
    auto* red2 = engine::GameObject::create("Red2")->addComponent<RoadSort::PedestrianPickUpCellBehavior>();
    red1->color = red2->color = Common::ColorType::Red;
    blue->color = Common::ColorType::Blue;
    red1->cell = {1, 0};
    blue->cell = {5, 5};
    red2->cell = {2, 1};
    grid->registerCellComponent(1, 0, red1);
    grid->registerCellComponent(5, 5, blue);
    grid->registerCellComponent(1, 0, red2);  // the pick-up's own cell is what counts
    // The list goes cell by cell, so red2 comes before blue although it was registered later: it
    // shares grid cell (1,0) with red1.
    EXPECT_EQ(board->getAllPedestrianPickUps(),
              (std::vector<RoadSort::PedestrianPickUpCellBehavior*>{red1, red2, blue}));
    const std::vector<IntVec2> road{{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    // The road passes (1,0) and (2,1), the own cells of both red pick-ups.
    EXPECT_TRUE(board->willPathPickUpAllPedestrians(road, Common::ColorType::Red));
    EXPECT_FALSE(board->willPathPickUpAllPedestrians(road, Common::ColorType::Blue));
    // There is no green pick-up, so nothing can be missed and the answer is true.
    EXPECT_TRUE(board->willPathPickUpAllPedestrians(road, Common::ColorType::Green));
    // Contains (1,0), where red2 is registered, but not (2,1), its own cell, so one red pick-up is
    // missed.
    const std::vector<IntVec2> shortRoad{{0, 0}, {1, 0}};
    EXPECT_FALSE(board->willPathPickUpAllPedestrians(shortRoad, Common::ColorType::Red));
}

TEST_F(RoadSortBoardTest, SideVisualsAreLaidAlongTheBoardsSides) {
    board->boardWidth = 4;
    board->boardHeight = 2;
    engine::GameObject* right = engine::GameObject::create("Right", &board->transform());
    // The distance of 3 is a starting value that gets replaced; only the height of 0.5 is kept.
    right->transform().setLocalPosition({3.0f, 0.5f, 0.0f});
    engine::GameObject* top = engine::GameObject::create("Top", &board->transform());
    top->transform().setLocalPosition({0.0f, 0.2f, 7.0f});
    // A quarter turn about y makes this visual's own x axis run along the board's z.
    top->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
    board->sideVisuals = {&right->transform(), &top->transform()};
    board->forceInitialize();
    const float s = pitch();
    const Vector3 c = board->getCenterWorldPosition();
    // Half the board's width of 4 cells, which is 2 pitches, from the board's centre.
    expectNear(right->transform().localPosition(), Vector3{s * 4 / 2, 0.5f, 0.0f} + c);
    // Only the visual's own x is stretched: by 4 pitches here, and by 2 for the turned one below.
    expectNear(right->transform().localScale(), Vector3{s * 4, 1.0f, 1.0f});
    expectNear(top->transform().localPosition(), Vector3{0.0f, 0.2f, s * 2 / 2} + c);
    expectNear(top->transform().localScale(), Vector3{s * 2, 1.0f, 1.0f});
}

TEST_F(RoadSortBoardTest, PathPointsWithoutAGridOrWithOneWaypointAreEmpty) {
    const std::vector<IntVec2> one{{1, 1}};
    // The two overloads are separate entry points, so each one needs its own check against a
    // single waypoint.
    EXPECT_TRUE(board->getPathPoints(one, 0.0f, true, engine::Vector2{0.5f, 0.0f}).empty());
    EXPECT_TRUE(board->getPathPoints(one, true, 0.1f, true, true, IntVec2{1, 0}).empty());
    board->grid = nullptr;
    // Two waypoints would give points if there were a grid, so the empty result comes from the
    // missing grid alone.
    const std::vector<IntVec2> two{{1, 1}, {2, 1}};
    EXPECT_TRUE(board->getPathPoints(two, 0.0f, true, engine::Vector2{}).empty());
}

TEST_F(RoadSortBoardTest, PivotShiftsTheEndPointOfTwoWaypoints) {
    const float s = pitch();
    const std::vector<IntVec2> two{{1, 1}, {2, 1}};
    const std::vector<Vector3> points = board->getPathPoints(two, 0.3f, true, engine::Vector2{0.5f, 0.0f});
    // The end point is listed twice, so two waypoints give three points.
    ASSERT_EQ(points.size(), 3u);
    expectNear(points[0], centre({1, 1}));
    // A pivot of 0.5 moves the end by half a pitch along x, from the centre of the last cell to
    // its edge.
    expectNear(points[1], centre({2, 1}) + Vector3{s / 2, 0, 0});
    expectNear(points[2], centre({2, 1}) + Vector3{s / 2, 0, 0});
}

TEST_F(RoadSortBoardTest, AnLShapedPathGetsTwoRoundedPointsAtItsCorner) {
    const float s = pitch();
    const std::vector<IntVec2> l{{1, 1}, {2, 1}, {2, 2}};
    // q is the centre of the corner cell, e the direction going into the corner and d the
    // direction leaving it.
    const Vector3 q = centre({2, 1});
    const Vector3 e{1, 0, 0};
    const Vector3 d{0, 0, 1};
    const std::vector<Vector3> points = board->getPathPoints(l, 0.0f, true, engine::Vector2{});
    // The start, two points in place of the corner, and the end twice.
    ASSERT_EQ(points.size(), 5u);
    expectNear(points[0], centre({1, 1}));
    // The corner is cut 0.3 of a pitch before its centre, and the point leans 0.05 of a pitch
    // towards the way out. The next point mirrors this after the corner.
    expectNear(points[1], q - 0.3f * s * e + 0.05f * s * d);
    expectNear(points[2], q + 0.3f * s * d - 0.05f * s * e);
    expectNear(points[3], centre({2, 2}));
    expectNear(points[4], centre({2, 2}));
    // Without rounding the corner cell stays, twice.
    const std::vector<Vector3> sharp = board->getPathPoints(l, 0.0f, false, engine::Vector2{});
    // The count is the same as with rounding, so the points keep their indices.
    ASSERT_EQ(sharp.size(), 5u);
    expectNear(sharp[1], q);
    expectNear(sharp[2], q);
}

TEST_F(RoadSortBoardTest, ProviderPathPointsExtendToTheEdgesOrShiftAlongTheLastAxis) {
    const float s = pitch();
    // Half a cell less the margin of 0.1 passed to the calls below, so an extended end reaches 0.4
    // of a pitch past its cell's centre.
    const float x = 0.5f - 0.1f;
    const std::vector<IntVec2> up{{3, 3}, {3, 4}};
    const Vector3 dz{0, 0, 1};

    const std::vector<Vector3> extended = board->getPathPoints(up, true, 0.1f, true, false, IntVec2{});
    // The extended start, the two cell centres and the extended end.
    ASSERT_EQ(extended.size(), 4u);
    expectNear(extended[0], centre({3, 3}) - x * s * dz);
    expectNear(extended[1], centre({3, 3}));
    expectNear(extended[2], centre({3, 4}));
    expectNear(extended[3], centre({3, 4}) + x * s * dz);

    // Turning the first flag off drops both extended points and the end cell's centre, so a single
    // point remains.
    const std::vector<Vector3> plain = board->getPathPoints(up, false, 0.1f, true, false, IntVec2{});
    ASSERT_EQ(plain.size(), 1u);
    expectNear(plain[0], centre({3, 3}));

    // Along z only the pivot's y counts; along x only its x.
    const std::vector<Vector3> pivoted = board->getPathPoints(up, true, 0.1f, true, true, IntVec2{1, 1});
    ASSERT_EQ(pivoted.size(), 4u);
    // A pivot step of 1 is worth half a pitch. With the pivot in use the end is not extended as
    // well; the shifted point is listed twice instead.
    expectNear(pivoted[2], centre({3, 4}) + Vector3{0, 0, s / 2});
    expectNear(pivoted[3], centre({3, 4}) + Vector3{0, 0, s / 2});
    const std::vector<IntVec2> right{{3, 3}, {4, 3}};
    const std::vector<Vector3> sideways =
        board->getPathPoints(right, false, 0.1f, true, true, IntVec2{-1, 1});
    ASSERT_EQ(sideways.size(), 3u);
    // The road runs along x, so the pivot's -1 moves the end back by half a pitch and its y of 1
    // is ignored.
    expectNear(sideways[2], centre({4, 3}) + Vector3{-s / 2, 0, 0});
}

TEST_F(RoadSortBoardTest, GeneratePlacesAndScalesTheBoardOverItsCells) {
    grid->transform().setPosition({4.0f, 1.0f, -2.0f});
    board->boardWidth = 6;
    board->boardHeight = 3;
    engine::GameObject* surface = engine::GameObject::create("Surface", &board->transform());
    // The renderer shares this material, so the texture scale that generate sets can be read back
    // through the same pointer.
    auto material = std::make_shared<engine::Material>();
    surface->addComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    board->generate();
    expectNear(board->transform().position(), Vector3{4.0f, 1.0f, -2.0f});
    // The scale is the plain number of cells on each side, without the pitch, and the height stays
    // at 1.
    expectNear(board->transform().localScale(), Vector3{6.0f, 1.0f, 3.0f});
    // The board texture repeats once per cell.
    EXPECT_EQ(material->mainTextureScale(), (engine::Vector2{6.0f, 3.0f}));
}

TEST_F(RoadSortBoardTest, TheSurfaceShowsEachCellItsLinesAndAnEdgeBandOverThePlanesArea) {
    engine::GameObject* surface = engine::GameObject::create("Surface", &board->transform());
    auto* filter = surface->addComponent<engine::MeshFilter>();
    surface->addComponent<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>());
    // 64 and 65 lie on either side of the largest size drawn. Zero and negative sizes are refused
    // too, and 1 by 1 is the smallest board that is drawn.
    struct Case {
        int width, height;
        bool drawn;
    } cases[] = {{6, 3, true}, {1, 1, true}, {64, 2, true}, {0, 4, false}, {65, 4, false}, {-3, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        // Cleared for each case, so a mesh left over from the case before cannot pass for a new
        // one.
        filter->setSharedMesh(nullptr);
        board->boardWidth = c.width;
        board->boardHeight = c.height;
        board->drawCells();
        const auto& mesh = filter->sharedMesh();
        if (!c.drawn) {
            EXPECT_EQ(mesh, nullptr) << "sizes out of range draw nothing";
            continue;
        }
        ASSERT_NE(mesh, nullptr);
        // The plane it replaces: 10 x 10 in xz, facing up.
        expectNear(mesh->bounds().size(), Vector3{10, 0, 10});
        // White cells, darker lines between them and a darker band round the edge, one quad each.
        int cells = 0, lines = 0, band = 0;
        const auto& colours = mesh->colors();
        ASSERT_EQ(colours.size(), size_t(mesh->vertexCount()));
        // Each quad has four vertices of its own, so the colour of every fourth vertex stands for
        // one quad. Full white is a cell, a shade above 0.8 a line and anything darker the band.
        for (size_t v = 0; v < colours.size(); v += 4) {
            const float shade = colours[v].r;
            if (shade == 1.0f)
                ++cells;
            else if (shade > 0.8f)
                ++lines;
            else
                ++band;
        }
        // A side of w cells has w - 1 lines between them and a band strip at each end, 2w + 1
        // spans in all. A 6 by 3 board has 13 by 7 spans or 91 quads: 18 cells, 36 band pieces and
        // 37 lines.
        const int spansX = 2 * c.width + 1, spansZ = 2 * c.height + 1;
        EXPECT_EQ(cells, c.width * c.height);
        EXPECT_EQ(cells + lines + band, spansX * spansZ);
        // The four corner pieces lie on two edges each, so they are taken off once. A 1 by 1 board
        // gives 6 + 6 - 4 = 8 pieces around its one cell.
        EXPECT_EQ(band, 2 * spansX + 2 * spansZ - 4);
        for (const Vector3& n : mesh->normals())
            expectNear(n, Vector3::up());
        // No piece reaches further than a cell along either side.
        const auto& vs = mesh->vertices();
        // Compares the first and third vertex of each quad, which are taken as its opposite
        // corners. The plane is 10 units wide, so one cell of a 6-cell side measures 10 / 6 units.
        for (size_t v = 0; v < vs.size(); v += 4) {
            EXPECT_LE(std::abs(vs[v + 2].x - vs[v].x), 10.0f / float(c.width) + 1e-4f);
            EXPECT_LE(std::abs(vs[v + 2].z - vs[v].z), 10.0f / float(c.height) + 1e-4f);
        }
    }
}

}  // namespace
