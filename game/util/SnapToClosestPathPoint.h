// Pulls targetToSnap onto the nearest point of a Bézier path each frame, at most
// maxDistanceMovedPerSecond per second when `smooth`.
#pragma once

#include <optional>

#include "engine/bezier/vertex_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class SnapToClosestPathPoint : public engine::Behaviour {
    PP_TYPE(SnapToClosestPathPoint, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> targetToSnap;
    engine::Handle<engine::PathCreator> pathCreator;
    std::optional<engine::VertexPath> path;
    bool smooth = true;
    float maxDistanceMovedPerSecond = 1;
    bool snapImmediatelyWhenEnabled = false;

    static void describe(engine::TypeBuilder<SnapToClosestPathPoint>& t);

  protected:
    void onEnable() override;
    void update() override;
};
