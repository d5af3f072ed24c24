// The visualizers of car roads. Each new road drawer of a car road carries the style of its vehicle:
//
//   CarPathVisualizer          the default style (a road without a view of its own), tunnel markers and
//                              dips, guide arrows, the lock of a firmly locked road
//   BulletTrainPathVisualizer  BulletTrainTracksRoadView
//   LinePathVisualizer         LineRoadView, rounder curves
//   SubwayMapPathVisualizer    SubwayMapRoadView
//   TrainPathVisualizer        TrainTracksRoadView, rounder curves
//   WideLinePathVisualizer     WideLineRoadView, rounder curves
#pragma once

#include "engine/scene/type_info.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/visuals/PathArrowVisual.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/roadsort/levels/visuals/RoadViews.h"
#include "game/util/Cooldown.h"

namespace RoadSort {

class CarPathVisualizer : public PathVisualizer {
    PP_TYPE_NAMED(CarPathVisualizer, PathVisualizer, "RoadSort.CarPathVisualizer")
  public:
    // Where a road dips into a tunnel mouth at a group end: the world height of its end point, and how
    // far (in cells) the point before it is pulled back.
    static constexpr float kTunnelDepth = -0.65f;
    static constexpr float kTunnelPullBack = 0.35f;
    // A touched firmly locked road shows its lock at most this often (unscaled seconds).
    static constexpr float kLockCooldown = 2.0f;
    static constexpr float kLockRaise = 0.5f;

    // The visualizer class of roads driven by `body`; the subway map's whenever that look is on.
    static const engine::TypeInfo& typeFor(CarBodyType body, bool subwayMapGraphics);

    Cooldown lockCooldown{kLockCooldown};
    engine::Handle<PathArrowVisual> startPathArrowVisual;
    engine::Handle<PathArrowVisual> endPathArrowVisual;
    // Arrows also beyond a middle part of one cell, and an end arrow at all.
    bool allowDrawingArrowWhenCellInCenter = false;
    bool allowDrawingArrowAtEnd = false;

    // Arrows show only from the first level on and while the player is within the tutorials.
    bool canDrawArrows() const;
    virtual void drawArrows();
    void setObserved(bool observed) override;
    // The draw-path hint demonstrates this road: both arrows rise above it.
    void handleHintShown(RoadDrawPathHint* hint) override;

    // Draws the pieces, then shows a lock over the first road one of whose parts was touched while
    // firmly locked.
    void refresh() override;
    // A one-cell piece shows its marker closed; a longer one ending at a group end on the board dips
    // into the open marker there.
    void draw(const std::vector<IntVec2>& allCells, RoadWrapper& road, engine::Vector2 pivot,
              bool extendStart, bool extendEnd) override;
    // The lock at `position`: grows in, wobbles, shrinks away after a second, with a warning haptic.
    void showLock(engine::Vector3 position);

  protected:
    RoadDrawer* createRoadDrawer() override;
    PathSingleCellVisual* createSingleCellVisual(IntVec2 cell) override;
    void onDestroy() override;

  private:
    PathArrowVisual* makeArrow(bool atTheEnd);
    // Adds this road's style to a new drawer's object; none keeps the default style.
    virtual RoadSortRoadView* addRoadView(engine::GameObject& object) {
        (void)object;
        return nullptr;
    }
};

// A car visualizer whose drawers carry a `View`.
template <class View, bool kMoreCurved>
class StyledCarPathVisualizer : public CarPathVisualizer {
  public:
    bool isMoreCurvedPath() const override { return kMoreCurved; }

  protected:
    RoadSortRoadView* addRoadView(engine::GameObject& object) override { return object.addComponent<View>(); }
};

class BulletTrainPathVisualizer : public StyledCarPathVisualizer<BulletTrainTracksRoadView, false> {
    PP_TYPE_NAMED(BulletTrainPathVisualizer, CarPathVisualizer, "RoadSort.BulletTrainPathVisualizer")
};

class LinePathVisualizer : public StyledCarPathVisualizer<LineRoadView, true> {
    PP_TYPE_NAMED(LinePathVisualizer, CarPathVisualizer, "RoadSort.LinePathVisualizer")
};

class SubwayMapPathVisualizer : public StyledCarPathVisualizer<SubwayMapRoadView, false> {
    PP_TYPE_NAMED(SubwayMapPathVisualizer, CarPathVisualizer, "RoadSort.SubwayMapPathVisualizer")
};

class TrainPathVisualizer : public StyledCarPathVisualizer<TrainTracksRoadView, true> {
    PP_TYPE_NAMED(TrainPathVisualizer, CarPathVisualizer, "RoadSort.TrainPathVisualizer")
};

class WideLinePathVisualizer : public StyledCarPathVisualizer<WideLineRoadView, true> {
    PP_TYPE_NAMED(WideLinePathVisualizer, CarPathVisualizer, "RoadSort.WideLinePathVisualizer")
};

// A tutorial car road: its first marker says "Tunnel".
class TutorialCarPathVisualizer : public CarPathVisualizer {
    PP_TYPE_NAMED(TutorialCarPathVisualizer, CarPathVisualizer, "RoadSort.TutorialCarPathVisualizer")
  public:
    static constexpr const char* kMessage = "Tunnel";
    static constexpr float kBubbleHeight = 0.75f;
    static constexpr float kBubbleLife = 3.0f;

    engine::Handle<engine::GameObject> textSpeechBubble;

    void drawArrows() override {
        allowDrawingArrowWhenCellInCenter = true;
        allowDrawingArrowAtEnd = true;
        CarPathVisualizer::drawArrows();
    }

  protected:
    PathSingleCellVisual* createSingleCellVisual(IntVec2 cell) override;
};

// A tutorial car road that shows both arrows.
class TutorialTargetArrowCarPathVisualizer : public CarPathVisualizer {
    PP_TYPE_NAMED(TutorialTargetArrowCarPathVisualizer, CarPathVisualizer,
                  "RoadSort.TutorialTargetArrowCarPathVisualizer")
  public:
    void drawArrows() override {
        allowDrawingArrowWhenCellInCenter = true;
        allowDrawingArrowAtEnd = true;
        CarPathVisualizer::drawArrows();
    }
};

}  // namespace RoadSort
