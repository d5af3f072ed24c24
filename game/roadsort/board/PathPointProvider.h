// Anything that can hand out a road as world points.
#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace RoadSort {

class PathPointProvider {
  public:
    virtual std::vector<engine::Vector3> getPathPoints() = 0;

  protected:
    ~PathPointProvider() = default;
};

}  // namespace RoadSort
