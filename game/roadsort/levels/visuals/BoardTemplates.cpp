#include "game/roadsort/levels/visuals/BoardTemplates.h"

#include "engine/content/resources.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

namespace {

// The primitive plane is 10 x 10 units; a tenth of it is one cell once the board is scaled to its cells.
constexpr float kPlaneToCell = 0.1f;
// Just below the roads, whose bands are swept through the cell centres.
constexpr float kSurfaceDepth = -0.08f;

void buildBoard(engine::GameObject& root) {
    root.addComponent<RoadSortBoard>();
    engine::GameObject* surface = engine::GameObject::create("Surface", &root.transform());
    surface->transform().setLocalPosition({0.0f, kSurfaceDepth, 0.0f});
    surface->transform().setLocalScale({kPlaneToCell, 1.0f, kPlaneToCell});
    surface->addComponent<engine::MeshFilter>()->setSharedMesh(
        engine::primitives::shared(engine::PrimitiveType::Plane));
    auto material = engine::Material::create("Standard", "Road Board");
    material->setColor({0.55f, 0.78f, 0.42f, 1.0f});
    surface->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
}

}  // namespace

void BoardTemplates::registerFactories() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Resources::registerTemplateFactory(kBoard, buildBoard);
}

}  // namespace RoadSort
