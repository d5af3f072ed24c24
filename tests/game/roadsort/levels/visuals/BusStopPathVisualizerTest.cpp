/*
 * Draws a tutorial pedestrian road and checks what its visualizer sets round it: a speech bubble,
 * a pole, tiles and walls. The constructor registers a template for each piece, and SetUp points
 * the registry at them before it makes the road and the visualizer and runs two frames. Tests then
 * drag along the road and read the visualizer's fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/BoardVisualShells.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/WallsVisualizer.h"
#include "game/ui/TextSpeechBubble.h"
#include "tests/game/roadsort/board/DrawableRoadTestScene.h"

namespace {

using engine::Vector3;

constexpr const char* kTilePath = "tests/bus_stop/tile";
constexpr const char* kPolePath = "tests/bus_stop/pole";
constexpr const char* kWallsPath = "tests/bus_stop/walls";

// A tutorial pedestrian road from (2, 2) to (4, 3) with the registry's tile, pole and walls.
class BusStopPathVisualizerTest : public ::testing::Test, public DrawableRoadTestScene {
  protected:
    BusStopPathVisualizerTest() {
        engine::Resources::registerTemplateFactory(
            kTilePath, [](engine::GameObject& root) { root.addComponent<RoadSort::CellVisual>(); });
        // The pole's model is a child of its own, so a test can tell its offset from the position
        // of the root.
        engine::Resources::registerTemplateFactory(kPolePath, [](engine::GameObject& root) {
            root.addComponent<RoadSort::BusStopPole>()->pole =
                &engine::GameObject::create("Pole", &root.transform())->transform();
        });
        engine::Resources::registerTemplateFactory(
            kWallsPath, [](engine::GameObject& root) { root.addComponent<RoadSort::WallsVisualizer>(); });
    }
    // Templates are registered by path in static tables that outlive the test, so both the loaded
    // template and its factory are removed.
    ~BusStopPathVisualizerTest() override {
        for (const char* path : {kTilePath, kPolePath, kWallsPath}) {
            engine::Resources::unload(path);
            engine::Resources::unregisterTemplateFactory(path);
        }
    }
    void SetUp() override {
        auto* refs = engine::GameObject::createInactive("Refs")->addComponent<RoadSort::RoadSortPrefRefs>();
        refs->pedestrianCellVisual = engine::AssetRef<engine::GameObject>(std::string(kTilePath));
        refs->busStopPole = engine::AssetRef<engine::GameObject>(std::string(kPolePath));
        refs->wallsVisualizer = engine::AssetRef<engine::GameObject>(std::string(kWallsPath));
        refs->gameObject().setActive(true);
        road = makeRoad({2, 2}, {4, 3}, {{2, 2}, {3, 2}, {4, 2}, {4, 3}});
        visualizer = engine::GameObject::create("PathVisualizer", &level->transform())
                         ->addComponent<RoadSort::TutorialBusStopPathVisualizer>();
        // The road group and the board are set before the first frame, as the visualizer draws
        // from them.
        visualizer->paths = road.group;
        visualizer->board = board;
        frames(2);
    }
    // Looks at direct children only. The pointers are good as long as the bubbles live, so tests
    // ask again after a drag.
    std::vector<const TextSpeechBubble*> bubbles() const {
        std::vector<const TextSpeechBubble*> found;
        for (engine::Transform* child : visualizer->transform().children())
            if (auto* bubble = child->gameObject().getComponent<TextSpeechBubble>()) found.push_back(bubble);
        return found;
    }

    Road road;
    RoadSort::TutorialBusStopPathVisualizer* visualizer = nullptr;
};

TEST_F(BusStopPathVisualizerTest, ATutorialStopSaysPickUpPedestrianOnceOverItsLastCell) {
    ASSERT_EQ(bubbles().size(), 1u);
    const TextSpeechBubble* bubble = bubbles()[0];
    EXPECT_EQ(bubble->message, "Pick up pedestrian");
    EXPECT_FLOAT_EQ(bubble->life, 3.0f);
    // The pieces are drawn in order, so the last one drawn is the far end's.
    const Vector3 over = bubble->transform().position() - Vector3{0, 2, 0};
    EXPECT_TRUE(over == centre({2, 2}) || over == centre({4, 3})) << "2 above a road end";

    drag({{2, 2}, {3, 2}, {4, 2}, {4, 3}});
    EXPECT_EQ(bubbles().size(), 1u) << "said once";
}

TEST_F(BusStopPathVisualizerTest, TheStopHasAPoleTilesOverItsCellsAndWallsRoundThem) {
    drag({{2, 2}, {3, 2}, {4, 2}, {4, 3}});
    frames(3);
    ASSERT_TRUE(visualizer->busStopPole && visualizer->busStopPole->pole);
    const float c = grid->totalCellSize();
    // Made once, at the first drawn piece's last cell, with its model set off the cell's centre.
    const Vector3 at = visualizer->busStopPole->transform().position();
    EXPECT_TRUE(at == centre({2, 2}) || at == centre({4, 3}));
    // The model moves 0.4 of a cell along both axes. For a cell size of 1 it stays inside the
    // cell, whose edge is 0.5 from the centre.
    EXPECT_EQ(visualizer->busStopPole->pole->position(), (Vector3{at.x - 0.4f * c, at.y, at.z + 0.4f * c}));
    ASSERT_TRUE(visualizer->cellVisualizer);
    // The rectangle covers x 2 to 4 and y 2 to 3, so 3 x 2 = 6 tiles are made although the road
    // itself has four cells.
    EXPECT_EQ(visualizer->cellVisualizer->rect, (IntRect{2, 2, 3, 2}));
    EXPECT_EQ(visualizer->cellVisualizer->visuals.size(), 6u);
    ASSERT_TRUE(visualizer->wallsVisualizer);
    const auto* walls = visualizer->wallsVisualizer->getComponent<RoadSort::WallsVisualizer>();
    ASSERT_NE(walls, nullptr);
    const Vector3 a = centre({2, 2}), b = centre({4, 3});
    EXPECT_EQ(walls->center, (a + b) * 0.5f);
    // The ends are opposite corners of the road's bounds. Their centres lie two cells apart in x
    // and one in z, and one more cell covers the outer halves: 3 x 2 cells, as with the tiles.
    EXPECT_EQ(walls->size, (Vector3{b.x - a.x + c, 0, b.z - a.z + c}));

    visualizer->setObserved(false);
    frames(1);
    EXPECT_FALSE(visualizer->busStopPole) << "off camera the pole goes";
}

}  // namespace
