// The arrow at a bus stop's pick-up cell that points along the pedestrian road and sways back and forth
// along it. It finds its pick-up road through the board's record of the pedestrian road its visualizer
// draws, and turns round within a quarter second once the player starts drawing that road from its far
// side (touching its far middle part), and back when the near middle part is touched.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/core/LevelLoadedAwareBehavior.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"

namespace RoadSort {

class PathArrowVisualAtBusStop : public LevelLoadedAwareBehavior {
    PP_TYPE_NAMED(PathArrowVisualAtBusStop, LevelLoadedAwareBehavior, "RoadSort.PathArrowVisualAtBusStop")
  public:
    static void describe(engine::TypeBuilder<PathArrowVisualAtBusStop>& t);

    // How often the touched side is checked (seconds).
    static constexpr float kFlipCheckInterval = 0.25f;
    // The sway: this far along the road (in cells of direction), out in 1 s and back in 0.5 s.
    static constexpr float kSwayDistance = 0.1f;
    static constexpr float kSwayOutSeconds = 1.0f;
    static constexpr float kSwayBackSeconds = 0.5f;

    // Set by the creator right after instantiating the template.
    engine::Handle<BusStopPathVisualizer> visualizer;
    engine::Handle<DrawablePathGroup> group;
    engine::Handle<engine::Renderer> arrow;
    bool visible = false;
    bool flipped = false;
    engine::SequenceHandle tween;

    void initialize() override;
    void setFlipped(bool b, bool forceRefresh);
    void setVisible(bool b);
    // True once the far middle part is being drawn, until the near one is.
    bool shouldBeFlipped() const;
    // Places the arrow on the pick-up cell of the (possibly reversed) solution and starts its sway.
    void refresh();

  protected:
    void onDestroy() override;

  private:
    const BoardPedestrianRecord* findRecord() const;
    engine::Task doMonitorFlipped();
};

}  // namespace RoadSort
