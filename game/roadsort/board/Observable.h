// Something the level shows only while the camera can see it (road views, cell views, scenery). It
// registers with the level's ObservableManager and is told each time it comes into view or leaves it.
#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace RoadSort {

class Observable {
  public:
    virtual ~Observable() = default;
    // Now seen (true) or not.
    virtual void setObserved(bool observed) = 0;
    // World points whose extent is what the observable covers.
    virtual std::vector<engine::Vector3> getObservedPoints() = 0;
};

}  // namespace RoadSort
