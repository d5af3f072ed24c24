/*
 * Turns a level number into a playable hexagon board: picks a record, checks it, fills the board
 * with pooled cells and fits the camera, holder and castle around them. Control runs from
 * initBoardGenerator through genMap, which asks loadUsableRecord for the level's own record and
 * falls back on chooseRecord, to buildBoard and last setCam. The counters must be zeroed before a
 * build, because buildBoard only ever raises the extents that setCam reads. The cell list is the
 * shared state: buildBoard fills it, the framing and castle code measure it, and clearMap hands
 * its cells back to the pool.
 */
#include "game/hexa/BoardGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/Castle.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/ChainModel.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/PoolManager.h"
#include "game/util/TransformUtils.h"

namespace Hexa {

namespace {

// Where the scene placed the main camera, kept on the camera while a landscape layout has moved it.
class SceneCameraPlace : public engine::Behaviour {
    PP_TYPE_INLINE(SceneCameraPlace, engine::Behaviour)
  public:
    // World position, written once when the component is added. The component's presence doubles
    // as the sign that a landscape layout has moved the camera.
    engine::Vector3 position;
};

}  // namespace

void BoardGenerator::describe(engine::TypeBuilder<BoardGenerator>& t) {
    t.field("cellSpacing", &BoardGenerator::cellSpacing)
        .field("xtileDistance", &BoardGenerator::xtileDistance)
        .field("ztileDistance", &BoardGenerator::ztileDistance)
        .field("winStreakTemplate", &BoardGenerator::winStreakTemplate)
        .field("cellHolder", &BoardGenerator::cellHolder)
        .field("maxCountOfMapFile", &BoardGenerator::maxCountOfMapFile);
}

namespace {

using CellKey = std::pair<int, int>;

// The index is zero-based, as in the record's own list: the fourth entry is reported as
// "LevelData.Cells[3]".
std::string cellField(size_t index) {
    return "LevelData.Cells[" + std::to_string(index) + "]";
}

// Empty when the coordinate is in range, else what is wrong with it.
std::string coordinateProblem(int value, const std::string& field) {
    const std::string range = "-" + std::to_string(BoardGenerator::kMaxCoordinate) + " to " +
                              std::to_string(BoardGenerator::kMaxCoordinate);
    // The marker for an absent coordinate is tested before the range, so a missing value gets its
    // own message instead of being printed as a number the record never held.
    if (value == MapDataBottomCellConfig::kNoCoordinate)
        return field + " is missing or not a whole number from " + range;
    if (value < -BoardGenerator::kMaxCoordinate || value > BoardGenerator::kMaxCoordinate)
        return field + " is " + std::to_string(value) + ", outside " + range;
    return {};
}

// Python-style modulo: the result lies in 0..m-1 for every n.
int wrap(long long n, long long m) {
    // C++ remainders take the sign of the dividend, hence the added m: wrap(-1, 5) goes -1, then
    // 4, then 4. m must be positive; 0 would divide by zero.
    return int(((n % m) + m) % m);
}

}  // namespace

// Checks run in order and the first fault found is the one returned. Later checks lean on earlier
// ones: the goal is read only once Goals is known to have an entry, and neighbours are looked up
// only after every coordinate has passed its range.
std::string BoardGenerator::validateRecord(const MapDataLevelConfigSO& record) {
    const auto& cells = record.levelData.cells;
    if (cells.empty()) return "LevelData.Cells is empty";
    if (record.goals.empty()) return "Goals is empty";
    if (cells.size() > size_t(kMaxCells))
        return "LevelData.Cells has " + std::to_string(cells.size()) + " cells, more than the " +
               std::to_string(kMaxCells) + " a board can show";
    const int target = record.goals.front().target;
    if (target < 1 || target > kMaxGoal)
        return "Goals[0].Target is " + std::to_string(target) + ", outside 1 to " + std::to_string(kMaxGoal);
    // Maps each place to the index of its entry. It serves twice: to catch two cells at one place,
    // and to find neighbours by position.
    std::map<CellKey, size_t> at;
    for (size_t k = 0; k < cells.size(); ++k) {
        const MapDataBottomCellConfig& cell = cells[k];
        for (const std::string& problem : {coordinateProblem(cell.row, cellField(k) + ".Row"),
                                           coordinateProblem(cell.col, cellField(k) + ".Col")})
            if (!problem.empty()) return problem;
        // A failed emplace leaves the earlier entry in the map, so it->second still names the cell
        // that took the place first.
        const auto [it, added] = at.emplace(CellKey{cell.row, cell.col}, k);
        if (!added)
            return cellField(k) + ": Row " + std::to_string(cell.row) + ", Col " + std::to_string(cell.col) +
                   " is already the place of " + cellField(it->second);
    }
    // A place without any cell counts as not open, just like a locked one, so neighbour positions
    // off the board need no separate test.
    const auto open = [&](const CellKey& key) {
        const auto it = at.find(key);
        return it != at.end() && cells[it->second].state != EnumStateOfBottomCell::RV;
    };
    bool anyOpen = false;
    for (const auto& [key, index] : at) {
        if (!open(key)) continue;
        anyOpen = true;
        // One open pair is enough to accept the record, so the search ends at the first one found.
        for (const auto& [row, col] : ChainBoard::neighbourPositions(key.first, key.second))
            if (open({row, col})) return {};
    }
    // Reached only when no open pair exists; the flag tells a fully locked board from one whose
    // open cells all stand apart.
    if (!anyOpen) return "LevelData.Cells: every cell is locked (State RV)";
    return "LevelData.Cells: no two open cells are neighbours, so no stack can ever clear and "
           "Goals[0].Target " +
           std::to_string(target) + " cannot be reached";
}

// A given `problem` is written on success too, as an empty string, so a caller never reads a stale
// message.
MapDataLevelConfigSO* BoardGenerator::loadUsableRecord(int level, std::string* problem) {
    auto* record = engine::Resources::load<MapDataLevelConfigSO>(recordPath(level));
    const std::string why = record ? validateRecord(*record) : "no record of type MapDataLevelConfigSO";
    if (problem) *problem = why;
    return why.empty() ? record : nullptr;
}

// Works in three steps: find the run's first and last numbers, map the level onto a starting
// number inside the run, then try the run's records from there until one passes validation.
int BoardGenerator::chooseRecord(int level) {
    // Records read only to look for the run leave the resources again (the one chosen is loaded by the
    // caller), so a long run past the last record does not end up holding all of them.
    const auto exists = [](int n) {
        const std::string path = recordPath(n);
        // Noted before the load, so a record that was already in the resources is not unloaded by
        // this search.
        const bool wasLoaded = engine::Resources::isLoaded(path);
        const bool found = engine::Resources::load<MapDataLevelConfigSO>(path) != nullptr;
        // (One that failed stays known as failed, so its fault is reported once.)
        if (!wasLoaded && found) engine::Resources::unload(path);
        return found;
    };
    int first = 1;
    // Existing means only that the record loads, not that it can be played, so a refused record
    // still belongs to the run. When nothing is found, `first` ends at kRecordSearch + 1, which
    // the next test turns into 0.
    while (first <= kRecordSearch && !exists(first))
        ++first;
    if (first > kRecordSearch) return 0;
    int last = first;
    // The first missing number ends the run; records after a gap are not looked at.
    while (exists(last + 1))
        ++last;
    const int length = last - first + 1;
    // Past the run (or below 1) the boards repeat; before its start the level plays the run's first board.
    int from = level;
    // With a run of 3 to 6 (length 4), level 8 gives 3 + (5 mod 4) = 4, and level 0 gives 3 +
    // wrap(-3, 4) = 4. The subtraction is done in long long so that extreme level numbers cannot
    // overflow.
    if (level < 1 || level > last)
        from = first + wrap((long long)level - first, length);
    else if (level < first)
        from = first;
    // Tries each record of the run once, going round: from 4 in a run of 1 to 5 the order is 4, 5,
    // 1, 2, 3.
    for (int step = 0; step < length; ++step) {
        const int n = first + wrap((long long)from - first + step, length);
        const bool wasLoaded = engine::Resources::isLoaded(recordPath(n));
        if (loadUsableRecord(n)) return n;
        // A refused record may still have been loaded by the attempt. It is dropped here unless it
        // was loaded before; the accepted one has already returned and stays loaded for the
        // caller.
        if (!wasLoaded && engine::Resources::isLoaded(recordPath(n)))
            engine::Resources::unload(recordPath(n));
    }
    return 0;
}

engine::Vector3 BoardGenerator::cellPosition(int row, int col) const {
    // The lowest bit also marks negative odd columns. With the default distances, row 1, col 1
    // lies at x 0.866, z 1.5, and row 0, col -1 at x -0.866, z 0.5.
    const float oddShift = (col & 1) != 0 ? ztileDistance * 0.5f : 0.f;
    return {xtileDistance * float(col), 0, ztileDistance * float(row) + oddShift};
}

void BoardGenerator::resetLevelCounters() {
    maxRow = 0;
    goalNumber = 0;
    currentGoalNumber = 0;
    widthOfMap = 0;
    heighOfMap = 0;
}

void BoardGenerator::initBoardGenerator() {
    resetLevelCounters();
    genMap();
}

void BoardGenerator::genMap() {
    GameManager* game = GameManager::Instance();
    // Without a game manager the board of level 1 is built.
    const int level = game ? game->levelIndex : 1;
    std::string problem;
    MapDataLevelConfigSO* record = loadUsableRecord(level, &problem);
    recordNotice.clear();
    if (!record) {
        const int chosen = chooseRecord(level);
        engine::Log::error(recordPath(level) + ": " + problem +
                               (chosen > 0 ? "; the board of " + recordPath(chosen) + " is built instead"
                                           : "; no usable record from " + recordPath(1) + " on, no board"),
                           this);
        record = chosen > 0 ? loadUsableRecord(chosen) : nullptr;
        // A repeat past the last record is how the levels go on; a record that is there but refused, or
        // missing before later ones, is a fault the player sees.
        if (!record)
            recordNotice = "No board could be loaded";
        else if ((level >= 1 && level < chosen) ||
                 engine::Resources::load<MapDataLevelConfigSO>(recordPath(level)))
            recordNotice = "Level " + std::to_string(level) + " could not be loaded: board " +
                           std::to_string(chosen) + " instead";
    }
    if (record) {
        buildBoard(*record);
        return;
    }
    // With no record the camera, holder and castle stay as they were, since only buildBoard calls
    // setCam. Clearing the list drops the handles only; returning cells to the pool is clearMap's
    // work.
    levelConfig = {};
    bottomCellList.clear();
}

// Expects a record that has passed validation, and an old board already returned through clearMap,
// because the list is simply emptied here.
void BoardGenerator::buildBoard(MapDataLevelConfigSO& record) {
    // The last board's record is read by nothing once its board is gone: it leaves the resources, so a
    // long run keeps one record, not every one it played. (The level is read again when it comes back.)
    if (MapDataLevelConfigSO* previous = levelConfig.get(); previous && previous != &record) {
        // The path is asked for while the old record is still loaded, and the handle is let go
        // before the unload. Building the same record again skips this block, as it would unload
        // the record about to be read.
        const std::string previousPath = engine::Resources::pathOf(previous);
        levelConfig = nullptr;
        if (!previousPath.empty()) engine::Resources::unload(previousPath);
    }
    levelConfig = &record;
    bottomCellList.clear();
    bottomCellList.reserve(record.levelData.cells.size());
    GameManager* game = GameManager::Instance();
    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    for (const MapDataBottomCellConfig& entry : record.levelData.cells) {
        BottomCell* cell = pool ? pool->getBottomCell() : nullptr;
        // A missing pool ends up here as well. The cells placed so far stay, and the camera fit
        // and goal below are still set.
        if (!cell) {
            engine::Log::error(name() + ": no board cell from the pool", this);
            break;
        }
        cell->transform().setParent(&transform(), false);
        cell->row = entry.row;
        cell->column = entry.col;
        // Set after the parenting, so the position is measured in the board's own space.
        cell->transform().setLocalPosition(cellPosition(entry.row, entry.col));
        cell->initBottomCell(entry.state == EnumStateOfBottomCell::RV);
        cell->createColumn();
        bottomCellList.emplace_back(cell);
        // Extents are distances from the centre, not spans: rows -3 to 2 give a height of 3.
        widthOfMap = std::max(widthOfMap, std::abs(entry.col));
        heighOfMap = std::max(heighOfMap, std::abs(entry.row));
    }
    // Must follow the loop: it reads the finished extents and the positions of the placed cells.
    setCam();
    goalNumber = record.goals.empty() ? 0 : record.goals.front().target;
    currentMapSlots = int(record.levelData.cells.size());
}

void BoardGenerator::setCam() {
    const bool tall = heighOfMap == kTallBoardHeight;
    engine::Camera* camera = engine::Camera::main();
    const auto* level = gameObject().getComponentInParent<HexaLevel>();
    // On another sequence the camera belongs to that sequence's rig, which frames the level's own corners.
    const bool beside = camera && camera->aspect() > 1 && !(level && level->playsOutsideItsFamily());
    engine::Transform* holder = cellHolder.get();
    if (CellHolder* slots = holder ? holder->gameObject().getComponent<CellHolder>() : nullptr)
        slots->setInColumn(beside);
    laidOutBeside_ = false;
    // Puts the camera back before the portrait size is set. While the landscape layout continues
    // from board to board, the marker stays and keeps the original place.
    if (!beside) endLayoutBeside(camera);
    // The portrait size and holder place are set in both cases; the landscape layout then replaces
    // them.
    if (camera) camera->orthographicSize = tall ? kTallCameraSize : kCameraSize;
    if (holder) holder->setLocalPosition({0, 0, tall ? kTallHolderDepth : kHolderDepth});
    // Comes before the landscape layout, which includes the castle's bounds in what it frames.
    placeCastle();
    if (beside) layOutBeside(*camera, holder);
}

void BoardGenerator::layOutBeside(engine::Camera& camera, engine::Transform* holder) {
    laidOutBeside_ = true;
    // Added only when absent. A second landscape board would otherwise record the already moved
    // position as the scene's own.
    if (!camera.getComponent<SceneCameraPlace>())
        camera.gameObject().addComponent<SceneCameraPlace>()->position = camera.transform().position();
    float nearZ = 0, farZ = 0, rightX = 0;
    bool any = false;
    for (const auto& handle : bottomCellList)
        if (const BottomCell* cell = handle.get()) {
            const engine::Vector3 p = cell->transform().localPosition();
            // The first cell seeds all three values, so the starting zeros never count as a cell's
            // position.
            nearZ = any ? std::min(nearZ, p.z) : p.z;
            farZ = any ? std::max(farZ, p.z) : p.z;
            rightX = any ? std::max(rightX, p.x) : p.x;
            any = true;
        }
    // The holder moves before the points are gathered, since its slots are turned into world
    // points through its transform. A rightmost cell at x 2.6 puts it at 2.6 + 0.6 + 2.2 = 5.4,
    // halfway between the nearest and farthest cells.
    if (holder)
        holder->setLocalPosition({rightX + kCellRadius + kHolderBesideBoard, 0, (nearZ + farZ) * 0.5f});

    // What is framed, as world points: the board's cells with their stacks' height, the holder's slots
    // and the castle.
    std::vector<engine::Vector3> points;
    // Adds the eight corners of an upright box. `centre` is the middle of its base, so the height
    // is counted upward from there.
    auto addBox = [&](engine::Vector3 centre, float radius, float height) {
        for (float dx : {-radius, radius})
            for (float dz : {-radius, radius})
                for (float dy : {0.f, height})
                    points.push_back(centre + engine::Vector3{dx, dy, dz});
    };
    for (const auto& handle : bottomCellList)
        if (const BottomCell* cell = handle.get())
            addBox(cell->transform().position(), kCellRadius, kStackAllowance);
    if (holder)
        for (int slot = 0; slot < CellHolder::kSlots; ++slot)
            addBox(holder->transformPoint(CellHolder::columnSlotPosition(slot)), kCellRadius,
                   kStackAllowance);
    const auto* level = gameObject().getComponentInParent<HexaLevel>();
    if (const Castle* castle = level ? level->castle.get() : nullptr) {
        const engine::Bounds bounds = TransformUtils::getBoundsFromAllMeshRenderers(castle->transform());
        // Bounds without any size are left out, so they cannot stretch the frame toward a place
        // where nothing is drawn.
        if (bounds.size().magnitude() > 0) {
            const engine::Vector3 lo = bounds.min();
            // The box starts at the castle's lowest point and takes the larger horizontal
            // half-extent for both axes, as addBox knows only one radius.
            addBox({bounds.center.x, lo.y, bounds.center.z}, std::max(bounds.extents.x, bounds.extents.z),
                   bounds.size().y);
        }
    }
    if (points.empty()) return;

    // Their span across the view and up it, from the camera.
    const engine::Vector3 from = camera.transform().position();
    const engine::Vector3 right = camera.transform().right(), up = camera.transform().up();
    float left = 0, rightmost = 0, bottom = 0, top = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The dot products give each point's offset along the view's own axes. Depth is ignored,
        // which is right for an orthographic camera, where distance does not change size.
        const float x = engine::Vector3::dot(points[i] - from, right);
        const float y = engine::Vector3::dot(points[i] - from, up);
        left = i ? std::min(left, x) : x;
        rightmost = i ? std::max(rightmost, x) : x;
        bottom = i ? std::min(bottom, y) : y;
        top = i ? std::max(top, y) : y;
    }
    const float band = 1 - kLandscapeTopBand - kLandscapeBottomBand;
    // An orthographic size is half the visible height, so the band shows 2 * band * size units.
    // With a band of 0.55, content 11 high needs 11 / 1.1 = 10; 16 wide at aspect 2 needs 16 /
    // 3.6, about 4.4. The larger wins, so both directions fit.
    const float size = std::max((top - bottom) / (2 * band),
                                (rightmost - left) / (2 * camera.aspect() * kLandscapeWidthShare));
    camera.orthographicSize = size;
    // The band's middle lies this far above the screen's middle, in view units.
    const float bandMiddle = (kLandscapeBottomBand + band * 0.5f - 0.5f) * 2 * size;
    // Moves only along the view's right and up axes, so the camera's depth and angle stay. At size
    // 10 the band's middle is (0.23 + 0.275 - 0.5) * 20 = 0.1 above the screen's middle, so the
    // camera sits 0.1 below the content's middle.
    camera.transform().setPosition(from + right * ((left + rightmost) * 0.5f) +
                                   up * ((bottom + top) * 0.5f - bandMiddle));
}

void BoardGenerator::endLayoutBeside(engine::Camera* camera) {
    SceneCameraPlace* home = camera ? camera->getComponent<SceneCameraPlace>() : nullptr;
    // No camera or no marker means there is no layout to undo, so setCam can call this for every
    // board that is not laid out beside its holder.
    if (!home) return;
    camera->transform().setPosition(home->position);
    // With the marker gone, the next landscape layout records the camera's place afresh.
    engine::destroyImmediate(home);
}

float BoardGenerator::farEdge() const {
    float far = 0;
    bool any = false;
    for (const auto& handle : bottomCellList)
        if (const BottomCell* cell = handle.get()) {
            const float z = cell->transform().localPosition().z;
            // Seeded by the first cell, so a board lying wholly at negative z reports its true
            // edge: cells at -3 and -1 give -1, not 0.
            far = any ? std::max(far, z) : z;
            any = true;
        }
    return far;
}

void BoardGenerator::placeCastle() {
    const auto* level = gameObject().getComponentInParent<HexaLevel>();
    Castle* castle = level ? level->castle.get() : nullptr;
    if (!castle) return;
    // Worked out in the board's space and then turned into world space, so it follows the board's
    // own placement. A far edge of 3.5 gives a local z of 6.7.
    const engine::Vector3 at = transform().transformPoint({0, 0, farEdge() + kCastleBeyondFarEdge});
    engine::Transform& placed = castle->transform();
    // Only x and z are taken; the castle keeps the height it already has.
    placed.setPosition({at.x, placed.position().y, at.z});
}

// Static and given its list, so a board that has been replaced can be returned without touching
// the current one. Without a game manager or pool the cells and stacks are still emptied, just not
// handed back.
void BoardGenerator::clearCells(const std::vector<engine::Handle<BottomCell>>& cells) {
    GameManager* game = GameManager::Instance();
    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    for (const auto& handle : cells) {
        BottomCell* cell = handle.get();
        if (!cell) continue;
        if (HexaColumn* stack = cell->hexaColumn.get()) {
            // The stack gives up its pieces and its links to holder and cell before it goes to the
            // pool, so a reused stack does not still point at this board. The cell itself follows
            // after its stack.
            stack->clearAllElements();
            stack->cellHoder = {};
            stack->currentBottomCell = {};
            if (pool) pool->removeHexaColumn(stack);
        }
        cell->clearBottomCell();
        if (pool) pool->removeBottomCell(cell);
    }
}

void BoardGenerator::clearMap() {
    clearCells(bottomCellList);
    // clearCells takes the list as const, so the handles are dropped here, once the cells have
    // gone back.
    bottomCellList.clear();
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::BoardGenerator)
