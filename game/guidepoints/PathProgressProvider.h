// Where a moved object stands along a path: 0 at either end, ramping over progressionPathDistance to 1
// along the middle. The path is taken when the component is created.
#pragma once

#include <optional>

#include "engine/bezier/vertex_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/core/ProgressProvider.h"
#include "game/guidepoints/ContentFaultLog.h"

class PathProgressProvider : public ProgressProvider {
    PP_TYPE(PathProgressProvider, ProgressProvider)
  public:
    engine::Handle<engine::PathCreator> pathCreator;
    engine::Handle<engine::Transform> movedObject;
    float progressionPathDistance = 0;
    std::optional<engine::VertexPath> path;
    float pathLength = 0;
    float lastProgress = 0;

    static void describe(engine::TypeBuilder<PathProgressProvider>& t);

    float getProgress() override;
    // The progress at a distance along the path.
    float progressAtDistance(float d);

  protected:
    void awake() override;

  private:
    ContentFaultLog faults_;
};
