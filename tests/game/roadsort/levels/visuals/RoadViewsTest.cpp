/*
 * Draws roads in a small level and compares the strips that each road style leaves behind with
 * expected numbers. A RoadScene builds the engine, level, grid, board and road, adds the style
 * under test to the road, and draws through the road's createView; strips are inspected only after
 * that. The expected values form a table with one entry per style, which a single parameterized
 * test walks row by row. Separate tests cover what one draw can't show: redrawing, the level's
 * road offset that one style changes for later roads, and materials supplied by RoadSortPrefRefs.
 */
#include "game/roadsort/levels/visuals/RoadViews.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/pathscene/path_creator.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/visuals/SimpleRoadSortRoadView.h"
#include "tests/support/test_names.h"

namespace {

using engine::Vector3;
using RoadSort::RoadStripView;

constexpr float kCell = 1.1f;  // the grid's default cell and gap
const engine::Color kRoadColor{0.2f, 0.6f, 0.9f, 1.0f};

// A level with a board, and a road on it whose style is the view under test.
struct RoadScene {
    engine::Engine engine;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadSort::RoadSortBoard* board = nullptr;
    RoadSort::RoadSortRoad* road = nullptr;

    // Board, colour and view are all set on the road here, before any draw. The view comes last
    // because addView needs the road's game object to attach it to.
    explicit RoadScene(const std::function<RoadStripView*(engine::GameObject&)>& addView) {
        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        auto* grid = engine::GameObject::create("Grid", &level->transform())->addComponent<RoadSortGrid>();
        board =
            engine::GameObject::create("Board", &level->transform())->addComponent<RoadSort::RoadSortBoard>();
        board->grid = grid;
        road =
            engine::GameObject::create("Road", &level->transform())->addComponent<RoadSort::RoadSortRoad>();
        road->board = board;
        road->color = kRoadColor;
        road->visual = addView(road->gameObject());
    }
    // The default points make an L with legs of 2 and 3 units. Expected tiling uses length() of
    // the path that was built, so nothing assumes that it comes to exactly 5.
    void draw(const std::vector<Vector3>& points = {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}}) {
        road->createView(points);
    }
    // Gives null when the road's visual is not a RoadStripView, so the table test asserts on the
    // result before using it.
    RoadStripView* view() const { return dynamic_cast<RoadStripView*>(road->visual.get()); }
    float length() const { return road->bezierPath->path().length(); }
};

// Turns a view type into a plain function, which fits both the function pointer in ViewCase and
// the std::function that RoadScene takes.
template <class View>
RoadStripView* add(engine::GameObject& object) {
    return object.addComponent<View>();
}

// One strip as the table of styles gives it, with off = 0.25 (the level's default road offset).
struct StripRow {
    const char* name;
    bool tinted;            // the outer material in the road's colour
    // The tiling grows with the road: at 1.5 a path of length 4 expects 6, at 0.5 it expects 2. A
    // row with 0 expects 1 whatever the length.
    float tilingPerLength;  // 0: a tiling of 1
    // Only the width is scaled by kCell in the test; thickness, height and padding are compared as
    // written.
    float width;            // in cells
    float thickness;
    // In styles with two strips the heights differ by 0.01, so their surfaces don't coincide.
    // Simple has the inner strip on top (0.26 over 0.25), while Line and WideLine have the outer
    // one on top.
    float height;
    float padding;  // start and end alike
};

// The rows must be in the order of the view's objects list, because the test pairs rows[i] with
// objects[i] and requires equal counts.
struct ViewCase {
    const char* name;
    RoadStripView* (*addView)(engine::GameObject&);
    std::vector<StripRow> rows;
    // The level's road offset once the style has been drawn. It stays at 0.25 except for WideLine
    // (0.1) and SubwayMap (0.05), which change the value on the level itself.
    float roadOffsetAfter;
};

// These names serve twice: as the expected object names in the table and as the keys passed to
// strip() in the later tests.
const char* const kInner = "RoadMeshCreator-Inner";
const char* const kOuter = "RoadMeshCreator-Outer";

const std::vector<ViewCase>& viewCases() {
    // A function-local static is built on the first call, so instantiating the suite doesn't
    // depend on the order in which globals are initialized.
    static const std::vector<ViewCase> cases{
        {"Simple",
         add<RoadSort::SimpleRoadSortRoadView>,
         {{kInner, false, 1.5f, 0.22f, 0.75f, 0.26f, 0.0f}, {kOuter, true, 0.0f, 0.35f, 0.75f, 0.25f, 0.1f}},
         0.25f},
        {"InnerOnly",
         add<RoadSort::InnerRoadVisual>,
         {{kInner, false, 1.5f, 0.22f, 0.5f, 0.26f, 0.1f}},
         0.25f},
        {"Line",
         add<RoadSort::LineRoadView>,
         {{kInner, false, 0.5f, 0.15f, 0.5f, 0.25f, 0.0f}, {kOuter, true, 0.0f, 0.125f, 0.5f, 0.26f, 0.1f}},
         0.25f},
        {"BulletTrain",
         add<RoadSort::BulletTrainTracksRoadView>,
         {{kInner, false, 0.5f, 0.05f, 0.5f, 0.26f, 0.0f}, {kOuter, true, 0.0f, 0.3f, 0.5f, 0.25f, 0.1f}},
         0.25f},
        {"Train",
         add<RoadSort::TrainTracksRoadView>,
         {{kInner, false, 0.5f, 0.35f, 0.5f, 0.26f, 0.0f}, {kOuter, true, 0.0f, 0.35f, 0.5f, 0.25f, 0.1f}},
         0.25f},
        {"WideLine",
         add<RoadSort::WideLineRoadView>,
         {{kInner, false, 0.5f, 0.3f, 0.5f, 0.1f, 0.0f}, {kOuter, true, 0.0f, 0.2625f, 0.5f, 0.11f, 0.1f}},
         0.1f},
        {"SubwayMap",
         add<RoadSort::SubwayMapRoadView>,
         {{kOuter, true, 0.0f, 0.15f, 0.5f, 0.06f, 0.1f}},
         0.05f},
        {"Mock",
         add<RoadSort::MockRoadSortRoadView>,
         {{kInner, true, 1.5f, 0.45f, 0.1f, -0.24f, 0.0f}},
         0.25f},
    };
    return cases;
}

class RoadViewTableTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(RoadViewTableTest, EachStripTakesItsRowOfTheTable) {
    const ViewCase& c = GetParam();
    RoadScene scene(c.addView);
    scene.draw();
    RoadStripView* view = scene.view();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->objects.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const StripRow& row = c.rows[i];
        SCOPED_TRACE(row.name);
        engine::GameObject* object = view->objects[i].get();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->name(), row.name);
        EXPECT_EQ(object->transform().parent(), &view->transform());
        const RoadMeshCreator* strip = object->getComponent<RoadMeshCreator>();
        ASSERT_NE(strip, nullptr);
        // For example, a row width of 0.22 cells expects 0.22 * 1.1 = 0.242 units.
        EXPECT_NEAR(strip->roadWidth, row.width * kCell, 1e-5f);
        EXPECT_NEAR(strip->thickness, row.thickness, 1e-5f);
        EXPECT_NEAR(strip->positionOffset.y, row.height, 1e-5f);
        EXPECT_EQ(strip->positionOffset.x, 0.0f);
        EXPECT_EQ(strip->positionOffset.z, 0.0f);
        EXPECT_FLOAT_EQ(strip->startPadding, row.padding);
        EXPECT_FLOAT_EQ(strip->endPadding, row.padding);
        EXPECT_NEAR(strip->textureTiling,
                    row.tilingPerLength > 0 ? scene.length() * row.tilingPerLength : 1.0f, 1e-4f);
        EXPECT_TRUE(strip->flattenSurface);
        EXPECT_EQ(strip->upVector, Vector3::up());
        // Both pointers must be set before going on, since the tint check below dereferences the
        // road material.
        ASSERT_TRUE(strip->roadMaterial && strip->undersideMaterial);
        if (row.tinted) {
            EXPECT_EQ(strip->roadMaterial->color(), kRoadColor);
            EXPECT_NE(strip->roadMaterial, strip->undersideMaterial)
                << "the road's colour stays off the sides";
        }
        // The band was built along the road's path.
        ASSERT_TRUE(strip->mesh);
        // Eight vertices for each path point and eight more for the whole band: a path of 10
        // points expects 88. A mesh built from other points would miss this count.
        EXPECT_EQ(strip->mesh->vertexCount(), 8 * scene.road->bezierPath->path().numPoints() + 8);
    }
    EXPECT_FLOAT_EQ(scene.level->getRoadOffsetY(), c.roadOffsetAfter);
}

// GoogleTest needs a unique name made of letters, digits or underscores for each case, so the
// suffix is made from the style's name.
INSTANTIATE_TEST_SUITE_P(Styles, RoadViewTableTest, ::testing::ValuesIn(viewCases()),
                         [](const auto& info) { return testsupport::testNameOf(info.param.name); });

TEST(RoadViewTest, RedrawsRebuildTheSameStripsAndMeshesInTheNewColour) {
    RoadScene scene(add<RoadSort::SimpleRoadSortRoadView>);
    scene.draw();
    RoadStripView* view = scene.view();
    // Copied by value, so that the comparison after the second draw would reveal a strip object
    // that had been replaced.
    const std::vector<engine::Handle<engine::GameObject>> first = view->objects;
    RoadMeshCreator* outer = view->strip(kOuter);
    ASSERT_NE(outer, nullptr);
    // Holding the pointer keeps the first mesh alive, so a newly allocated one could not pass for
    // it by reusing its address.
    const std::shared_ptr<engine::Mesh> mesh = outer->mesh;
    // Stored as a number, because the redraw refills this same mesh and its old count would be
    // gone.
    const int shortRoad = mesh->vertexCount();

    scene.road->color = {1, 0, 0, 1};
    // Two more points make the path longer, so a mesh left as it was would fail the vertex check.
    scene.draw({{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {5, 0, 3}, {5, 0, 6}});
    EXPECT_EQ(view->objects, first);
    EXPECT_EQ(view->strip(kOuter)->mesh, mesh);
    EXPECT_GT(mesh->vertexCount(), shortRoad);
    EXPECT_EQ(view->strip(kOuter)->roadMaterial->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(view->strip(kInner)->meshHolder->transform().parent(), &view->strip(kInner)->transform());
}

// The offset belongs to the level, so the first draw affects the second road. After SubwayMap it
// is 0.05, and the Simple road then has its outer strip at 0.05, its inner strip at 0.06 and a
// thickness of 0.55. With the default offset of 0.25 the table has 0.25, 0.26 and 0.75 for the
// same style.
TEST(RoadViewTest, ASubwayMapRoadLowersTheRoadOffsetForTheRoadsDrawnAfterIt) {
    RoadScene scene(add<RoadSort::SubwayMapRoadView>);
    scene.draw();
    auto* later = engine::GameObject::create("Later", &scene.level->transform())
                      ->addComponent<RoadSort::RoadSortRoad>();
    later->board = scene.board;
    later->visual = later->gameObject().addComponent<RoadSort::SimpleRoadSortRoadView>();
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 4}};
    later->createView(points);
    auto* simple = dynamic_cast<RoadStripView*>(later->visual.get());
    EXPECT_NEAR(simple->strip(kInner)->positionOffset.y, 0.06f, 1e-5f);
    EXPECT_NEAR(simple->strip(kOuter)->positionOffset.y, 0.05f, 1e-5f);
    EXPECT_NEAR(simple->strip(kOuter)->thickness, 0.55f, 1e-5f);
}

TEST(RoadViewTest, TheRegistrysMaterialsAreInstancedPerStrip) {
    RoadScene scene(add<RoadSort::TrainTracksRoadView>);
    // Created inactive so that the materials are in place before the object is activated and
    // checked as the Instance().
    auto* refs = engine::GameObject::createInactive("Refs")->addComponent<RoadSort::RoadSortPrefRefs>();
    refs->trainInnerMaterial = engine::Material::create("Standard", "Rails");
    refs->roadOuterMaterial = engine::Material::create("Standard", "Bed");
    refs->roadUnderMaterial = engine::Material::create("Standard", "Under");
    refs->gameObject().setActive(true);
    ASSERT_EQ(RoadSort::RoadSortPrefRefs::Instance(), refs);
    scene.draw();
    const RoadMeshCreator* inner = scene.view()->strip(kInner);
    const RoadMeshCreator* outer = scene.view()->strip(kOuter);
    // The "(Clone)" suffix shows that the strip got its own instance. That lets a road be tinted
    // without recolouring the registry's material, while the underside, which isn't tinted, uses
    // the shared material directly.
    EXPECT_EQ(inner->roadMaterial->name(), "Rails(Clone)");
    EXPECT_EQ(outer->roadMaterial->name(), "Bed(Clone)");
    EXPECT_EQ(outer->undersideMaterial, refs->roadUnderMaterial);
    EXPECT_NE(refs->roadOuterMaterial->color(), kRoadColor) << "the shared material keeps its colour";
    EXPECT_EQ(inner->meshRenderer->sharedMaterials().size(), 3u);
}

}  // namespace
