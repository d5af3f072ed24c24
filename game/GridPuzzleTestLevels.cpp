/*
 * Builds two small grid puzzle scenes entirely in code and registers their builders as template
 * factories. A builder fills the root object it is given: first the level component, input and
 * touch, then a registry of piece, block and view templates, then the playing field, and last the
 * camera, light and canvas. The field's numbers and the camera's corners are in the same world
 * units, with cells one unit wide and the floor at y = 0. References are plain assignments between
 * the new objects, so an object must exist before it is linked, and the links must be in place
 * before calls such as generate() or createView().
 */
#include "game/GridPuzzleTestLevels.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/InputManager.h"
#include "game/grid/BoardPiece.h"
#include "game/grid/Grid.h"
#include "game/grid/GridToggle.h"
#include "game/grid/blockblast/BlockBlastBoard.h"
#include "game/grid/blockblast/BlockBlastLevel.h"
#include "game/grid/blockblast/BlockBlastShape.h"
#include "game/grid/movein/MoveInHouse.h"
#include "game/grid/movein/MoveInLevel.h"
#include "game/grid/movein/MoveInShape.h"
#include "game/grid/movein/MoveInShapeController.h"
#include "game/grid/movein/MoveInShapeSpawner.h"
#include "game/guidepoints/TouchPlane.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/ui/UIStyle.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

namespace game {

namespace {

// The key light of the levels seen in the main road's scene (content/style.md).
const engine::Quaternion kKeyLightRotation{0.2961f, 0.1656f, -0.0522f, 0.9392f};
// Looking down on the floor from the front.
constexpr float kCameraPitch = 62;
// World units of room around the framed corners; addCamera doubles it in the last component, so
// the padding there is 1.2, 1.2, 1.2 and 2.4.
constexpr float kCameraPadding = 1.2f;
// Negative, so the large floors lie 0.02 under y = 0, where the room floors lie and the blocks
// rest; surfaces at the same height would flicker through each other.
constexpr float kFloorDepth = -0.02f;

const engine::Color kFloor{1.0f, 0.97f, 0.9f, 1};
const engine::Color kWall{0.29f, 0.2f, 0.13f, 1};
const engine::Color kBlock{1.0f, 0.54f, 0.24f, 1};
const engine::Color kHighlight{0.3f, 0.76f, 0.54f, 1};
// Rooms A, B and C take these in order, and the block placement board's floor uses the first
// again, so the array needs at least three entries.
const engine::Color kRoomColors[] = {
    {0.62f, 0.85f, 0.94f, 1}, {1.0f, 0.84f, 0.88f, 1}, {0.79f, 0.71f, 0.95f, 1}};

// Makes a new material on each call, so changing one object's colour leaves the others alone. The
// unlit variant shows its plain colour whatever the key light does, which suits the floors.
std::shared_ptr<engine::Material> material(const char* name, engine::Color color, bool unlit = false) {
    auto m = engine::Material::create(unlit ? "Unlit/Color" : "Standard", name);
    m->setColor(color);
    return m;
}

// Hangs a drawable object under the parent and leaves its transform to the caller. The path names
// one of the engine's built-in meshes.
engine::GameObject* mesh(engine::Transform* parent, const std::string& name, const char* path,
                         const std::shared_ptr<engine::Material>& m) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    object->addComponent<engine::MeshFilter>()->setSharedMesh(engine::mesh_builders::builtIn(path));
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({m});
    return object;
}

// A flat quad on the floor plane (the quad faces -z; turned a quarter about x it faces up).
engine::GameObject* floorQuad(engine::Transform* parent, const std::string& name, engine::Color color) {
    // After the quarter turn the quad's own x and y run along the world's x and z, so a caller
    // sizes the floor with the first two scale components.
    engine::GameObject* quad = mesh(parent, name, "meshes/quad", material(name.c_str(), color, true));
    quad->transform().setLocalRotation(engine::Quaternion::euler(90, 0, 0));
    return quad;
}

void addLight(engine::Transform* root) {
    engine::GameObject* object = PrefabUtils::newGameObject(root, "Key Light");
    // The world rotation is set, not the local one, so the light's direction does not depend on
    // how the root is turned when the level is built.
    object->transform().setRotation(kKeyLightRotation);
    object->addComponent<engine::Light>()->lightType = engine::LightType::Directional;
}

// The camera frames the corner markers.
void addCamera(engine::Transform* root, engine::Vector3 low, engine::Vector3 high) {
    // Takes two opposite corners of the area to show, with low as the smaller x and z. The frame
    // markers are children of the camera object but are placed in world space.
    engine::GameObject* object = PrefabUtils::newGameObject(root, "Camera");
    auto* definition = object->addComponent<CameraMultiTargetDefinition>();
    definition->pitch = kCameraPitch;
    definition->setPadding({kCameraPadding, kCameraPadding, kCameraPadding, kCameraPadding * 2});
    definition->assignOnStart = true;
    definition->orientCameraImmediatelyWhenAssigned = true;
    // The other two corners are mixed from low and high at floor height. For the block placement
    // level, low (-3, 0, -4.8) and high (3, 0, 4) add (-3, 0, 4) and (3, 0, -4.8). The camera is
    // tilted, so the two given corners alone would not bound the floor's outline on screen.
    for (const engine::Vector3 corner :
         {low, high, engine::Vector3{low.x, 0, high.z}, engine::Vector3{high.x, 0, low.z}}) {
        engine::GameObject* marker = PrefabUtils::newGameObject(&object->transform(), "Frame");
        marker->transform().setPosition(corner);
        definition->addCameraObject(marker);
    }
}

// The horizontal plane the finger moves on, through the floor.
TouchPlaneBase* addTouchPlane(engine::Transform* parent) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, "Touch Plane");
    object->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    return object->addComponent<TouchPlane>();
}

// Pins an element to one point of its parent. With both anchors equal the size delta is the real
// size, and with the pivot on the anchor the position is measured between matching edges. The
// title, anchored at (0.5, 1) with position (0, -120), has its top edge 120 units below the
// canvas's top; the button, at (0.5, 0) with (0, 60), has its bottom edge 60 units above the
// canvas's bottom.
engine::RectTransform& placed(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 size,
                              engine::Vector2 position) {
    engine::RectTransform& rect = engine::RectTransform::of(object);
    rect.setAnchors(anchor, anchor);
    rect.setPivot(anchor);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return rect;
}

// The title at the top and the "Done" button at the bottom, which finishes the level.
void addBoard(engine::Transform* root, Level& level, const std::string& title) {
    engine::GameObject* canvasObject = PrefabUtils::newGameObject(root, "Board");
    auto* canvas = canvasObject->addComponent<engine::Canvas>();
    canvas->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    canvas->screenMatchMode = engine::CanvasScreenMatchMode::Expand;
    // The sizes and offsets below are in units of this portrait reference, so the 500 unit wide
    // title leaves 20 units on either side at the reference width.
    canvas->referenceResolution = {540, 960};
    canvas->sortingOrder = 1;

    engine::GameObject* heading = PrefabUtils::newGameObject(&canvasObject->transform(), "Title");
    placed(*heading, {0.5f, 1}, {500, 80}, {0, -120});
    auto* text = heading->addComponent<engine::Text>();
    text->setText(title);
    text->fontSize = 30;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // The title spans nearly the whole width, so it must not catch touches meant for the puzzle
    // behind it.
    text->raycastTarget = false;
    heading->addComponent<StyledGraphic>()->role = "onBackground";

    engine::GameObject* done = PrefabUtils::newGameObject(&canvasObject->transform(), "Done");
    placed(*done, {0.5f, 0}, {220, 84}, {0, 60});
    done->addComponent<engine::Image>();
    auto* style = done->addComponent<StyledGraphic>();
    style->role = "button";
    // The method is bound by its name as text. Renaming finishLevelWithSuccess would still compile
    // here but break the button, the level's one way to end.
    done->addComponent<engine::Button>()->onClick.addCall(&level, "finishLevelWithSuccess");
    engine::GameObject* label = PrefabUtils::newGameObject(&done->transform(), "Label");
    placed(*label, {0.5f, 0.5f}, {220, 84}, {0, 0});
    auto* labelText = label->addComponent<engine::Text>();
    labelText->setText("Done");
    labelText->fontSize = 32;
    labelText->alignment = engine::TextAnchor::MiddleCenter;
    // The label is as large as the button and lies over it, so it must let the tap through to the
    // image underneath.
    labelText->raycastTarget = false;
    label->addComponent<StyledGraphic>()->role = "buttonText";
}

// Turns a list of filled squares into a piece whose box just holds them. The corner's squares
// (0,0), (1,0) and (0,1) give width 2 and height 2, with three of the four cells marked.
// Coordinates index the shape array directly, so they must not be negative, and the box should
// start at 0 on both axes. An empty list gives a 1 x 1 box with nothing marked.
Jam::BoardPiece* addPiece(engine::Transform* parent, const char* name, const std::vector<IntVec2>& squares) {
    int width = 1;
    int height = 1;
    for (const IntVec2 s : squares) {
        width = std::max(width, s.x + 1);
        height = std::max(height, s.y + 1);
    }
    auto* piece = PrefabUtils::newGameObjectWithComponent<Jam::BoardPiece>(parent, name);
    piece->width = width;
    piece->height = height;
    // The array has to be sized before the squares are marked, and its sides must agree with width
    // and height.
    piece->shape = Array2D<bool>(width, height);
    for (const IntVec2 s : squares)
        piece->shape(s.x, s.y) = true;
    return piece;
}

// Both levels share this list, built on the first call. Its order matters: each level copies it
// into shapeTemplates one for one, and the block placement panel picks its shapes from there by
// index.
const std::vector<std::pair<const char*, std::vector<IntVec2>>>& pieceShapes() {
    static const std::vector<std::pair<const char*, std::vector<IntVec2>>> shapes{
        {"Single", {{0, 0}}},
        {"Domino Across", {{0, 0}, {1, 0}}},
        {"Domino Along", {{0, 0}, {0, 1}}},
        {"Corner", {{0, 0}, {1, 0}, {0, 1}}}};
    return shapes;
}

// A block template: its touch point at the cell centre, its rounded box resting on the floor.
template <class Block>
Block* addBlock(engine::Transform* parent, const char* name, engine::Color color, float height) {
    auto* block = PrefabUtils::newGameObjectWithComponent<Block>(parent, name);
    engine::GameObject* body = mesh(&block->transform(), "Body", "meshes/rounded_box", material(name, color));
    // Raising the body by half its height puts its underside at the block's origin: a 0.5 high
    // block is lifted 0.25, the 0.04 high highlight 0.02.
    body->transform().setLocalPosition({0, height / 2, 0});
    // Less than the one unit cell, so neighbouring blocks show a gap of 0.14 between them.
    body->transform().setLocalScale({0.86f, height, 0.86f});
    return block;
}

// Makes a room from its lowest cell and its size in cells, with the grid, toggle and room
// component on one object and the coloured floor as its child. The room is linked to the toggle,
// which in turn points at the grid.
MoveIn::MoveInRoom* addRoom(engine::Transform* parent, const std::string& name, IntVec2 low, IntVec2 size,
                            engine::Color color) {
    engine::GameObject* object = PrefabUtils::newGameObject(parent, name);
    // The object stands at the middle of its cells, not at the low corner: Room A, from (-3, -2)
    // with 3 x 3 cells, stands at (-1.5, 0, -0.5).
    object->transform().setPosition({float(low.x) + float(size.x) / 2, 0, float(low.y) + float(size.y) / 2});
    auto* grid = object->addComponent<Jam::Grid>();
    grid->gapSize = 0;
    grid->gridWidth = size.x;
    grid->gridHeight = size.y;
    auto* toggle = object->addComponent<Jam::GridToggle>();
    toggle->grid = grid;
    auto* room = object->addComponent<MoveIn::MoveInRoom>();
    room->grid = toggle;
    engine::GameObject* floor = floorQuad(&object->transform(), "Room Floor", color);
    floor->transform().setLocalPosition({0, 0, 0});
    auto* view = floor->addComponent<MoveIn::MoveInRoomView>();
    view->room = room;
    view->orient();
    return room;
}

// Builds the rooms first, then the house generated from them, then the walls' views, the floor and
// the spawner. The camera comes after the house because it is framed by the finished grid.
void buildHousePlan(engine::GameObject& root) {
    auto* level = root.addComponent<MoveIn::MoveInLevel>();
    engine::Transform* t = &root.transform();
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(t, "Input");
    auto* touch = PrefabUtils::newGameObjectWithComponent<MoveIn::MoveInTouchController>(t, "Touch");
    touch->touchPlane = addTouchPlane(&touch->transform());

    // The registry, with its templates under an inactive holder.
    auto* refs = PrefabUtils::newGameObjectWithComponent<MoveIn::MoveInPrefRefs>(t, "Templates");
    engine::GameObject* holder = PrefabUtils::newGameObject(&refs->transform(), "Template Holder");
    // Being under an inactive parent keeps the templates hidden and their components asleep, while
    // their own active flags stay set. A copy placed under an active parent is therefore live at
    // once.
    holder->setActive(false);
    for (const auto& [name, squares] : pieceShapes())
        refs->shapeTemplates.emplace_back(addPiece(&holder->transform(), name, squares));
    auto* block = addBlock<MoveIn::MoveInBlock>(&holder->transform(), "Block", kBlock, 0.5f);
    auto* view =
        PrefabUtils::newGameObjectWithComponent<MoveIn::MoveInShapeView>(&holder->transform(), "Shape View");
    // The shape view makes its squares from this block template, so the block has to be built
    // before it.
    view->blockkPrefab = block;
    view->allowEasing = true;
    refs->shapeView = view;
    auto* wallView =
        PrefabUtils::newGameObjectWithComponent<MoveIn::MoveInWallView>(&holder->transform(), "Wall View");
    engine::GameObject* wallBody =
        mesh(&wallView->transform(), "Wall Body", "meshes/rounded_box", material("Wall", kWall));
    // Half of the 0.6 height, so that the wall stands on the floor. Unlike the blocks, it fills a
    // whole unit across.
    wallBody->transform().setLocalPosition({0, 0.3f, 0});
    wallBody->transform().setLocalScale({1, 0.6f, 1});
    refs->wallView = wallView;
    refs->highlightBlock =
        addBlock<MoveIn::MoveInBlock>(&holder->transform(), "Highlight", kHighlight, 0.04f);

    // Three rooms: A (the spawner's) with B to its right and C above it; the house's corner (3..5, 3..4)
    // lies outside every room.
    engine::GameObject* rooms = PrefabUtils::newGameObject(t, "Rooms");
    // A covers x -3 to 0 and z -2 to 1, B covers x 0 to 3 over the same z, and C covers x -3 to 0
    // and z 1 to 3. The rooms share the edges x = 0 and z = 1 exactly and leave no gap, so
    // changing one room's corner or size means adjusting its neighbours.
    MoveIn::MoveInRoom* a = addRoom(&rooms->transform(), "Room A", {-3, -2}, {3, 3}, kRoomColors[0]);
    addRoom(&rooms->transform(), "Room B", {0, -2}, {3, 3}, kRoomColors[1]);
    addRoom(&rooms->transform(), "Room C", {-3, 1}, {3, 2}, kRoomColors[2]);

    auto* house = PrefabUtils::newGameObjectWithComponent<MoveIn::MoveInHouse>(t, "House");
    // Collecting the rooms from the hierarchy means that a room added above joins the house
    // without another line here.
    for (MoveIn::MoveInRoom* room : rooms->getComponentsInChildren<MoveIn::MoveInRoom>(true))
        house->rooms.emplace_back(room);
    auto* controller = PrefabUtils::newGameObjectWithComponent<MoveIn::MoveInShapeController>(t, "Shapes");
    controller->house = house;
    house->shapeController = controller;
    // Runs once the rooms and the controller are linked. The wall search and the camera below come
    // after it, because they use walls and a grid that this function does not fill in itself.
    house->generate();
    // Outside play no registry is awake: the walls get their view from the template at hand.
    std::vector<MoveIn::MoveInWall*> walls;
    TransformUtils::findAll<MoveIn::MoveInWall>(&house->transform(), walls, 5, true);
    // A wall that already has a view keeps it, so no wall gets a second copy. The link is set in
    // both directions, from view to wall and back.
    for (MoveIn::MoveInWall* wall : walls)
        if (!wall->view) {
            auto* copy = engine::instantiate(*wallView, &wall->transform());
            copy->wall = wall;
            wall->view = copy;
        }
    // The view stands at the house's place; its quad lies a little below the rooms' floors.
    engine::GameObject* floor = PrefabUtils::newGameObject(&house->transform(), "House Floor");
    floor->transform().setLocalRotation(engine::Quaternion::euler(90, 0, 0));
    // The parent's quarter turn points its local z downwards, so the depth is negated here: +0.02
    // along that axis is 0.02 below the rooms' floors.
    mesh(&floor->transform(), "Floor", "meshes/quad", material("House Floor", kFloor, true))
        ->transform()
        .setLocalPosition({0, 0, -kFloorDepth});
    auto* houseView = floor->addComponent<MoveIn::MoveInHouseView>();
    houseView->house = house;
    house->view = houseView;
    houseView->orient();

    engine::GameObject* spawnerObject = PrefabUtils::newGameObject(&a->transform(), "Spawner");
    auto* area = spawnerObject->addComponent<Jam::Grid>();
    area->gapSize = 0;
    // Repeats Room A's 3 x 3 cells as separate numbers, so a change to that room's size has to be
    // made here as well.
    area->gridWidth = 3;
    area->gridHeight = 3;
    auto* spawner = spawnerObject->addComponent<MoveIn::MoveInShapeSpawner>();
    spawner->room = a;
    spawner->grid = area;

    const Jam::Grid& g = *house->grid;
    // The second cell index is one past the last in both directions, so the frame takes in the
    // whole last row and column.
    addCamera(t, g.getWorldCellPosition(0, 0, false, true),
              g.getWorldCellPosition(g.gridWidth, g.gridHeight, false, true));
    addLight(t);
    addBoard(t, *level, "Drag the shapes through the house");
}

// Follows the same order as buildHousePlan, but the board's size and the camera's corners are
// fixed numbers that have to be kept in step by hand.
void buildBlockPlacement(engine::GameObject& root) {
    auto* level = root.addComponent<BlockBlast::BlockBlastLevel>();
    engine::Transform* t = &root.transform();
    PrefabUtils::newGameObjectWithComponent<Vimbel::InputManager>(t, "Input");
    auto* touch = PrefabUtils::newGameObjectWithComponent<BlockBlast::BlockBlastTouchController>(t, "Touch");
    touch->touchPlane = addTouchPlane(&touch->transform());

    auto* refs = PrefabUtils::newGameObjectWithComponent<BlockBlast::BlockBlastPrefRefs>(t, "Templates");
    engine::GameObject* holder = PrefabUtils::newGameObject(&refs->transform(), "Template Holder");
    holder->setActive(false);
    for (const auto& [name, squares] : pieceShapes())
        refs->shapeTemplates.emplace_back(addPiece(&holder->transform(), name, squares));
    auto* view = PrefabUtils::newGameObjectWithComponent<BlockBlast::BlockBlastShapeView>(
        &holder->transform(), "Shape View");
    view->blockkPrefab = addBlock<BlockBlast::BlockBlastBlock>(&holder->transform(), "Block", kBlock, 0.5f);
    refs->shapeView = view;
    refs->highlightBlock =
        addBlock<BlockBlast::BlockBlastBlock>(&holder->transform(), "Highlight", kHighlight, 0.04f);

    engine::GameObject* boardObject = PrefabUtils::newGameObject(t, "Board");
    // Centred at z = 1, the six by six board covers x -3 to 3 and z -2 to 4, which leaves the
    // space in front of it for the panel.
    boardObject->transform().setPosition({0, 0, 1});
    auto* grid = boardObject->addComponent<BlockBlast::BlockBlastGrid>();
    grid->gridWidth = grid->gridHeight = 6;
    grid->gapSize = 0;
    auto* board = boardObject->addComponent<BlockBlast::BlockBlastBoard>();
    board->grid = grid;
    auto* boardView = boardObject->addComponent<BlockBlast::BlockBlastBoardView>();
    boardView->board = board;
    board->boardView = boardView;
    engine::GameObject* floor = floorQuad(&boardObject->transform(), "Board Floor", kRoomColors[0]);
    // The parent is not turned here, so the depth is used with its own sign. The scale of 6 by 6
    // below must match the grid's width and height.
    floor->transform().setLocalPosition({0, kFloorDepth, 0});
    floor->transform().setLocalScale({6, 6, 1});

    auto* panel = PrefabUtils::newGameObjectWithComponent<BlockBlast::BlockBlastShapePanel>(t, "Panel");
    panel->transform().setPosition({0, 0, -3.6f});
    panel->board = board;
    board->shapePanel = panel;
    const auto& shapes = pieceShapes();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* spot = PrefabUtils::newGameObject(&panel->transform(), "Spawn Point");
        // Puts the three spots at x -2.2, 0 and 2.2. These are world positions, so the panel's z
        // is given again.
        spot->transform().setPosition({-2.2f + 2.2f * float(i), 0, -3.6f});
        panel->spawnPoints.emplace_back(spot->addComponent<BlockBlast::BlockBlastShapeSpawnPoint>());
        auto* shape =
            PrefabUtils::newGameObjectWithComponent<BlockBlast::BlockBlastShape>(&spot->transform(), "Shape");
        shape->board = board;
        // For i = 0, 1, 2 this picks entries 1, 2 and 3: the two dominoes and the corner, with the
        // single square left out. The remainder keeps the index in range if the list gets shorter,
        // as long as it is not empty.
        shape->piece = refs->shapeTemplates[size_t(i + 1) % shapes.size()];
        // Comes after the board and the piece are set, and is handed the view template directly,
        // as no registry is awake outside play.
        shape->createView(view);
    }
    // The far edge and the sides are the board's own, while the near edge at z = -4.8 lies 1.2 in
    // front of the shapes' row at -3.6.
    addCamera(t, {-3, 0, -4.8f}, {3, 0, 4});
    addLight(t);
    addBoard(t, *level, "Drag a shape over the board");
}

}  // namespace

// Stores the two builders without running them, so no scene is built at registration. The flag
// keeps a repeated call from registering the same names twice.
void registerGridPuzzleTestLevels() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kHousePlanTestLevel, buildHousePlan);
    engine::Resources::registerTemplateFactory(kBlockPlacementTestLevel, buildBlockPlacement);
}

}  // namespace game
