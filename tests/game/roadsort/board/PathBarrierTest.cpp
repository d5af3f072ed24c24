// Fences along paths of a 10 x 10 grid of 1-unit cells without gaps; each piece is an instance of a small
// fence template whose one colour-coded renderer takes the barrier's colour.
#include "game/roadsort/board/PathBarrier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/ColorTypeRegistry.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "tests/game/roadsort/board/RoadSortBoardTestScene.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

using Cells = std::vector<IntVec2>;
using Lengths = std::vector<float>;
using RoadSort::PathBarrier;
using RoadSort::PathBarrierView;

// Builds the colour registry, the grid measures and one waypoint path that the barriers share. A
// test writes the cells into `waypoints` first and then builds a barrier, which reaches them
// through `provider`.
class PathBarrierTest : public ::testing::Test, public RoadSortBoardTestScene {
  protected:
    PathBarrierTest() {
        // Created inactive so that the colour list is filled before the registry becomes active.
        engine::GameObject* colours = engine::GameObject::createInactive("Colours");
        colours->addComponent<ColorTypeRegistry>()->colors = {
            {1, 1, 1, 1}, {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.9f, 0.2f, 1}, {0.9f, 0.9f, 0.2f, 1}};
        colours->setActive(true);
        // With no gap and unit cells, neighbouring centres lie exactly 1 apart, so the expected
        // lengths below can be read as cells.
        grid->gapSize = 0.0f;
        grid->cellSize = 1.0f;
        engine::GameObject* pathObject = engine::GameObject::create("Path", &level->transform());
        waypoints = pathObject->addComponent<RoadSort::GridPathWaypoints>();
        waypoints->grid = grid;
        provider = pathObject->addComponent<RoadSort::GridPathProvider>();
        provider->gridPathWaypoints = waypoints;
        provider->board = board;
    }
    // Sets all the inputs before createBarrier, which builds the pieces from them. A positive
    // `sideOffset` puts the fence on the left of the path and a negative one on the right;
    // `limits` holds the shortest and longest piece.
    PathBarrier* barrier(float sideOffset, engine::FloatRange limits, bool back, bool front) {
        auto* b = engine::GameObject::create("Barrier", &level->transform())->addComponent<PathBarrier>();
        b->pathProvider = provider;
        b->linePrefab = engine::AssetRef<engine::GameObject>(fence.path());
        b->sideOffset = sideOffset;
        b->limitScale = limits;
        b->drawBack = back;
        b->drawFront = front;
        b->color = Common::ColorType::Red;
        b->createBarrier();
        return b;
    }
    // Pieces are the direct children of the barrier, in the order they were added, and the
    // expected lists rely on that order.
    static std::vector<engine::Transform*> pieces(const PathBarrier& b) {
        std::vector<engine::Transform*> found;
        for (int i = 0; i < b.transform().childCount(); ++i)
            found.push_back(b.transform().getChild(i));
        return found;
    }
    // A piece is stretched along its local z, so that scale is its length. Rounding to thousandths
    // lets whole lists be compared with ==: 0.6000001 becomes 600 / 1000, the same float as 0.6.
    static Lengths lengths(const PathBarrier& b) {
        Lengths out;
        for (engine::Transform* piece : pieces(b))
            out.push_back(std::round(piece->localScale().z * 1000.0f) / 1000.0f);
        return out;
    }
    engine::Vector3 centre(IntVec2 cell) const { return grid->getWorldCellPosition(cell, true, true); }

    RoadSort::GridPathWaypoints* waypoints = nullptr;
    RoadSort::GridPathProvider* provider = nullptr;
    // Registers the fence under a path that barrier() passes on as the line prefab. The root
    // carries the view and the renderer sits on a child, which is why the colour test looks at a
    // piece's first child.
    gametest::ScopedTemplate fence{
        "tests/roadsort/fence", [](engine::GameObject& root) {
            auto* view = root.addComponent<PathBarrierView>();
            engine::GameObject* post = engine::GameObject::create("Post", &root.transform());
            auto* renderer = post->addComponent<engine::MeshRenderer>();
            renderer->setSharedMaterial(engine::Material::create("Standard", "Fence"));
            view->colorCodedRenderers.emplace_back(renderer);
        }};
};

// Each case lists the lengths in child order: the back closure, the pieces of the run, then the
// front closure. In the fifth case the 0.6 closure is under the minimum of 0.7 and is left out,
// and the 2.6 run becomes 1 and 1.6, because a rest of 0.6 would be too short to stand alone.
TEST_F(PathBarrierTest, RunsAreCutIntoLimitedPiecesWithTheAskedClosures) {
    struct Case {
        const char* name;
        Cells cells;
        float sideOffset;
        // Minimum first, then maximum; a maximum of 0 switches cutting off.
        engine::FloatRange limits;
        bool back, front;
        Lengths lengths;
    };
    const Cells straight{{2, 2}, {3, 2}, {4, 2}};
    const Case cases[] = {
        // Two cells plus 0.3 at each end: 1, 1 and the rest; closures of twice the offset.
        {"left, three cells", straight, 0.3f, {0.25f, 1.0f}, true, true, {0.6f, 1, 1, 0.6f, 0.6f}},
        {"right, three cells", straight, -0.3f, {0.25f, 1.0f}, false, false, {1, 1, 0.6f}},
        {"limits 0: one piece per run", straight, 0.3f, {0, 0}, true, true, {0.6f, 2.6f, 0.6f}},
        {"a maximum of 0: one uncut piece", straight, 0.3f, {0.5f, 0}, false, false, {2.6f}},
        {"a closure no longer than the minimum draws nothing",
         straight,
         0.3f,
         {0.7f, 1.0f},
         true,
         false,
         {1, 1.6f}},
        {"no offset: no back closure", straight, 0.0f, {0, 0}, true, false, {2.6f}},
        // The corner point takes both sides' offsets: 0.3 + 1 - 0.3, then 2 - 0.3 + 0.3.
        {"an L turning left", {{2, 2}, {3, 2}, {3, 3}, {3, 4}}, 0.3f, {0, 0}, false, false, {1, 2}},
        {"one cell: four pieces of 0.75",
         {{5, 5}},
         0.3f,
         {0.25f, 1.0f},
         true,
         true,
         {0.75f, 0.75f, 0.75f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before barrier(), which builds from the waypoints as they are at that
        // moment.
        waypoints->waypoints = c.cells;
        PathBarrier* b = barrier(c.sideOffset, c.limits, c.back, c.front);
        EXPECT_EQ(lengths(*b), c.lengths);
        // Takes the barrier and its pieces away at once, so that cases don't pile up under the
        // level.
        engine::destroyImmediate(&b->gameObject());
    }
}

// Checks position, facing and colour on both sides of a straight run, then rebuilds the left
// barrier around a single cell.
TEST_F(PathBarrierTest, PiecesLieBesideThePathFacingAlongItAndTakeTheColour) {
    waypoints->waypoints = {{2, 2}, {3, 2}, {4, 2}};
    const engine::Vector3 start = centre({2, 2});
    PathBarrier* left = barrier(0.3f, {0.25f, 1.0f}, false, false);
    const std::vector<engine::Transform*> leftPieces = pieces(*left);
    ASSERT_EQ(leftPieces.size(), 3u);
    // Along +x the left is +z.
    const engine::Vector3 first = leftPieces[0]->position();
    // The run starts 0.3 before the first centre and the first piece is 1 long, so its middle lies
    // at -0.3 + 0.5 = 0.2 from that centre.
    EXPECT_NEAR(first.x, start.x - 0.3f + 0.5f, 1e-4f);
    EXPECT_NEAR(first.z, start.z + 0.3f, 1e-4f);
    // The run ends 0.3 past the third centre, at 2.3, and half of the last 0.6 piece is 0.3, which
    // puts its middle at 2.0.
    EXPECT_NEAR(leftPieces[2]->position().x, start.x + 2.3f - 0.3f, 1e-4f) << "the last 0.6 piece";
    EXPECT_LT((leftPieces[0]->forward() - engine::Vector3{1, 0, 0}).magnitude(), 1e-4f);
    const auto* post = leftPieces[0]->getChild(0)->gameObject().getComponent<engine::MeshRenderer>();
    const engine::Color red = Common::ColorTypeHelper::getColor(Common::ColorType::Red);
    // Makes sure the registry supplies a real red, so that the comparison with the material's
    // colour means something.
    ASSERT_NE(red, engine::Color::white());
    EXPECT_EQ(post->sharedMaterial()->color(), red);

    PathBarrier* right = barrier(-0.3f, {0.25f, 1.0f}, false, false);
    const std::vector<engine::Transform*> rightPieces = pieces(*right);
    ASSERT_EQ(rightPieces.size(), 3u);
    EXPECT_NEAR(rightPieces[0]->position().z, start.z - 0.3f, 1e-4f);
    // Pieces on the right face against the direction of the path, while those on the left face
    // along it.
    EXPECT_LT((rightPieces[0]->forward() - engine::Vector3{-1, 0, 0}).magnitude(), 1e-4f) << "turned round";

    waypoints->waypoints = {{5, 5}};
    // Builds again on the same barrier with the new cell. No frame runs before the count, so the
    // three old pieces must already be gone from its children.
    left->generate();
    const std::vector<engine::Transform*> ring = pieces(*left);
    ASSERT_EQ(ring.size(), 4u) << "rebuilding replaces the pieces";
    // The barrier object itself moves to the centre of the cell, so a piece's local position is
    // its offset from that centre, and its length must be the side offset of 0.3.
    EXPECT_LT((left->transform().position() - centre({5, 5})).magnitude(), 1e-4f);
    for (engine::Transform* piece : ring)
        EXPECT_NEAR(piece->localPosition().magnitude(), 0.3f, 1e-4f);
}

}  // namespace
