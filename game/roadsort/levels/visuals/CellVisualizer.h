// Floor tiles over a rectangle of grid cells, one tile object per cell, present only while the area is
// observed: visualizeBoard() starts it (two frames later it counts as initialised, registers with the
// level's visibility grid and is seen until that grid says otherwise), setObserved() builds the tiles once
// per observation or removes them. forceRedraw() rebuilds shown tiles two frames later, so several changes in
// one frame cost one rebuild; off camera it does nothing.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/grid/Grid.h"
#include "game/roadsort/board/Observable.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/util/IntRect.h"

namespace RoadSort {

class CellVisualizer : public engine::Behaviour, public Observable {
    PP_TYPE_NAMED(CellVisualizer, engine::Behaviour, "RoadSort.CellVisualizer")
  public:
    static void describe(engine::TypeBuilder<CellVisualizer>& t);

    bool initialized = false;
    bool observed = false;
    // The tiles now shown.
    std::vector<engine::Handle<engine::GameObject>> visuals;
    engine::Handle<Jam::Grid> grid;
    IntRect rect;
    // The tile; none takes the registry's floor tile.
    engine::AssetRef<engine::GameObject> cellVisualPrefab;
    engine::TaskHandle forceRedrawTask;
    // The level's visibility grid this area registered with; none in a level without one.
    engine::Handle<ObservableManager> observableManager;

    virtual void visualizeBoard();
    virtual void refreshVisibility();
    void setObserved(bool b) override;
    std::vector<engine::Vector3> getObservedPoints() override;
    void clear();
    // Rebuilds the shown tiles two frames from now; listeners of redrawRequested hear of it at once.
    void forceRedraw();
    engine::Event<> redrawRequested;

  protected:
    void onDestroy() override;
    // A tile of `prefab` at the centre of grid cell `cell`.
    void addTile(const engine::GameObject& prefab, IntVec2 cell);
    // The registry's floor tile (its subway-map one under that look).
    static const engine::GameObject* boardTile();

  private:
    engine::Task doVisualize();
    engine::Task doForceRedraw();
};

}  // namespace RoadSort
