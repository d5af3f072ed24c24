/*
 * Checks how a car road's visualizer marks the road's ends, sinks the drawn road into them and
 * answers touches on a locked road. The fixture registers marker and lock templates, makes a
 * visualizer of the type that visualizerType names and runs two frames so that the markers exist.
 * Tests drag or touch through the scene, then read the markers, the drawn path, the lock objects
 * and the recorded haptics. A derived fixture changes just the type, so the tutorial visualizer
 * meets the same road.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/BoardPathUtils.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"
#include "game/services/VibrationManager.h"
#include "game/ui/TextSpeechBubble.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using engine::Vector3;
using RoadSort::CarPathVisualizer;
using RoadSort::PathSingleCellVisual;

constexpr const char* kMarkerPath = "tests/car_path_visualizer/marker";
constexpr const char* kLockPath = "tests/car_path_visualizer/lock";

// A car road from (1, 1) to (1, 5) on a board covering the whole grid, with tunnel markers and a lock.
class CarPathVisualizerTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    CarPathVisualizerTest() {
        // Each marker gets one open and one closed object, because isOpen reads the first entry of
        // both lists.
        engine::Resources::registerTemplateFactory(kMarkerPath, [](engine::GameObject& root) {
            auto* marker = root.addComponent<PathSingleCellVisual>();
            marker->openObjects.emplace_back(engine::GameObject::create("Open", &root.transform()));
            marker->closedObjects.emplace_back(engine::GameObject::create("Closed", &root.transform()));
        });
        // An empty object is enough for the lock, as the tests look only at its name, position and
        // lifetime.
        engine::Resources::registerTemplateFactory(kLockPath, [](engine::GameObject&) {});
    }
    ~CarPathVisualizerTest() override {
        for (const char* path : {kMarkerPath, kLockPath}) {
            engine::Resources::unload(path);
            engine::Resources::unregisterTemplateFactory(path);
        }
    }
    void SetUp() override {
        VibrationManager::reset();
        flags->vibration.setEnabled(true);
        auto* refs = engine::GameObject::createInactive("Refs")->addComponent<RoadSort::RoadSortPrefRefs>();
        refs->roadPathSingleCellVisual = engine::AssetRef<engine::GameObject>(std::string(kMarkerPath));
        refs->lockQuad = engine::AssetRef<engine::GameObject>(std::string(kLockPath));
        refs->gameObject().setActive(true);
        board->boardWidth = grid->gridWidth;
        board->boardHeight = grid->gridHeight;
        road = makeRoad({1, 1}, {1, 5}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
        visualizer =
            dynamic_cast<CarPathVisualizer*>(engine::GameObject::create("PathVisualizer", &level->transform())
                                                 ->addComponent(visualizerType()));
        // A fatal failure ends SetUp, and googletest then skips the test body, so no test runs
        // with a null visualizer.
        ASSERT_NE(visualizer, nullptr);
        visualizer->paths = road.group;
        visualizer->board = board;
        frames(2);
        // Drops what was recorded during the setup, so the tests count only their own haptics.
        engine::Haptics::clearCalls();
    }
    // SetUp calls this rather than the constructor, where a virtual call would not reach the
    // derived fixture's override.
    virtual const engine::TypeInfo& visualizerType() const { return CarPathVisualizer::staticType(); }
    // Both halves must agree: a marker that shows both objects, or neither, does not count as
    // open.
    static bool isOpen(const PathSingleCellVisual* marker) {
        return marker->openObjects[0]->activeSelf() && !marker->closedObjects[0]->activeSelf();
    }
    // The lock objects: under the road-sorting level, or the visualizer in a level of another kind.
    std::vector<engine::Transform*> locks() const {
        // A destroyed lock can still be listed among the children, so those are left out.
        // Searching both parents finds the lock wherever it was put.
        std::vector<engine::Transform*> found;
        for (const engine::Transform* parent : {&level->transform(), &visualizer->transform()})
            for (engine::Transform* child : parent->children())
                if (child->gameObject().name().starts_with("lock") && !child->gameObject().isDestroyed())
                    found.push_back(child);
        return found;
    }
    size_t warnings() const {
        size_t count = 0;
        for (const engine::HapticCall& call : engine::Haptics::calls())
            if (call.kind == engine::HapticCall::Kind::Preset && call.preset == engine::HapticPreset::Warning)
                ++count;
        return count;
    }

    Road road;
    CarPathVisualizer* visualizer = nullptr;
};

TEST_F(CarPathVisualizerTest, AOneCellEndShowsAClosedMarkerThatOpensWhenARoadDipsIntoIt) {
    PathSingleCellVisual* marker = visualizer->getSingleCellVisual({1, 5});
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(visualizer->getSingleCellVisual({1, 1}), nullptr);
    EXPECT_EQ(visualizer->singleCellVisuals.size(), 2u);
    EXPECT_FALSE(isOpen(marker));
    EXPECT_EQ(marker->transform().position(), centre({1, 5}));

    // The drag covers just the last two cells, so the road reaches one marker and not the other.
    drag({{1, 5}, {1, 4}});
    EXPECT_TRUE(isOpen(marker));
    EXPECT_FALSE(isOpen(visualizer->getSingleCellVisual({1, 1}))) << "no road reaches the other end yet";
    const RoadSort::RoadDrawer* drawer = nullptr;
    for (const auto& wrapper : visualizer->roads)
        if (wrapper.roadDrawer) drawer = wrapper.roadDrawer.get();
    ASSERT_NE(drawer, nullptr);
    const engine::BezierPath& drawn = drawer->getRoad()->bezierPath->bezierPath();
    // An open path has one more anchor than it has segments.
    const int anchors = drawn.numSegments() + 1;
    ASSERT_GE(anchors, 2);

    // The same piece without the dip, in the order it is drawn.
    std::vector<IntVec2> cells;
    // The dragged piece is the one with two cells. Its cells may run in either direction, so the
    // checks below first find out which end is the marker's.
    for (const RoadSort::PathWithPivot& piece : road.group->getConnectedPathWithPivot())
        if (piece.cells.size() == 2) cells = piece.cells;
    ASSERT_EQ(cells.size(), 2u);
    const std::vector<Vector3> plain =
        RoadSort::PathUtils::getPathPoints(*board, cells, true, {0, 0}, {0, 0}, true, true, false);
    // With equal counts, the drawn and plain points can be compared index by index.
    ASSERT_EQ(int(plain.size()), anchors);
    // The end at the marker's cell sinks to the tunnel's depth; the point next to it is pulled back.
    const bool atLast = cells.back() == IntVec2{1, 5};
    // If the cells run from (1, 4) to (1, 5), the sunken end is the last anchor and its neighbour
    // the one before. If they run the other way, these are anchors 0 and 1.
    const int end = atLast ? anchors - 1 : 0;
    const int next = atLast ? anchors - 2 : 1;
    const Vector3 sunk = drawn.getAnchor(end);
    EXPECT_FLOAT_EQ(sunk.y, CarPathVisualizer::kTunnelDepth);
    // Only the height changes at the sunken end, so x and z must still match the plain path.
    EXPECT_FLOAT_EQ(sunk.x, plain[size_t(end)].x);
    EXPECT_FLOAT_EQ(sunk.z, plain[size_t(end)].z);
    // Compares the distance alone, 0.35 of a cell, so it holds whichever way the piece runs.
    EXPECT_NEAR((drawn.getAnchor(next) - plain[size_t(next)]).magnitude(), 0.35f * grid->totalCellSize(),
                1e-4f);
    EXPECT_EQ(drawn.getAnchor(atLast ? 0 : anchors - 1), plain[size_t(atLast ? 0 : anchors - 1)])
        << "the end away from the group's ends stays";
    EXPECT_EQ(visualizer->singleCellVisuals.size(), 2u) << "markers are kept, not made again";
}

TEST_F(CarPathVisualizerTest, TouchingAFirmlyLockedRoadTwiceWithinTwoSecondsShowsOneLock) {
    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    ASSERT_EQ(visualizer->roads.size(), 1u);
    // The road is made of several parts, so all of them are locked and the touched one is sure to
    // be among them.
    for (RoadSort::DrawablePath* part : road.parts)
        part->setLockedFirmly(true);
    // On the drawn middle part, well inside two seconds of each other.
    const IntVec2 onRoad = road.midStart()->cells()[1];
    // Down and up on one cell is a plain tap, so nothing is dragged along the road.
    touchDown(onRoad);
    lift();
    frames(30);
    touchDown(onRoad);
    lift();
    ASSERT_EQ(locks().size(), 1u);
    // The second touch adds neither a lock nor a warning vibration.
    EXPECT_EQ(warnings(), 1u);
    const engine::Transform* lock = locks().front();
    // The lock sits half way along the drawn path, raised by 0.5, and not at the touched cell.
    const Vector3 middle =
        visualizer->roads[0].roadDrawer->getRoad()->bezierPath->path().getPointAtTime(0.5f) +
        Vector3{0, 0.5f, 0};
    EXPECT_NEAR((lock->position() - middle).magnitude(), 0.0f, 1e-4f);
    frames(120);
    EXPECT_TRUE(locks().empty()) << "the lock shrinks away";
}

class TutorialCarPathVisualizerTest : public CarPathVisualizerTest {
  protected:
    // Overriding the type is enough, because the base SetUp creates whatever this returns.
    const engine::TypeInfo& visualizerType() const override {
        return RoadSort::TutorialCarPathVisualizer::staticType();
    }
};

TEST_F(TutorialCarPathVisualizerTest, OnlyTheFirstMarkerSaysTunnel) {
    ASSERT_EQ(visualizer->singleCellVisuals.size(), 2u);
    std::vector<const TextSpeechBubble*> bubbles;
    // Bubbles are looked up by child name. A child of that name without the component would put a
    // null in the list, which is why the entry is checked before use.
    for (const auto& marker : visualizer->singleCellVisuals)
        if (const engine::Transform* child = marker->transform().find("TextSpeechBubble"))
            bubbles.push_back(child->gameObject().getComponent<TextSpeechBubble>());
    ASSERT_EQ(bubbles.size(), 1u);
    ASSERT_NE(bubbles[0], nullptr);
    // There are two markers but one bubble, and it must hang on the first marker in the list.
    EXPECT_EQ(bubbles[0]->transform().parent(), &visualizer->singleCellVisuals[0]->transform());
    EXPECT_EQ(bubbles[0]->message, "Tunnel");
    EXPECT_FLOAT_EQ(bubbles[0]->life, 3.0f);
    // The position is relative to the marker, so the bubble floats 0.75 above it wherever the
    // marker stands.
    EXPECT_EQ(bubbles[0]->transform().localPosition(), (Vector3{0, 0.75f, 0}));
}

}  // namespace
