// The default road style: one band swept along the road's Bézier path, in the road's colour.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/handle.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/roadsort/board/RoadSortRoad.h"
#include "game/roadsort/board/RoadSortRoadView.h"

namespace RoadSort {

class SimpleRoadSortRoadView : public RoadSortRoadView {
    PP_TYPE_NAMED(SimpleRoadSortRoadView, RoadSortRoadView, "RoadSort.SimpleRoadSortRoadView")
  public:
    static void describe(engine::TypeBuilder<SimpleRoadSortRoadView>& t) {
        t.field("mesh", &SimpleRoadSortRoadView::mesh);
    }

    static constexpr float kUndersideShade = 0.6f;

    engine::Handle<RoadMeshCreator> mesh;

    void draw() override {
        if (!road || !road->bezierPath) return;
        if (!mesh) mesh = gameObject().addComponent<RoadMeshCreator>();
        if (!mesh->roadMaterial) mesh->roadMaterial = std::make_shared<engine::Material>();
        if (!mesh->undersideMaterial) mesh->undersideMaterial = std::make_shared<engine::Material>();
        // The view's own materials, so roads of other colours are left as they are.
        mesh->roadMaterial->setColor(road->color);
        const engine::Color c = road->color;
        mesh->undersideMaterial->setColor(
            {c.r * kUndersideShade, c.g * kUndersideShade, c.b * kUndersideShade, c.a});
        mesh->bezierPath = road->bezierPath;
        mesh->triggerUpdate();
    }
};

}  // namespace RoadSort
