// Shows one road group on the board: every connected piece of its parts with two or more cells as a road
// of the visualizer's style, redrawn whenever the group's state changes. Road drawers are kept in piece
// order and reused by later refreshes, so a redraw rebuilds the same meshes.
//
// While the road is not observed (off camera) its roads are removed and refreshes do nothing; observing
// it again draws them anew. It registers with the level's visibility grid when it starts (LevelObservables.h)
// and leaves it when destroyed. A piece of one cell shows a single-cell marker instead, kept once made. A
// change in the number of pieces (parts joining or coming apart) plays a medium haptic; the first refresh
// plays none. Bus-stop lines use the same drawing in their own class.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/Observable.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/board/RoadDrawer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortRoadView.h"
#include "game/roadsort/levels/visuals/CellVisualizer.h"
#include "game/roadsort/levels/visuals/PathSingleCellVisual.h"

namespace RoadSort {

class RoadSortLevel;
class RoadDrawPathHint;

class PathVisualizer : public engine::Behaviour, public Observable {
    PP_TYPE_NAMED(PathVisualizer, engine::Behaviour, "RoadSort.PathVisualizer")
  public:
    static void describe(engine::TypeBuilder<PathVisualizer>& t);

    // The draw-path hint now demonstrates this road; the base view shows nothing more.
    virtual void handleHintShown(RoadDrawPathHint* hint) { (void)hint; }

    // One drawn piece: its drawer (none for a one-cell piece) and the part paths that make it up.
    struct RoadWrapper {
        engine::Handle<RoadDrawer> roadDrawer;
        std::vector<PathState> pathStates;
        engine::Handle<PathSingleCellVisual> visual;
    };

    // The single-cell marker; none takes the registry's.
    engine::AssetRef<engine::GameObject> singleCellVisualPrefab;
    // Every marker made so far; found again by cell.
    std::vector<engine::Handle<PathSingleCellVisual>> singleCellVisuals;

    engine::Handle<DrawablePathGroup> paths;
    engine::Handle<RoadSortBoard> board;
    Common::ColorType colorType = Common::ColorType::Unknown;
    // The style handed to each road drawer; none leaves the roads the default style.
    engine::Handle<RoadSortRoadView> roadVisual;
    // The nearest level above, found at start; road drawers are its children.
    engine::Handle<RoadSortLevel> level;
    std::vector<RoadWrapper> roads;
    // Pieces at the last refresh; 0 before the first.
    int connectedPathCount = 0;
    // The last value given to setObserved.
    bool visible = false;
    // The level's visibility grid this road registered with; none in a level without one.
    engine::Handle<ObservableManager> observableManager;

    // Whether cars on this road follow a rounder curve.
    virtual bool isMoreCurvedPath() const { return false; }
    // Draws the group's pieces now (nothing while not observed).
    virtual void refresh();
    // Draws one piece into its wrapper.
    virtual void draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
                      bool extendStart, bool extendEnd);
    // The first marker made at `cell`, or none.
    PathSingleCellVisual* getSingleCellVisual(IntVec2 cell) const;
    // Removes the wrapper at `index` from roads and destroys its drawer; its marker stays.
    void removeRoad(size_t index);

    void setObserved(bool observed) override;
    // The world centres of the cells of the group's solution.
    std::vector<engine::Vector3> getObservedPoints() override;

  protected:
    void start() override;
    void onDestroy() override;
    // A new child "RoadDrawer" of the level (of this object without one) in the road's colour.
    virtual RoadDrawer* createRoadDrawer();
    // A marker at the centre of `cell` in the road's colour; none without a template.
    virtual PathSingleCellVisual* createSingleCellVisual(IntVec2 cell);
    // Instantiates `prefab` as the marker of `cell`.
    PathSingleCellVisual* makeSingleCellVisual(const engine::GameObject* prefab, IntVec2 cell);

  private:
    engine::Connection stateConnection_;
};

// The pole of a bus stop; `pole` is the pole model, set a little off the stop's cell centre.
class BusStopPole : public engine::Behaviour {
    PP_TYPE_NAMED(BusStopPole, engine::Behaviour, "RoadSort.BusStopPole")
  public:
    static void describe(engine::TypeBuilder<BusStopPole>& t) { t.field("pole", &BusStopPole::pole); }
    engine::Handle<engine::Transform> pole;
};

// A pedestrian road: a pole at its last cell, floor tiles over the rectangle its cells span and walls
// round it, made again on each draw; off camera the pole goes. Where the registry names no pedestrian
// tile the road is drawn as a plain line instead of tiles and walls.
class BusStopPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(BusStopPathVisualizer, PathVisualizer, "RoadSort.BusStopPathVisualizer")
  public:
    // The pole model's offset from the last cell's centre, in cells: back on x, forward on z.
    static constexpr float kPoleOffset = 0.4f;

    engine::Handle<BusStopPole> busStopPole;
    engine::Handle<CellVisualizer> cellVisualizer;
    engine::Handle<engine::GameObject> wallsVisualizer;

    void draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
              bool extendStart, bool extendEnd) override;
    void setObserved(bool observed) override;
};

// A tutorial bus stop: says "Pick up pedestrian" over its last cell the first time it draws.
class TutorialBusStopPathVisualizer : public BusStopPathVisualizer {
    PP_TYPE_NAMED(TutorialBusStopPathVisualizer, BusStopPathVisualizer,
                  "RoadSort.TutorialBusStopPathVisualizer")
  public:
    static constexpr const char* kMessage = "Pick up pedestrian";
    static constexpr float kBubbleHeight = 2.0f;
    static constexpr float kBubbleLife = 3.0f;

    engine::Handle<engine::GameObject> textSpeechBubble;
    void draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
              bool extendStart, bool extendEnd) override;
};

}  // namespace RoadSort
