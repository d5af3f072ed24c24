// Settings of the stepped-platform generator; the steps themselves are generated while building levels,
// so generate() does nothing in the game. The two helpers it builds with are plain operations.
#pragma once

#include <memory>

#include "engine/pathscene/path_creator.h"
#include "engine/render/material.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"
#include "game/grid/roadmesh/RoadSurfaceDefinition.h"
#include "game/util/Generator.h"

class PlatformSteps : public Generator {
    PP_TYPE(PlatformSteps, Generator)
  public:
    static void describe(engine::TypeBuilder<PlatformSteps>& t);

    std::shared_ptr<engine::Material> roadMaterial;
    std::shared_ptr<engine::Material> undersideMaterial;
    float roadWidth = 3.0f;
    float roadHeight = 0.5f;
    float stepGapHeight = 1.0f;
    float platformLengthMin = 10.0f;
    float platformLengthMax = 10.0f;
    bool flattenSurface = false;
    engine::Handle<RoadSurfaceDefinition> surfaceDefinition;

    // Moves Bézier point `index` of the path by `by`.
    static void movePathPoint(engine::PathCreator& path, int index, engine::Vector3 by);
    // Waits 4 s, then clears the generator's autoUpdate.
    static engine::Task doDisableAutoUpdate(engine::Handle<RoadMeshCreator> roadMeshCreator);

    void generate() override {}
};
