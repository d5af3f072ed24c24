// The shipped road-sorting layouts and city maps are sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "game/roadsort/levels/RoadLevelAssets.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/PedestrianAccessory.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"
#include "tests/game/roadsort/levels/NumberlinkLayoutChecker.h"

namespace {

using RoadSort::BoardLayoutDefinition;

// Returns an empty string for a sound layout and otherwise the checker's message, which the tests
// print on failure. The board size and the ends of each drawn path come from the layout itself; a
// path without cells is skipped, because front() and back() need at least one element.
std::string check(const BoardLayoutDefinition& layout) {
    RoadSortTesting::NumberlinkExpectations x;
    x.width = layout.boardSize.x;
    x.height = layout.boardSize.y;
    for (const auto& p : layout.paths)
        if (!p.cells.empty()) x.placedEnds.push_back({p.cells.front(), p.cells.back()});
    return RoadSortTesting::checkNumberlinkLayout(layout, x);
}

TEST(RoadSortContentTest, TutorialsGrowFromOneRoadToFourAndAPedestrian) {
    // Declared before the engine, so errors logged while the engine starts are captured as well as
    // those from loading.
    engine::LogCapture log;
    engine::Engine engine;
    for (int i = 1; i <= 5; ++i) {
        const std::string path = "roadsort/tutorial_" + std::to_string(i);
        auto* definition = engine::Resources::load<RoadSort::RoadLevelDefinition>(path);
        // An ASSERT, because the next lines dereference the pointer; the softer EXPECT would carry
        // on into a null access.
        ASSERT_NE(definition, nullptr) << path;
        const BoardLayoutDefinition& layout = definition->layout;
        EXPECT_EQ(check(layout), "") << path;
        EXPECT_GE(layout.boardSize.x, 4) << path;
        EXPECT_LE(layout.boardSize.x, 6) << path;
        EXPECT_GE(layout.boardSize.y, 4) << path;
        EXPECT_LE(layout.boardSize.y, 6) << path;
        // Only the first and last tutorials have fixed counts. Those between need just a sound
        // layout on a board 4 to 6 cells along each side, so they can be redrawn freely within
        // that.
        if (i == 1) {
            EXPECT_EQ(layout.paths.size(), 1u);
        }
        if (i == 5) {
            EXPECT_EQ(layout.paths.size(), 4u);
            EXPECT_EQ(layout.pedestrians.size(), 1u);
        }
    }
    auto* intro = engine::Resources::load<RoadSort::RoadLevelDefinition>("roadsort/vehicle_intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(check(intro->layout), "");
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST(RoadSortContentTest, CityMapsArePlayableAndIntroduceVehiclesInOrder) {
    engine::LogCapture log;
    engine::Engine engine;
    // The order matters: map i must introduce entry i - 1, so map_1 brings the Van and map_4 the
    // Taxi. Reordering the maps means reordering this list.
    const std::vector<RoadSort::CarBodyType> vehicles{
        RoadSort::CarBodyType::Van, RoadSort::CarBodyType::Police, RoadSort::CarBodyType::PickUpTruck,
        RoadSort::CarBodyType::Taxi};
    int handMade = 0;
    int generated = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string path = "roadsort/map_" + std::to_string(i);
        auto* map = engine::Resources::load<RoadSort::RoadMapDefinition>(path);
        ASSERT_NE(map, nullptr) << path;
        EXPECT_FALSE(map->rejected) << path;
        ASSERT_NE(map->city.get(), nullptr) << path;
        EXPECT_EQ(map->city->carBodyType, vehicles[size_t(i - 1)]) << path;
        EXPECT_FALSE(map->city->name.empty());
        // Maps three segments wide have no play order, so this limit goes together with the walk
        // checked below.
        EXPECT_LE(map->map.segmentGrid.x, 2) << path;
        const auto order = map->map.getSegmentsInOrder();
        ASSERT_TRUE(order.has_value()) << path;
        // The walk must cover the full grid: a 2 by 3 map has to give 6 segments.
        EXPECT_EQ(order->size(), size_t(map->map.segmentGrid.x * map->map.segmentGrid.y)) << path;
        for (const auto& segment : map->map.segments) {
            const auto& board = segment.board;
            EXPECT_GE(board.size.x, 5) << path;
            EXPECT_LE(board.size.x, 8) << path;
            EXPECT_GE(board.size.y, 5) << path;
            EXPECT_LE(board.size.y, 8) << path;
            // An empty layout marks a board to be generated, so there is nothing to check but its
            // size. A hand-made layout must also match the size of the board it sits on and pass
            // the numberlink check.
            if (board.layout.empty()) {
                ++generated;
            } else {
                ++handMade;
                EXPECT_EQ(board.layout.boardSize, board.size) << path;
                EXPECT_EQ(check(board.layout), "") << path;
            }
        }
    }
    // Counted over all four maps together, so a single map may have no hand-made board. Generated
    // boards must strictly outnumber hand-made ones: 3 against 3 would fail.
    EXPECT_GE(handMade, 1);
    EXPECT_GT(generated, handMade);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

// Harborview's special pedestrian: its body, emoji and line, and a cap that comes out only for the close-up.
TEST(RoadSortContentTest, TheFirstCitysSpecialPedestrianPutsOnItsCapWhenTheCameraClosesIn) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* city = engine::Resources::load<RoadSort::RoadCityDefinition>("roadsort/city_1");
    ASSERT_NE(city, nullptr);
    EXPECT_NE(city->specialPedestrianBodyType, RoadSort::PedestrianBodyType::Unknown);
    EXPECT_NE(city->specialPedestrianEmoji, EmojiType::Unknown);
    EXPECT_FALSE(city->specialPedestrianSpeechText.empty());
    ASSERT_EQ(city->specialPedestrianAccessories.size(), 2u) << "a coat and a cap";
    // The accessories are held through a base type, so the cast finds the cap by its kind and not
    // by its place in the list. The coat is a mesh accessory and does not match.
    RoadSort::BodyItemPedestrianAccessoryDefinition* cap = nullptr;
    for (const auto& accessory : city->specialPedestrianAccessories)
        if (auto* item = dynamic_cast<RoadSort::BodyItemPedestrianAccessoryDefinition*>(accessory.get()))
            cap = item;
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->equipOnFocus);

    // A bare body without the city's figure is enough here, as the test counts accessory items and
    // looks at no mesh.
    auto* body = engine::GameObject::create("Body")->addComponent<RoadSort::PedestrianBody>();
    // The accessories go in before forceInitialize, so that they are already on the body when it
    // sets itself up.
    body->accessories = city->specialPedestrianAccessories;
    body->forceInitialize();
    // Counts the items below the body that point back to it, so an item that is present but not
    // attached to this body is left out. The count is taken anew on each call.
    auto worn = [body] {
        std::vector<RoadSort::BodyItemPedestrianAccessory*> items;
        for (auto* item : body->getComponentsInChildren<RoadSort::BodyItemPedestrianAccessory>(true))
            if (item->pedestrianBody.get() == body) items.push_back(item);
        return items.size();
    };
    EXPECT_EQ(worn(), 0u) << "not at the start";
    // The focus call is the only step between the two counts, so the change from 0 to 1 is its
    // doing.
    body->handleCameraFocusedOnPedestrian();
    EXPECT_EQ(worn(), 1u);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST(RoadSortContentTest, TheFirstCitysSpecialPedestrianWearsItsCaptainsCoatFromTheStart) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* city = engine::Resources::load<RoadSort::RoadCityDefinition>("roadsort/city_1");
    ASSERT_NE(city, nullptr);
    // The coat replaces the figure's mesh instead of adding an item, so it is looked up by the
    // mesh accessory type.
    RoadSort::MeshPedestrianAccessoryDefinition* coat = nullptr;
    for (const auto& accessory : city->specialPedestrianAccessories)
        if (auto* swap = dynamic_cast<RoadSort::MeshPedestrianAccessoryDefinition*>(accessory.get()))
            coat = swap;
    ASSERT_NE(coat, nullptr);
    ASSERT_EQ(coat->meshes.size(), 1u);
    // Looked up by name after the city has loaded. The definition must refer to this very mesh,
    // not to a copy that looks the same.
    const auto mesh =
        engine::RenderAssets::find<engine::Mesh>(RoadSort::AgentVisualTemplates::kCaptainCoatMesh);
    ASSERT_TRUE(mesh) << "the coat's mesh is made by the game";
    EXPECT_EQ(coat->meshes[0].mesh, mesh);

    // On the body the city gives its special pedestrian, the figure takes the coat.
    auto* prefab = engine::Resources::load<engine::GameObject>(
        std::string(RoadSort::AgentVisualTemplates::kPedestrianBodyPrefix) +
        RoadSort::pedestrianBodyTypeName(city->specialPedestrianBodyType));
    ASSERT_NE(prefab, nullptr);
    // This test needs the real prefab, unlike the cap test, because the swap acts on the mesh
    // filter of its Figure child.
    auto* body = engine::instantiate(*prefab)->getComponent<RoadSort::PedestrianBody>();
    ASSERT_NE(body, nullptr);
    const engine::Transform* figure = body->transform().find("Figure");
    ASSERT_TRUE(figure);
    const auto* filter = figure->getComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter);
    // Shows that the figure starts with another mesh; without this, the check after initialization
    // would also pass if the prefab already wore the coat.
    EXPECT_NE(filter->sharedMesh(), mesh);
    body->accessories = city->specialPedestrianAccessories;
    // No camera focus is signalled here, so initialization alone has to put the coat on.
    body->forceInitialize();
    EXPECT_EQ(filter->sharedMesh(), mesh);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

}  // namespace
