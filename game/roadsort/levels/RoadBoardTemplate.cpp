/*
 * Supplies the board template in code: a factory registered under kBoardTemplatePath builds a
 * board object with a flat coloured surface as its child.
 */
#include "game/roadsort/levels/RoadBoardTemplate.h"

#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// The plane primitive is 10 units wide; the board's own scale makes one unit a cell.
constexpr float kPlaneToCell = 0.1f;
// Just under the roads.
constexpr float kSurfaceDepth = -0.08f;

// The surface is a child, so the scale set by generateBoard() stretches it too: 10 * 0.1 * 5 gives
// 5 units for five cells.
void buildBoard(engine::GameObject& root) {
    root.addComponent<RoadSortBoard>();
    engine::GameObject* surface = PrefabUtils::newGameObject(&root.transform(), "Surface");
    surface->transform().setLocalPosition({0.0f, kSurfaceDepth, 0.0f});
    surface->transform().setLocalScale({kPlaneToCell, 1.0f, kPlaneToCell});
    surface->addComponent<engine::MeshFilter>()->setSharedMesh(
        engine::primitives::shared(engine::PrimitiveType::Plane));
    auto material = engine::Material::create("Standard", "Road Board");
    material->setColor({0.78f, 0.87f, 0.68f, 1.0f});
    surface->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
}

}  // namespace

void registerRoadBoardTemplate() {
    // The static flag makes repeated calls harmless; it is a plain bool, so calls must not overlap
    // on several threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kBoardTemplatePath, buildBoard);
}

}  // namespace RoadSort
