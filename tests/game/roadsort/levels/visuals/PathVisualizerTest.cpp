#include "game/roadsort/levels/visuals/PathVisualizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/services/VibrationManager.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using RoadSort::PathVisualizer;

class PathVisualizerTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    void SetUp() override {
        VibrationManager::reset();
        flags->vibration.setEnabled(true);
        road = makeRoad({1, 1}, {1, 5}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
        visualizer =
            engine::GameObject::create("PathVisualizer", &level->transform())->addComponent<PathVisualizer>();
        visualizer->paths = road.group;
        visualizer->board = board;
        frames(2);
        engine::Haptics::clearCalls();
    }
    size_t mediumImpacts() const {
        size_t count = 0;
        for (const engine::HapticCall& call : engine::Haptics::calls())
            if (call.kind == engine::HapticCall::Kind::Preset &&
                call.preset == engine::HapticPreset::MediumImpact)
                ++count;
        return count;
    }
    size_t drawnRoads() const {
        size_t count = 0;
        for (const auto& wrapper : visualizer->roads)
            if (wrapper.roadDrawer && wrapper.roadDrawer->getRoad()) ++count;
        return count;
    }

    Road road;
    PathVisualizer* visualizer = nullptr;
};

TEST_F(PathVisualizerTest, OneCellPiecesGetNoRoadAndJoiningThePartsPlaysOneHaptic) {
    EXPECT_EQ(visualizer->connectedPathCount, 2) << "each end's two parts meet in one cell";
    EXPECT_EQ(visualizer->roads.size(), 2u);
    EXPECT_EQ(drawnRoads(), 0u);
    EXPECT_EQ(mediumImpacts(), 0u) << "the first refresh is silent";

    drag({{1, 1}, {1, 2}, {1, 3}});
    EXPECT_EQ(drawnRoads(), 1u) << "the drawn part is a road, the others stay cells";
    const size_t afterGrowing = mediumImpacts();

    drag({{1, 3}, {1, 4}, {1, 5}});
    ASSERT_EQ(visualizer->roads.size(), 1u);
    EXPECT_EQ(drawnRoads(), 1u);
    EXPECT_EQ(mediumImpacts(), afterGrowing + 1) << "the pieces merged once";
    EXPECT_FALSE(visualizer->roads[0].pathStates.empty());
}

TEST_F(PathVisualizerTest, OffCameraTheRoadsGoAndComingBackDrawsThemInTheStyle) {
    auto* style = visualizer->gameObject().addComponent<RoadSort::LineRoadView>();
    visualizer->roadVisual = style;
    drag({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    ASSERT_EQ(drawnRoads(), 1u);
    EXPECT_EQ(visualizer->roads[0].roadDrawer->getRoad()->visual.get(), style);
    engine::Handle<engine::GameObject> drawerObject = &visualizer->roads[0].roadDrawer->gameObject();

    visualizer->setObserved(false);
    EXPECT_TRUE(visualizer->roads.empty());
    visualizer->refresh();
    EXPECT_TRUE(visualizer->roads.empty()) << "an unseen road is not drawn";
    frames(1);
    EXPECT_FALSE(drawerObject) << "its drawer is destroyed";

    visualizer->setObserved(true);
    ASSERT_EQ(drawnRoads(), 1u);
    EXPECT_NE(style->strip(RoadSort::RoadStripView::kOuterName), nullptr);
    EXPECT_EQ(style->objects.size(), 2u) << "the same strips rebuilt";
}

TEST_F(PathVisualizerTest, TheObservedPointsAreTheSolutionsCellCentres) {
    const std::vector<engine::Vector3> points = visualizer->getObservedPoints();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), centre({1, 1}));
    EXPECT_EQ(points.back(), centre({1, 5}));
}

}  // namespace
