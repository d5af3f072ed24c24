// Turns one board layout into the live objects of one board: per road four drawable parts, a road
// visualizer, a car spawner with its visualizer and swallower and a connection goal; per pedestrian line a
// bus stop with its spawner, pick-up swallower, goal, emotion monitor and barriers; and the board's cell
// visualizer, goal manager and coins. Road ends and waiting lines on the board's border are lengthened to
// their segment's border so that cars and pedestrians come and go off the board. In gradual mode only
// road 0 is built at once and the board's LevelGenerationIterator adds the rest.
//
// The records of the last generation are the board's own record (levelMeta); the road lists are
// index-aligned in road order.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"
#include "game/core/ColorType.h"
#include "game/roadsort/board/BoardCollectibleSpawner.h"
#include "game/roadsort/board/BoardCollectibleVisualizer.h"
#include "game/roadsort/board/BoardRecords.h"
#include "game/roadsort/board/PathAgentGoal.h"
#include "game/roadsort/board/PathAgentGoalManager.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/levels/BoardLayoutDefinition.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/util/IntVec2.h"

namespace RoadSort {

class NumberlinkLevelGenerator;
class RoadPedestrianPickUpHint;
class LevelGenerationIterator;

class RoadLevelGenerator : public engine::Behaviour {
    PP_TYPE_NAMED(RoadLevelGenerator, engine::Behaviour, "RoadSort.RoadLevelGenerator")
  public:
    using PedestrianMeta = BoardPedestrianRecord;

    struct Meta : BoardGenerationRecord {
        engine::Handle<RoadSortBoard> board;
        // Car visualizers in road order.
        std::vector<engine::Handle<PathAgentVisualizer>> agentVisualizers;
        // Every road of the board connected; set by the map generator.
        engine::Handle<PathAgentGoal> completionGoal;
        engine::Handle<PathAgentGoalManager> goalManager;
        // The "Goals" object, the first container.
        engine::Handle<engine::GameObject> goalsContainer;
        // The input layout and the working copy whose roads and lines are lengthened.
        BoardLayoutDefinition layout;
        BoardLayoutDefinition modifiedLayout;
        engine::Handle<BoardCollectibleSpawner> collectibleSpawner;
        engine::Handle<BoardCoinVisualizer> collectibleVisualizer;
        engine::Handle<RoadPedestrianPickUpHint> roadPedestrianPickUpHint;

        // Destroys every container object and empties the list.
        void cleanup();
        // Forces the board cell visualizer to redraw.
        void redrawBoardCells() override;
    };

    static void describe(engine::TypeBuilder<RoadLevelGenerator>& t);

    engine::Handle<NumberlinkLevelGenerator> numberlink;
    engine::Handle<RoadSortBoard> board;
    // Made on the first generation.
    engine::Handle<PathAgentGoalManager> goalManager;
    std::shared_ptr<Meta> levelMeta;
    // Road visualizer class of every car road; none: the class its car body names.
    const engine::TypeInfo* pathVisualizerType = nullptr;
    // None: the bus-stop line visualizer.
    const engine::TypeInfo* pedestrianPathVisualizerType = nullptr;
    // Car visualizer class per road index; a missing entry is the plain car visualizer.
    std::vector<const engine::TypeInfo*> carVisualizers;
    // Vehicle per road index; a missing entry is the van.
    std::vector<CarBodyType> carBodyTypes;
    // Road colours by road index; empty: every colour but Unknown in value order (then kept here).
    std::vector<Common::ColorType> colorPalette;
    // The longest lengthening of a road end that may grow both ways.
    int maxPathPadding = 3;

    // Builds a board from the layout (none: one from the Numberlink generator); none without a board.
    std::shared_ptr<Meta> generate(const BoardLayoutDefinition* layout, bool gradual);
    // Developer generation on the level's existing board from a Numberlink layout of the board's size; the
    // board becomes the level's current one.
    std::shared_ptr<Meta> generateOnExistingBoard(bool gradual);
    // Builds road `index` from its lengthened path.
    void generatePath(Meta& meta, const BoardLayoutDefinition::Path& path, int index, bool gradual);
    // Builds one waiting line.
    void generatePedestrian(Meta& meta, const BoardLayoutDefinition::Pedestrian& pedestrian, bool gradual);

    // Lengthening; `startOrEnd` true is the path's first cell. A negative maxPadding is no limit.
    bool tryExtendPath(BoardLayoutDefinition::Path& path, bool startOrEnd, int maxPadding) const;
    bool tryExtendHorizontally(std::vector<IntVec2>& cells, bool startOrEnd, int maxPadding) const;
    bool tryExtendVertically(std::vector<IntVec2>& cells, bool startOrEnd, int maxPadding) const;
    static bool isMoreNaturalToMoveVerticallyFirst(const BoardLayoutDefinition::Path& path, bool startOrEnd);
    static constexpr int kNoLimit = -1;

    // Every drawable part on a changed grid cell gives the cell up; the board's cells are redrawn.
    void handleGradualBoardChange(const std::vector<IntVec2>& changedCells);
    void cleanupLastGeneratedLevel();

    // The colour of road `index`.
    Common::ColorType colorForRoad(int index);

    // The lengthening limit while an ad is being recorded.
    static constexpr int kRecordingAdPathPadding = 10;

  protected:
    // Recording an ad lengthens roads further, for generations made from the next frame on.
    void start() override;
    void onDestroy() override { cleanupLastGeneratedLevel(); }

  private:
    RoadSortBoard* findBoard() const;
    engine::Transform* levelTransform() const;
};

}  // namespace RoadSort
