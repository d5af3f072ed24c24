// Told when a GridPosition on its object or above it stores a new cell.
#pragma once

namespace Jam {

class GridPosition;

class GridPositionAware {
  public:
    virtual void handleGridPositionChanged(GridPosition& position) = 0;

  protected:
    ~GridPositionAware() = default;
};

}  // namespace Jam
