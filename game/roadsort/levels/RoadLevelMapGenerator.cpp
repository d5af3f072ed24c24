/*
 * Turns a level map into playable boards whose first roads join into one long road.
 * triggerMapGeneration() designs a random map, generateMapForSingleBoard() wraps one layout in a
 * map, and triggerBoardGeneration() builds from the saved or current map. The build orders the
 * segments, picks connecting cells between neighbours, generates each board around those cells,
 * then links the spawners and swallowers and adds the completion goals. The boards and generators
 * lists record what a build made, so that a failed or repeated build can tear it down through
 * destroyBoards().
 */
#include "game/roadsort/levels/RoadLevelMapGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "game/core/ColorTypeHelper.h"
#include "game/core/FeatureFlags.h"
#include "game/roadsort/board/CarSwallower.h"
#include "game/roadsort/board/DrawablePath.h"
#include "game/roadsort/board/DrawablePathGroup.h"
#include "game/roadsort/board/ForwardingPathAgentSwallower.h"
#include "game/roadsort/board/GridPathWaypoints.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/roadsort/board/RoadSortGrid.h"
#include "game/roadsort/board/SpecialPedestrianPickupSwallower.h"
#include "game/roadsort/levels/CarBodyType.h"
#include "game/roadsort/levels/CityIntroSequence.h"
#include "game/roadsort/levels/LiveComponentSearch.h"
#include "game/roadsort/levels/NumberlinkLevelGenerator.h"
#include "game/roadsort/levels/RoadBoardCompletionSequence.h"
#include "game/roadsort/levels/RoadBoardGenerator.h"
#include "game/roadsort/levels/RoadCityEnvironment.h"
#include "game/roadsort/levels/RoadFeatureManager.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarBody.h"
#include "game/roadsort/levels/agents/PedestrianVisualizer.h"
#include "game/roadsort/levels/sequences/FocusSequences.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RandomUtils.h"

namespace RoadSort {

namespace {

using Segment = RoadLevelMap::SegmentOnMap;
using MetaPtr = std::shared_ptr<RoadLevelGenerator::Meta>;

constexpr int kCarBodyTypeRepeats = 10;
// Upper limit on full layout draws for one board; the loop stops earlier once a draw meets all
// demands.
constexpr int kLayoutTries = 20;
constexpr float kObservableCellSize = 2.0f;
// buildSpecialPedestrian() takes the last three road cells by fixed index, so this value and those
// indices must change together.
constexpr int kSpecialLineCells = 3;
constexpr float kSpecialPathPadding = 0.1f;
constexpr float kSpecialAgentRadius = 0.9f;

// The layout's first road starts on the cell from the board before and ends on the cell toward the next,
// with two ends of its own (a one-cell road cannot grow toward both borders).
bool joinsNeighbours(const BoardLayoutDefinition& layout, const std::optional<IntVec2>& prev,
                     const std::optional<IntVec2>& next) {
    // The size test comes first because front() on an empty list is undefined.
    if (layout.paths.empty() || layout.paths.front().cells.size() < 2) return false;
    const auto& cells = layout.paths.front().cells;
    // A missing neighbour places no demand on that end, so a lone board accepts any first road of
    // two or more cells.
    return (!prev || cells.front() == *prev) && (!next || cells.back() == *next);
}

// Whether the first road's end, lengthened as the board's generation will lengthen it, holds the special
// pedestrian's waiting line. Only the end is lengthened here: the start grows straight out from another
// border cell, never onto the end's cells.
bool endHoldsSpecialLine(const RoadLevelGenerator& generator, const BoardLayoutDefinition& layout) {
    if (layout.paths.empty() || layout.paths.front().cells.empty()) return false;
    // Works on a copy, so the trial extension does not show up in the layout that is later
    // generated.
    BoardLayoutDefinition::Path road = layout.paths.front();
    const size_t before = road.cells.size();
    if (road.canExpandEndHorizontally && road.canExpandEndVertically)
        generator.tryExtendPath(road, false, generator.maxPathPadding);
    // The usable line is the road's old end cell plus the cells added to it. A road grown from 6
    // to 8 cells gives 8 - 6 + 1 = 3, just enough; without an extension the count is 1 and the
    // test fails.
    return road.cells.size() - before + 1 >= size_t(kSpecialLineCells);
}

std::string cellText(const std::optional<IntVec2>& cell) {
    return cell ? "(" + std::to_string(cell->x) + ", " + std::to_string(cell->y) + ")" : "";
}

// Exactly one step along one axis: diagonal neighbours and equal cells do not count.
bool isAdjacent(IntVec2 a, IntVec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// The end of the board's first road: group 0 is the road that runs through the map, and its last
// part leads toward the next board. Gives null when there is no group, it is of another type, or
// it has no parts.
DrawablePath* lastPart(const RoadLevelGenerator::Meta& meta) {
    auto* group =
        meta.pathGroups.empty() ? nullptr : dynamic_cast<DrawablePathGroup*>(meta.pathGroups[0].get());
    return group && !group->drawablePaths.empty() ? group->drawablePaths.back().get() : nullptr;
}

DrawablePath* firstPart(const RoadLevelGenerator::Meta& meta) {
    auto* group =
        meta.pathGroups.empty() ? nullptr : dynamic_cast<DrawablePathGroup*>(meta.pathGroups[0].get());
    return group && !group->drawablePaths.empty() ? group->drawablePaths.front().get() : nullptr;
}

// Spawner 0 belongs to the road that joins the boards. Callers must handle null, which also covers
// a spawner of another type.
PathAgentSpawner* firstSpawner(const RoadLevelGenerator::Meta& meta) {
    return meta.agentSpawners.empty() ? nullptr
                                      : dynamic_cast<PathAgentSpawner*>(meta.agentSpawners[0].get());
}

// An AndGoal over every road goal of the board, on its goals container.
AndGoal* allRoadsGoal(RoadLevelGenerator::Meta& meta) {
    engine::GameObject* holder = meta.goalsContainer ? meta.goalsContainer.get() : nullptr;
    if (!holder && meta.goalManager) holder = &meta.goalManager->gameObject();
    if (!holder) return nullptr;
    // Each call adds a new component. A board that hands on to another gets one here from
    // linkBoards() and a second one for its completion goal, and each carries its own actions.
    auto* goal = holder->addComponent<AndGoal>();
    for (const auto& roadGoal : meta.pathGoals)
        goal->goals.emplace_back(dynamic_cast<PathAgentGoal*>(roadGoal.get()));
    return goal;
}

// Replaces the board's first swallower by a new one of type T on the spawner's object.
template <class T>
T* replaceFirstSwallower(RoadLevelGenerator::Meta& meta, PathAgentSpawner* spawner) {
    auto* swallower = spawner->gameObject().addComponent<T>();
    swallower->spawner = spawner;
    // Slot 0 is repointed along with the destruction, so the list does not keep the old swallower.
    // If the list is empty, the new one is reachable through the spawner alone.
    if (!meta.agentSwallowers.empty()) {
        if (engine::Behaviour* old = meta.agentSwallowers[0].get()) engine::destroy(old);
        meta.agentSwallowers[0] = swallower;
    }
    spawner->swallower = swallower;
    return swallower;
}

}  // namespace

void RoadLevelMapGenerator::describe(engine::TypeBuilder<RoadLevelMapGenerator>& t) {
    t.field("boardSizeRange", &RoadLevelMapGenerator::boardSizeRange)
        .field("segmentGrid", &RoadLevelMapGenerator::segmentGrid)
        .field("segmentSize", &RoadLevelMapGenerator::segmentSize)
        .field("boardPadding", &RoadLevelMapGenerator::boardPadding)
        .field("savedMapReference", &RoadLevelMapGenerator::savedMapReference)
        .field("carBodyType", &RoadLevelMapGenerator::carBodyType)
        .field("colorPalette", &RoadLevelMapGenerator::colorPalette)
        .field("maxPathPadding", &RoadLevelMapGenerator::maxPathPadding)
        .field("createCompletionSequence", &RoadLevelMapGenerator::createCompletionSequence);
}

// Searches the parents on every call and keeps no copy. The result is null when this object is not
// below a level, which stops triggerBoardGeneration().
RoadSortLevel* RoadLevelMapGenerator::level() const {
    return getComponentInParent<RoadSortLevel>(true);
}

void RoadLevelMapGenerator::destroyBoards() {
    // The entries are handles whose objects may already be gone, hence the test before each
    // destruction. Clearing the lists makes a second call harmless.
    for (const auto& generator : generators)
        if (generator) engine::destroy(&generator->gameObject());
    generators.clear();
    for (const auto& board : boards)
        if (board) RoadBoardGenerator::destroyBoard(*board);
    boards.clear();
}

std::shared_ptr<RoadLevelMap::MapMeta> RoadLevelMapGenerator::generateMapForSingleBoard(
    const BoardLayoutDefinition& layout) {
    const IntVec2 s = layout.boardSize;
    if (s.x < 1 || s.y < 1 || s.x > BoardLayoutDefinition::kMaxBoardSide ||
        s.y > BoardLayoutDefinition::kMaxBoardSide) {
        // Earlier boards go even though nothing replaces them, so a refused layout does not leave
        // the previous map on show.
        destroyBoards();
        engine::Log::error("RoadLevelMapGenerator: a layout without a board size of 1 to " +
                               std::to_string(BoardLayoutDefinition::kMaxBoardSide) +
                               " cells builds no board",
                           this);
        return nullptr;
    }
    // The margin on all four sides is half the board's width rounded up, or maxPathPadding if that
    // is larger. A 7 by 9 board with maxPathPadding 3 gets max(4, 3) = 4, so the grid is 15 by 17
    // and the board starts at (4, 4).
    const int pad = std::max(int(std::ceil(float(s.x) * 0.5f)), maxPathPadding);
    RoadLevelMap single;
    single.gridSize = single.segmentSize = {s.x + 2 * pad, s.y + 2 * pad};
    single.segmentGrid = {1, 1};
    Segment segment;
    segment.coord = {0, 0};
    segment.positionOnGrid = {0, 0};
    segment.board.position = {pad, pad};
    segment.board.size = s;
    segment.board.layout = layout;
    single.segments.push_back(segment);
    map = single;
    // A saved map takes precedence in triggerBoardGeneration(), so the reference must be cleared
    // or it would overwrite the map just made.
    savedMapReference = {};
    return triggerBoardGeneration();
}

// Rebuilds everything from the map and returns the record of the built boards, or null when it
// cannot. The steps depend on each other: old objects are removed first, the grid comes before the
// boards, the connections before the layouts, and linking needs all boards generated.
std::shared_ptr<RoadLevelMap::MapMeta> RoadLevelMapGenerator::triggerBoardGeneration() {
    RoadSortLevel* owner = level();
    destroyBoards();
    const RoadMapDefinition* saved = savedMapReference.get();
    // A refused saved map builds nothing (its fault was reported when it was loaded), never the map of an
    // earlier build.
    if (saved && saved->rejected) map.reset();
    // An accepted saved map replaces the current one for good, not just for this build. Without a
    // saved map, the one from an earlier call is used.
    if (saved && !saved->rejected) map = saved->map;
    if (!map || !owner) return nullptr;
    // This build's own copy: generated layouts and palette changes stay here.
    RoadLevelMap built = *map;
    const RoadCityDefinition* city = saved ? saved->city.get() : nullptr;
    engine::GameObject& levelObject = owner->gameObject();

    NumberlinkLevelGenerator* numberlink = findLiveComponentInChildren<NumberlinkLevelGenerator>(levelObject);
    RoadBoardGenerator* boardGenerator = findLiveComponentInChildren<RoadBoardGenerator>(levelObject);
    // Looked up before the city is built below the level, so the search does not walk it.
    const engine::Handle<RoadBoardCameraController> camera =
        findLiveComponentInChildren<RoadBoardCameraController>(levelObject);
    // Also removes generators that are below the level but were not recorded in this object's
    // list.
    for (RoadLevelGenerator* old : findLiveComponentsInChildren<RoadLevelGenerator>(levelObject))
        engine::destroy(&old->gameObject());

    if (ObservableManager* old = findLiveComponentInChildren<ObservableManager>(levelObject))
        engine::destroy(&old->gameObject());
    auto* observables =
        PrefabUtils::newGameObjectWithComponent<ObservableManager>(&owner->transform(), "ObservableManager");
    observables->cellSize = kObservableCellSize;
    // Integer halving plus two spare cells: a grid 21 wide gives 21 / 2 + 2 = 12. The divisor goes
    // with kObservableCellSize, so change them together.
    observables->width = built.gridSize.x / 2 + 2;
    observables->height = built.gridSize.y / 2 + 2;

    if (!boardGenerator) {
        engine::Log::error("RoadLevelMapGenerator: no RoadBoardGenerator under the level", this);
        return nullptr;
    }
    // For the cleanup and the grid the board generator is set to the whole map; the loop below
    // narrows boardSize and sets the offset for each board.
    boardGenerator->gridSize = built.gridSize;
    boardGenerator->boardSize = built.gridSize;
    boardGenerator->deleteExistingBoardsAndGrids();
    RoadSortGrid* grid = boardGenerator->generateGrid();

    const std::optional<std::vector<Segment>> order = built.getSegmentsInOrder();
    if (!order || order->empty()) return nullptr;
    // One attempt draws the whole chain of connections afresh, because a cell picked early can
    // leave no allowed cell for a later pair.
    std::optional<std::vector<Connection>> connections;
    for (int attempt = 0; attempt < kConnectionTries && !connections; ++attempt)
        connections = getConnectionsBetweenBoards(*order);
    if (!connections) {
        engine::Log::warning("RoadLevelMapGenerator: no cells connect the boards after " +
                                 std::to_string(kConnectionTries) + " tries",
                             this);
        return nullptr;
    }

    const FeatureFlags* flags = FeatureFlags::Instance();
    const bool gradual = flags && flags->gradualBoards.enabled();
    // A local copy shared by all boards of this build: a colour moved to the front for one board
    // stays there for the next.
    std::vector<Common::ColorType> palette =
        colorPalette.empty() ? Common::ColorTypeHelper::getDefaultColorTypePalette() : colorPalette;
    std::vector<MetaPtr> metas;
    const size_t count = order->size();
    for (size_t i = 0; i < count; ++i) {
        const Segment& placed = (*order)[i];
        Segment* segment = nullptr;
        // order holds copies, so the matching segment of built is looked up; a layout drawn below
        // is stored there.
        for (Segment& candidate : built.segments)
            if (candidate.coord == placed.coord) segment = &candidate;
        if (!segment) {
            destroyBoards();
            return nullptr;
        }
        BoardLayoutDefinition& layout = segment->board.layout;

        // generateBoard() takes no position or size of its own, so both have to be set on the
        // generator before the call.
        boardGenerator->boardOffset = segment->board.position;
        boardGenerator->boardSize = segment->board.size;
        RoadSortBoard* board = boardGenerator->generateBoard(grid);
        board->hard = layout.hard;
        // This is the rectangle of the whole segment, with the room around the board, not of the
        // board alone.
        board->segmentOnGrid = {segment->positionOnGrid.x, segment->positionOnGrid.y, built.segmentSize.x,
                                built.segmentSize.y};
        board->forceInitialize();
        board->transform().setPosition(board->getCenterWorldPosition());
        // Recorded before the steps that can fail, so that destroyBoards() also finds a board that
        // is only half set up.
        boards.emplace_back(board);

        // Connection i joins board i to board i + 1. Of three boards, the middle one is entered
        // through connection 0 and left through connection 1; the first has no prev and the last
        // no next.
        const Connection* prev = i > 0 ? &(*connections)[i - 1] : nullptr;
        const Connection* next = i + 1 < count ? &(*connections)[i] : nullptr;
        const std::optional<IntVec2> prevCell =
            prev ? std::optional<IntVec2>(prev->getToCellRelativeToBoard()) : std::nullopt;
        const std::optional<IntVec2> nextCell =
            next ? std::optional<IntVec2>(next->getFromCellRelativeToBoard()) : std::nullopt;
        // One Numberlink generator serves all boards, so its size and required endpoints are set
        // again each time; leftovers from the board before would give the wrong road.
        if (numberlink) {
            numberlink->width = segment->board.size.x;
            numberlink->height = segment->board.size.y;
            numberlink->setRequiredFirstLineEndpoints(prevCell, nextCell);
            // The flags are true at the two ends of the whole chain, the start of the first board
            // and the end of the last, where no connection cell fixes the road.
            numberlink->setGeneratedFirstColorCellAtEdge(i == 0, i + 1 == count);
        }
        engine::Log::info("Board connecting cells on grid " +
                              cellText(prev ? std::optional<IntVec2>(prev->toCellOnGrid) : std::nullopt) +
                              " " +
                              cellText(next ? std::optional<IntVec2>(next->fromCellOnGrid) : std::nullopt),
                          this);
        engine::Log::info("Board connecting cells on board " + cellText(prevCell) + " " + cellText(nextCell),
                          this);

        auto* generator =
            PrefabUtils::newGameObjectWithComponent<RoadLevelGenerator>(&transform(), "LevelGenerator");
        generators.emplace_back(generator);
        generator->maxPathPadding = maxPathPadding;
        if (carBodyType != CarBodyType::Unknown)
            generator->carBodyTypes.assign(kCarBodyTypeRepeats, carBodyType);
        // Has to follow the assignment above, which replaces the whole list. The special type goes
        // to the front, so with a fixed car type the list is that one followed by ten equal
        // entries.
        if (city && city->specialCarBodyType != CarBodyType::Unknown) {
            generator->carBodyTypes.insert(generator->carBodyTypes.begin(), city->specialCarBodyType);
            // The special vehicle drives road 0 in its own colour.
            const CarBody* special = CarBody::getPrefab(city->specialCarBodyType);
            if (special && special->requiredRoadColor != Common::ColorType::Unknown) {
                // Moves the colour rather than adding it twice: A, B, C with C required becomes C,
                // A, B. A colour not in the palette is simply put in front. Running this again for
                // the next board changes nothing.
                const auto at = std::find(palette.begin(), palette.end(), special->requiredRoadColor);
                if (at != palette.end()) palette.erase(at);
                palette.insert(palette.begin(), special->requiredRoadColor);
            }
        }
        generator->colorPalette = palette;
        generator->numberlink = numberlink;
        generator->board = board;
        // Comes after the generator's fields are filled, so that what the feature manager sets is
        // not overwritten by them.
        RoadFeatureManager::customizeLevelGenerator(generator);

        if (layout.paths.empty()) {
            if (!numberlink) {
                engine::Log::error("RoadLevelMapGenerator: an empty layout and no Numberlink generator",
                                   this);
                destroyBoards();
                return nullptr;
            }
            // Each draw replaces the layout as a whole, so the flag is saved here and put back
            // after the loop.
            const bool hard = layout.hard;
            // The first road must join the neighbouring boards; a layout whose first colour found no
            // route between the required cells is drawn again. On the last board of a city with a special
            // pedestrian the road's end must also leave room for the pedestrian's waiting line, else the
            // first joining layout is kept and the city plays without that pedestrian.
            const bool wantsLine = count > 1 && i + 1 == count && city &&
                                   city->specialPedestrianBodyType != PedestrianBodyType::Unknown;
            bool joined = false;
            bool fits = false;
            for (int attempt = 0; attempt < kLayoutTries && !fits; ++attempt) {
                BoardLayoutDefinition drawn = numberlink->generateLevel();
                if (!joinsNeighbours(drawn, prevCell, nextCell)) {
                    // Until a draw joins, the latest one is kept as a fallback, so there is a
                    // layout even if no attempt succeeds.
                    if (!joined) layout = std::move(drawn);
                    continue;
                }
                fits = !wantsLine || endHoldsSpecialLine(*generator, drawn);
                // The first joining draw is kept, and a later one replaces it only if it also fits
                // the line. If draw 3 joins, draw 5 joins and draw 8 fits, then draw 3 is held
                // until draw 8 takes its place and ends the loop.
                if (!joined || fits) layout = std::move(drawn);
                joined = true;
            }
            // The build goes on with the fallback; linkBoards() checks that the roads meet and can
            // still refuse the map.
            if (!joined)
                engine::Log::warning("RoadLevelMapGenerator: board " + std::to_string(i) +
                                         " found no first road between its connection cells",
                                     this);
            layout.hard = hard;
        }
        if (!layout.paths.empty()) {
            BoardLayoutDefinition::Path& first = layout.paths.front();
            // An end that meets a neighbour may grow only along the axis between the two segments.
            // For a step of (0, 1) that is vertical, so the road runs straight toward the other
            // board. Ends without a neighbour keep the flags of the layout.
            if (prev) {
                first.canExpandStartHorizontally = prev->segmentDirection.x != 0;
                first.canExpandStartVertically = prev->segmentDirection.x == 0;
            }
            if (next) {
                first.canExpandEndHorizontally = next->segmentDirection.x != 0;
                first.canExpandEndVertically = next->segmentDirection.x == 0;
            }
        }
        // One board that cannot be generated fails the whole map, since the chain of roads would
        // be broken.
        MetaPtr meta = generator->generate(&layout, gradual);
        if (!meta) {
            destroyBoards();
            return nullptr;
        }
        board->levelMeta = meta;
        RoadFeatureManager::customizeLevelMeta(meta.get());
        metas.push_back(meta);
        if (i == 0)
            if (PathAgentSpawner* spawner = firstSpawner(*meta)) {
                spawner->moveAgentsForwardImmediatelyAtInitialization = false;
                if (city) spawner->allowMovingOffScreenWhenPathConnected = false;
            }
    }

    bool specialBuilt = false;
    engine::Handle<engine::Behaviour> specialSwallower;
    // A one-board map has an empty list of connections, which is valid and skips the linking, and
    // with it the city intro and the special pedestrian.
    if (!connections->empty() && !linkBoards(metas, city, specialBuilt, specialSwallower)) {
        destroyBoards();
        return nullptr;
    }

    auto result = std::make_shared<RoadLevelMap::MapMeta>();
    result->levelMeta = metas;
    result->city = const_cast<RoadCityDefinition*>(city);
    // All boards get the same record, made once every board exists, so each can find its
    // neighbours and its step index.
    for (const auto& board : boards)
        if (board) board->mapMeta = result;

    for (size_t i = 0; i < metas.size(); ++i) {
        RoadLevelGenerator::Meta& meta = *metas[i];
        PathAgentGoalManager* goals = meta.goalManager.get();
        AndGoal* completion = allRoadsGoal(meta);
        // A board without a goal manager or a goal holder gets no completion goal, but it stays in
        // the result.
        if (!goals || !completion) continue;
        meta.completionGoal = completion;
        PathAgentGoalManager::GoalActionPair pair{completion, {}};
        if (createCompletionSequence) {
            auto* sequence = goals->gameObject().addComponent<RoadBoardCompletionSequence>();
            sequence->currentLevel = metas[i];
            // The last board's sequence has no next level.
            sequence->nextLevel = i + 1 < metas.size() ? metas[i + 1] : nullptr;
            for (const auto& board : boards)
                sequence->boards.push_back(board);
            RoadFeatureManager::customizeLevelCompletion(&meta, sequence);
            if (specialBuilt && i + 1 == metas.size()) {
                // With a special pedestrian the last board must not complete as soon as its roads
                // do. Completion is shut here and opened again by the pickup's listener.
                sequence->setAllowCompletion(false);
                if (auto* pickup = dynamic_cast<SpecialPedestrianPickupSwallower*>(specialSwallower.get())) {
                    engine::Handle<RoadBoardCompletionSequence> held = sequence;
                    // The listener runs long after this function has returned, so it holds a
                    // handle and tests it instead of keeping a raw pointer.
                    pickup->interactionCompletionListeners.connect(
                        [held] {
                            if (held) held->setAllowCompletion(true);
                        },
                        sequence);
                }
            }
            pair.actions.emplace_back(sequence);
        }
        // The goal is added even when createCompletionSequence is off; it then carries no actions.
        goals->addGoal(pair);
    }

    if (!boards.empty() && boards.front()) {
        if (camera) camera->focusOnBoard(boards.front().get(), 0.0f);
        owner->setBoard(boards.front().get());
    }
    return result;
}

// Connects the boards in play order, so that agents pass from one spawner to the next and back.
// Returns false when two roads do not meet, and the caller then destroys the boards; links already
// made are not undone here. specialBuilt and specialSwallower are results, set only on the last
// board of a city.
bool RoadLevelMapGenerator::linkBoards(const std::vector<MetaPtr>& metas, const RoadCityDefinition* city,
                                       bool& specialBuilt,
                                       engine::Handle<engine::Behaviour>& specialSwallower) {
    for (size_t i = 0; i < metas.size(); ++i) {
        RoadLevelGenerator::Meta& meta = *metas[i];
        PathAgentSpawner* spawner = firstSpawner(meta);
        // A board without a spawner is passed over entirely: it is not linked onward, and as the
        // last board it gets no city intro.
        if (!spawner) continue;
        // Only the first board may have an agent of its own. The others have a limit of 0 and are
        // reached through the forwarding swallowers.
        const int concurrent = i == 0 ? 1 : 0;
        spawner->maxConcurrentAgents = concurrent;
        spawner->maxConcurrentAgentsAtInitialization = concurrent;
        if (i == 0) {
            auto* backward = spawner->gameObject().addComponent<SimplePathAgentSwallower>();
            backward->spawner = spawner;
            spawner->backwardSwallower = backward;
        } else {
            // Backward travel leads to the spawner of the board before and is open from the start,
            // unlike forward travel, which has to be earned below.
            auto* backward = spawner->gameObject().addComponent<ForwardingPathAgentSwallower>();
            backward->spawner = spawner;
            backward->nextSpawner = firstSpawner(*metas[i - 1]);
            backward->allowAdvancing = true;
            spawner->backwardSwallower = backward;
        }
        if (i + 1 < metas.size()) {
            DrawablePath* from = lastPart(meta);
            DrawablePath* to = firstPart(*metas[i + 1]);
            // Both lists are tested before back() and front() are taken, which would be undefined
            // on an empty list.
            if (!from || !to || from->cells().empty() || to->cells().empty()) return false;
            const IntVec2 a = from->cells().back();
            const IntVec2 b = to->cells().front();
            // Has to be checked before the cell is added below, since afterwards the first road
            // would already end on b.
            if (!isAdjacent(a, b)) {
                engine::Log::error("ASSERTION FAILED! Paths are not connected " + cellText(b - a), this);
                return false;
            }
            // The two roads now share a cell: if one ends on (4, 9) and the next starts on (4,
            // 10), the first gets (4, 10) too, which closes the gap between them.
            from->addCell(b);
            auto* forward = replaceFirstSwallower<ForwardingPathAgentSwallower>(meta, spawner);
            forward->nextSpawner = firstSpawner(*metas[i + 1]);
            // On a board that hands on, the road continues on the next board, so its agents are
            // barred from moving off screen as they spawn.
            spawner->spawnListeners.connect(
                [](PathAgent* agent) {
                    if (agent) agent->allowMovingOffScreen = false;
                },
                spawner);
            // Opens the way forward once all roads of this board are complete. This goal is
            // separate from the completion goal that triggerBoardGeneration() adds later.
            if (AndGoal* all = allRoadsGoal(meta); all && meta.goalManager) {
                auto* advance = meta.goalManager->gameObject().addComponent<CompletedCallbackGoalAction>();
                engine::Handle<ForwardingPathAgentSwallower> held = forward;
                advance->action = [held] {
                    if (held) held->allowAdvancing = true;
                };
                meta.goalManager->addGoal({all, {advance}});
            }
        } else if (city) {
            if (city->specialPedestrianBodyType != PedestrianBodyType::Unknown)
                specialBuilt = buildSpecialPedestrian(meta, *city, specialSwallower);
            engine::GameObject* container = PrefabUtils::newGameObject(&transform(), "Path-Special");
            // The container is recorded with the board's other containers, so that it is tied to
            // that board's record.
            meta.containers.emplace_back(container);
            auto* intro = container->addComponent<CityIntroSequence>();
            if (const engine::GameObject* environment = city->environmentPrefab.get()) {
                intro->environment = PrefabUtils::instantiatePrefab(*environment, &container->transform());
                if (intro->environment)
                    intro->cityEnvironment =
                        intro->environment->getComponentInChildren<RoadCityEnvironment>(true);
            }
            intro->city = const_cast<RoadCityDefinition*>(city);
            intro->boards = boards;
            // When the special pedestrian exists, its focus sequence follows the intro, so the
            // intro leaves the camera where it is.
            intro->restoreCameraOnCompletion = !specialBuilt;
            if (specialBuilt) chainSpecialFocus(*intro, *container, metas.front(), specialSwallower);
        }
    }
    return true;
}

// Sets up two nested listeners, so each sequence is created only when the one before has
// completed. All objects are captured as handles and the board record as a weak pointer: the
// listeners run later and must neither touch destroyed objects nor keep the record alive.
void RoadLevelMapGenerator::chainSpecialFocus(CityIntroSequence& intro, engine::GameObject& container,
                                              const std::shared_ptr<RoadLevelGenerator::Meta>& firstBoard,
                                              const engine::Handle<engine::Behaviour>& specialSwallower) {
    // Intro, then the special pedestrian's look, then the first car's passenger, without a camera move.
    auto* pickup = dynamic_cast<PathAgentSwallower*>(specialSwallower.get());
    // The spawner is reached through the swallower, and may be null if the cast fails.
    engine::Handle<PathAgentSpawner> special(pickup ? pickup->spawner.get() : nullptr);
    engine::Handle<engine::GameObject> holder(&container);
    engine::Handle<RoadSortBoard> startBoard(firstBoard->board.get());
    engine::Handle<PathAgentSpawner> firstCars(firstSpawner(*firstBoard));
    engine::Handle<RoadSortLevel> levelHandle(level());
    std::weak_ptr<RoadLevelGenerator::Meta> startMeta = firstBoard;
    intro.completionListeners.connect(
        [holder, special, startBoard, firstCars, levelHandle, startMeta] {
            if (!holder) return;
            auto* focus = holder->addComponent<SpecialAgentFocusSequence>();
            focus->spawner = special;
            focus->board = startBoard;
            engine::Handle<SpecialAgentFocusSequence> focusHandle(focus);
            focus->completionListeners.connect(
                [focusHandle, firstCars, levelHandle, startMeta] {
                    // The level may have been torn down or rebuilt during the focus sequence; in
                    // that case the chain ends here.
                    if (!levelHandle || !firstCars) return;
                    auto* angry =
                        PrefabUtils::newGameObjectWithComponent<CarAngryPedestrianWaveFocusSequence>(
                            &levelHandle->transform(), "CarAngryPedestrianWaveFocusSequence");
                    angry->delay = 0.0f;
                    angry->spawner = firstCars;
                    angry->zoomCamera = false;
                    // The new object sits below the level, not below a board, so it is recorded
                    // with the first board if that record still exists.
                    if (auto meta = startMeta.lock()) meta->containers.emplace_back(&angry->gameObject());
                    // Only the first run hands on.
                    if (focusHandle) focusHandle->completionListeners.clear();
                },
                focus);
            // Added after the level started: it starts at once.
            focus->forceInitialize();
        },
        &intro);
}

// Builds a waiting line on the last three cells of the final road, with a spawner, a figure and a
// swallower that links it to the car. Returns false and changes nothing when the road is too
// short, so the city still plays without the pedestrian.
bool RoadLevelMapGenerator::buildSpecialPedestrian(RoadLevelGenerator::Meta& meta,
                                                   const RoadCityDefinition& city,
                                                   engine::Handle<engine::Behaviour>& specialSwallower) {
    DrawablePath* last = lastPart(meta);
    PathAgentSpawner* carSpawner = firstSpawner(meta);
    const std::vector<IntVec2> c = last ? last->cells() : std::vector<IntVec2>{};
    const size_t n = c.size();
    if (!carSpawner || n < size_t(kSpecialLineCells)) {
        engine::Log::warning(
            "RoadLevelMapGenerator: the last road's end holds " + std::to_string(n) +
                " cells, fewer than the special pedestrian's line needs; no special pedestrian",
            this);
        return false;
    }
    replaceFirstSwallower<SpecialCarSwallower>(meta, carSpawner);
    // The line runs from the road's outer end inward, and the pickup cell is the next one before
    // it. For a road ending (4, 6), (4, 7), (4, 8), (4, 9) the line is (4, 9), (4, 8), (4, 7) and
    // the pickup is at (4, 6). A road of exactly three cells has no cell to spare, so the pickup
    // falls on the innermost cell of the line.
    const std::vector<IntVec2> line{c[n - 1], c[n - 2], c[n - 3]};
    const IntVec2 pickUp = n < 4 ? c[n - 3] : c[n - 4];

    engine::GameObject* container = PrefabUtils::newGameObject(&transform(), "Path-Special");
    // The container stays inactive while its parts are wired together and is activated as the last
    // step, when all fields are set.
    container->setActive(false);
    meta.containers.emplace_back(container);
    engine::GameObject* lineObject =
        PrefabUtils::newGameObject(&container->transform(), "DrawablePath-Pedestrians");
    auto* waypoints = lineObject->addComponent<GridPathWaypoints>();
    waypoints->grid = meta.board ? meta.board->grid.get() : nullptr;
    waypoints->waypoints = line;
    auto* part = lineObject->addComponent<DrawablePath>();
    part->gridPathWaypoints = waypoints;
    part->board = meta.board;
    auto* group = lineObject->addComponent<DrawablePathGroup>();
    group->board = meta.board;
    group->drawablePaths.emplace_back(part);
    // Waypoints and solution are the same three cells, so this path is complete from the outset.
    group->solutionPath = line;

    auto* spawner = PrefabUtils::newGameObjectWithComponent<PathAgentSpawner>(
        &container->transform(), "PathAgentSpawner-SpecialAgent");
    spawner->board = meta.board;
    spawner->pathPadding = kSpecialPathPadding;
    spawner->agentRadius = kSpecialAgentRadius;
    spawner->maxConcurrentAgents = 1;
    spawner->maxConcurrentAgentsAtInitialization = 1;
    spawner->allowSpawningOffScreen = true;
    // Initialised explicitly, ahead of monitorPath(), because the spawner is about to follow the
    // group that contains this part.
    part->initialize();
    spawner->monitorPath(group);

    auto* visualizer = PrefabUtils::newGameObjectWithComponent<SpecialPedestrianVisualizer>(
        &container->transform(), "PedestrianVisualizer");
    visualizer->bodyType = city.specialPedestrianBodyType;
    for (const auto& accessory : city.specialPedestrianAccessories)
        if (PedestrianAccessoryDefinition* worn = accessory.get())
            visualizer->accessories->emplace_back(worn);
    visualizer->spawner = spawner;
    // Takes the colour of the board's first visualizer, which belongs to the joined road; without
    // one, the figure keeps its default.
    if (!meta.agentVisualizers.empty() && meta.agentVisualizers[0])
        visualizer->color = meta.agentVisualizers[0]->color;
    spawner->agentVisualizer = visualizer;

    auto* pickup = spawner->gameObject().addComponent<SpecialPedestrianPickupSwallower>();
    // Null when the last board's spawner is not a CarSpawner, since the cast does not insist on
    // the type.
    pickup->carSpawner = dynamic_cast<CarSpawner*>(carSpawner);
    pickup->pickUpCells = {pickUp};
    pickup->spawner = spawner;
    spawner->swallower = pickup;
    specialSwallower = pickup;
    container->setActive(true);
    return true;
}

// Picks one pair of cells for each two successive segments, so n segments give n - 1 connections.
// One segment gives an empty list, which is a success; nullopt means that some pair found no
// cells, and no partial list is returned.
std::optional<std::vector<RoadLevelMapGenerator::Connection>>
RoadLevelMapGenerator::getConnectionsBetweenBoards(const std::vector<Segment>& segments) const {
    std::vector<IntVec2> excluded;
    std::vector<Connection> result;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        std::optional<Connection> connection =
            getCellsConnectingBoardsOnSegments(segments[i], segments[i + 1], excluded);
        if (!connection) return std::nullopt;
        // Added only after the pair is chosen, so its two cells are not measured against each
        // other, only against those of earlier connections.
        excluded.push_back(connection->fromCellOnGrid);
        excluded.push_back(connection->toCellOnGrid);
        result.push_back(*connection);
    }
    return result;
}

// Picks one cell on each of the two facing board edges, on a line that crosses both boards. With
// the first board at x 2 to 7, y 1 to 6, the second at x 5 to 10, y 12 to 17 and a step of (0, 1),
// x is drawn from 5 to 7, the first cell lies in row 6 and the second in row 12. The cells between
// are left to the lengthening of the roads.
std::optional<RoadLevelMapGenerator::Connection> RoadLevelMapGenerator::getCellsConnectingBoardsOnSegments(
    const Segment& from, const Segment& to, const std::vector<IntVec2>& excluded) const {
    const IntVec2 d = to.coord - from.coord;
    const bool vertical = d.x == 0 && (d.y == 1 || d.y == -1);
    const bool horizontal = d.y == 0 && (d.x == 1 || d.x == -1);
    if (!vertical && !horizontal) {
        engine::Log::error("Assertion failed! Segments are not in a perfect grid. Delta: " + cellText(d),
                           this);
        return std::nullopt;
    }
    const RangedInt range =
        vertical ? getOverlappingCellRange(from.board.getHorizontalRange(), to.board.getHorizontalRange())
                 : getOverlappingCellRange(from.board.getVerticalRange(), to.board.getVerticalRange());
    // The boards share no row or column, so no straight link exists and further draws would not
    // help.
    if (range.minValue > range.maxValue) return std::nullopt;
    const RangedInt fromRows = vertical ? from.board.getVerticalRange() : from.board.getHorizontalRange();
    const RangedInt toRows = vertical ? to.board.getVerticalRange() : to.board.getHorizontalRange();
    const bool forward = vertical ? d.y > 0 : d.x > 0;
    // The edge that faces the other board: the far edge when the walk goes up or right, the near
    // one when it goes down or left. The second board uses the opposite edge.
    const int fromLine = forward ? fromRows.maxValue : fromRows.minValue;
    const int toLine = forward ? toRows.minValue : toRows.maxValue;
    for (int attempt = 0; attempt < kConnectionCellTries; ++attempt) {
        // The + 1 lets the largest shared value be drawn too, as the upper bound is taken as
        // exclusive.
        const int v = RandomUtils::getRange(range.minValue, range.maxValue + 1);
        const IntVec2 fromCell = vertical ? IntVec2{v, fromLine} : IntVec2{fromLine, v};
        const IntVec2 toCell = vertical ? IntVec2{v, toLine} : IntVec2{toLine, v};
        if (isPathConnectionAllowable(excluded, fromCell) && isPathConnectionAllowable(excluded, toCell))
            return Connection{from, to, fromCell, toCell, d};
    }
    return std::nullopt;
}

// Distance is counted in steps along the axes, not diagonally. A cell at exactly
// kMinConnectionDistance is accepted, and with an empty list any cell is.
bool RoadLevelMapGenerator::isPathConnectionAllowable(const std::vector<IntVec2>& connectionCells,
                                                      IntVec2 cell) {
    for (IntVec2 other : connectionCells)
        if (std::abs(other.x - cell.x) + std::abs(other.y - cell.y) < kMinConnectionDistance) return false;
    return true;
}

// Ranges that do not touch come out reversed: 2 to 4 and 6 to 9 give a minimum of 6 and a maximum
// of 4, which the caller reads as no overlap.
RangedInt RoadLevelMapGenerator::getOverlappingCellRange(RangedInt a, RangedInt b) {
    return {std::max(a.minValue, b.minValue), std::min(a.maxValue, b.maxValue)};
}

// Designs the map only and builds no boards. The layouts stay empty, so triggerBoardGeneration()
// draws them; a savedMapReference that is set still takes precedence over this map.
void RoadLevelMapGenerator::triggerMapGeneration() {
    RoadLevelMap designed;
    designed.segmentGrid = segmentGrid;
    designed.segmentSize = segmentSize;
    designed.gridSize = {segmentGrid.x * segmentSize.x, segmentGrid.y * segmentSize.y};
    for (int i = 0; i < segmentGrid.x; ++i)
        for (int j = 0; j < segmentGrid.y; ++j) {
            Segment segment;
            segment.coord = {i, j};
            segment.positionOnGrid = {i * segmentSize.x, j * segmentSize.y};
            // One number serves as both width and height, so designed boards are square.
            const int k = RandomUtils::getRange(boardSizeRange.minValue, boardSizeRange.maxValue + 1);
            const IntVec2 slack{segmentSize.x - k - 2 * boardPadding.x,
                                segmentSize.y - k - 2 * boardPadding.y};
            segment.board.size = {k, k};
            // The board is shifted at random within what the padding leaves. A segment 16 wide
            // with a board of 8 and a padding of 2 has a slack of 4, so the board starts 2 to 6
            // cells in. A negative slack counts as 0, which puts the board right at the padding.
            segment.board.position = {segment.positionOnGrid.x + boardPadding.x +
                                          RandomUtils::getRange(0, std::max(0, slack.x) + 1),
                                      segment.positionOnGrid.y + boardPadding.y +
                                          RandomUtils::getRange(0, std::max(0, slack.y) + 1)};
            designed.segments.push_back(segment);
        }
    map = designed;
    PrefabUtils::setDirty(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::RoadLevelMapGenerator)
