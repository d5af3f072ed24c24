// What supplies a curve for agents and props to follow.
#pragma once

#include "engine/bezier/vertex_path.h"

namespace RoadSort {

class PathProvider {
  public:
    virtual const engine::VertexPath& getVertexPath() = 0;

  protected:
    ~PathProvider() = default;
};

}  // namespace RoadSort
