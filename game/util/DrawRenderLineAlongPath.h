// A line through the vertices of a Bézier path: generate() gives the line renderer every vertex of the
// path holder's current vertex path, in order.
#pragma once

#include <optional>

#include "engine/bezier/vertex_path.h"
#include "engine/math/vector3.h"
#include "engine/scene/handle.h"
#include "game/util/Generator.h"

namespace engine {
class LineRenderer;
class PathCreator;
}  // namespace engine

class DrawRenderLineAlongPath : public Generator {
    PP_TYPE(DrawRenderLineAlongPath, Generator)
  public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Handle<engine::PathCreator> pathCreator;
    // The vertex path taken at start.
    std::optional<engine::VertexPath> path;

    static void describe(engine::TypeBuilder<DrawRenderLineAlongPath>& t);

    void generate() override;
    // From the start point of the path taken at start to its end point; zero without one.
    engine::Vector3 getDeltaBetweenStartAndEnd() const;

  protected:
    void start() override;
};
