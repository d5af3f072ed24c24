/*
 * Turns touches into moves of hexagon stacks and then runs the chain of transfers and clears that
 * follows. The board exists twice: as scene stacks on the generator's cells and as model_, which
 * decides each step, so every change is made to both under the same cell index. A drop sets the
 * board PROCESSING and enters cleanHexaMap, which plays one transfer; the last tile's callback
 * applies it, plays a clear if one is due, and enters cleanHexaMap again. When no transfer is left
 * the board turns IDLE and is checked for a loss, while reaching the goal ends the chain early.
 */
#include "game/hexa/BoardController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_system.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/FlightCurve.h"
#include "game/hexa/FlyingStarRoot.h"
#include "game/hexa/GameView.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaCell.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaLevel.h"
#include "game/hexa/PoolManager.h"
#include "game/services/VibrationManager.h"

namespace Hexa {

void BoardController::describe(engine::TypeBuilder<BoardController>& t) {
    t.field("columnMask", &BoardController::columnMask)
        .field("bottomMask", &BoardController::bottomMask)
        .field("cellHolder", &BoardController::cellHolder)
        .field("clearHexaColumVfx1", &BoardController::clearHexaColumVfx1)
        .field("clearHexaColumVfx2", &BoardController::clearHexaColumVfx2)
        .field("flyingStar", &BoardController::flyingStar)
        .field("gameView", &BoardController::gameView)
        .operation("DestroyThreeColums", &BoardController::destroyThreeColums);
}

namespace {

BoardGenerator* generator() {
    GameManager* game = GameManager::Instance();
    return game ? game->boardGenerator.get() : nullptr;
}

bool playing() {
    GameManager* game = GameManager::Instance();
    return game && game->currentGameState == GameManager::GAME_STATE::PLAYING;
}

// Board impacts follow the family's haptic switch; the vibration service adds the player's setting.
void impact(int preset) {
    AudioManager* audio = AudioManager::Instance();
    // With no audio manager the impact still plays; it is held back only by a manager whose
    // hapticState is not 1.
    if (!audio || audio->hapticState == 1) VibrationManager::playPreset(preset);
}

// A touch that starts on a control of the HUD belongs to the control, not to the board.
bool touchDownOnBoard() {
    if (!engine::Input::getMouseButtonDown(0)) return false;
    const engine::Vector3 at = engine::Input::mousePosition();
    return engine::EventSystem::current().raycastAll(engine::Vector2{at.x, at.y}).empty();
}

std::vector<engine::Vector3> flightPoints(engine::Vector3 from, engine::Vector3 to) {
    std::vector<engine::Vector3> points;
    // Dividing by the count less one puts the first sample at 0 and the last at 1, so the path
    // ends exactly on the target; five points would give 0, 0.25, 0.5, 0.75 and 1. The count must
    // be at least 2.
    for (int i = 0; i < BoardController::kFlightPoints; ++i)
        points.push_back(sampleParabola(from, to, BoardController::kFlightHeight,
                                        float(i) / float(BoardController::kFlightPoints - 1)));
    return points;
}

bool sameX(float a, float b) {
    // The tolerance grows with the larger value but never falls below 1e-5: at x = 20 it is 2e-5,
    // at x = 3 it is 1e-5.
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

}  // namespace

// A cell's place in bottomCellList is its index in model_ too. The result is -1 for null and for a
// cell no longer in the list, such as one handed to the win spin, and callers must check for it
// before they touch the model.
int BoardController::cellIndex(const BottomCell* cell) const {
    BoardGenerator* board = generator();
    if (!board || !cell) return -1;
    for (size_t k = 0; k < board->bottomCellList.size(); ++k)
        if (board->bottomCellList[k].get() == cell) return int(k);
    return -1;
}

BottomCell* BoardController::cellAt(int index) const {
    BoardGenerator* board = generator();
    if (!board || index < 0 || size_t(index) >= board->bottomCellList.size()) return nullptr;
    return board->bottomCellList[size_t(index)].get();
}

// Handles are kept so that stopChain can kill tweens still running or waiting on their delay;
// cleanHexaMap drops the finished ones.
void BoardController::keep(engine::TweenHandle tween) {
    chainTweens_.push_back(std::move(tween));
}

// Must run after the generator has filled bottomCellList. The cells are copied in list order, so
// model index k stands for bottomCellList[k]; this relies on live handles, since a dead one is
// skipped and would shift those behind it.
void BoardController::initBoardController() {
    currentHexaColumn = {};
    currentHitBottomCell = {};
    hexaColumnsInMap.clear();
    stepLog_.clear();
    std::vector<ChainCell> cells;
    BoardGenerator* board = generator();
    if (board)
        for (const auto& handle : board->bottomCellList)
            if (const BottomCell* cell = handle.get())
                cells.push_back({cell->row, cell->column, cell->isLock, {}});
    model_ =
        ChainBoard(std::move(cells), board ? board->goalNumber : 0, board ? board->currentGoalNumber : 0);
    if (auto* level = gameObject().getComponentInParent<HexaLevel>()) level->clearCharacters();
    if (CellHolder* holder = cellHolder.get()) holder->initHolder();
    currentState = BOARD_STATE::IDLE;
}

void BoardController::removeFromMap(HexaColumn* column) {
    const engine::Handle<HexaColumn> handle(column);
    hexaColumnsInMap.erase(std::remove(hexaColumnsInMap.begin(), hexaColumnsInMap.end(), handle),
                           hexaColumnsInMap.end());
}

// ---- touches

void BoardController::update() {
    const GameView* view = gameView.get();
    const GameView::BOOSTER_STATE mode = view ? view->currentState : GameView::BOOSTER_STATE::NONE;
    if (mode == GameView::BOOSTER_STATE::HAMMER) {
        updateHammer();
        return;
    }
    if (mode == GameView::BOOSTER_STATE::MOVE) {
        updateMove();
        return;
    }
    // One touch runs both picks: the first takes a piece from the holder, the second unlocks a
    // locked cell under the finger. The three blocks of a normal turn do not ask for an idle
    // board, so a piece can be placed while a chain runs.
    if (touchDownOnBoard() && playing()) {
        pickHexaColumn();
        pickBottomCell();
    }
    if (engine::Input::getMouseButton(0) && playing() && currentHexaColumn.get()) dragCurrentColumn();
    if (engine::Input::getMouseButtonUp(0) && playing() && currentHexaColumn.get()) {
        BottomCell* cell = currentHitBottomCell.get();
        HexaColumn* stack = cell ? cell->hexaColumn.get() : nullptr;
        // A drop counts only on an unlocked cell whose own stack is empty; anything else sends the
        // piece back.
        if (!cell || !stack || stack->hasCells() || cell->isLock)
            releaseFocusCell();
        else
            putColumnInHolder();
    }
}

// A booster acts only on an idle board: a chain's tweens are moving the stacks it would change.
void BoardController::updateHammer() {
    if (!playing() || currentState != BOARD_STATE::IDLE || !touchDownOnBoard()) return;
    // A touch that hits no filled stack leaves the hammer active and unspent.
    if (!clearColumn()) return;
    if (GameView* view = gameView.get()) {
        view->subHammerValue();
        view->closeHammer();
    }
}

void BoardController::updateMove() {
    if (!playing()) return;
    // Only the pick needs an idle board and an empty hand; dragging and dropping go on with
    // whatever is held.
    if (currentState == BOARD_STATE::IDLE && !currentHexaColumn.get() && touchDownOnBoard())
        pickHexaColumnInMaps();
    if (engine::Input::getMouseButton(0) && currentHexaColumn.get()) dragCurrentColumn();
    if (engine::Input::getMouseButtonUp(0) && currentHexaColumn.get()) {
        // A refused drop returns the stack and leaves the booster on, so the player can try again
        // without losing one.
        if (!putColumnInNewPlace()) {
            releaseMovingCell();
            return;
        }
        if (GameView* view = gameView.get()) {
            view->subMoveValue();
            view->closeMove();
        }
    }
}

HexaColumn* BoardController::columnUnderTouch() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    // Stacks are moved through their transforms, so physics has to take in the new positions
    // before the ray is cast.
    engine::Physics::syncTransforms();
    mousePos = engine::Input::mousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay(mousePos), hit, kRayLength, columnMask))
        return nullptr;
    engine::GameObject* object = hit.gameObject();
    if (!object || !object->compareTag("CellColumn")) return nullptr;
    return object->getComponent<HexaColumn>();
}

bool BoardController::pickHexaColumnInMaps() {
    HexaColumn* column = columnUnderTouch();
    // A stack with cellHoder set is still a piece in the holder. This booster takes only stacks
    // that stand on a cell and have tiles, the reverse of the test in pickHexaColumn.
    if (!column || column->cellHoder.get() || !column->currentBottomCell.get() || !column->hasCells())
        return false;
    currentHexaColumn = column;
    engine::Tweens::kill(&column->transform());
    column->currentColumnState = HexaColumn::COLUMN_STATE::IDLE;
    // The stack leaves its parent but keeps its world position; currentBottomCell stays set, which
    // is how putColumnInNewPlace and releaseMovingCell find where it came from.
    column->transform().setParent(nullptr, true);
    column->extendColliderHeight();
    column->isSelected = true;
    moveToDragPos();
    return true;
}

bool BoardController::putColumnInNewPlace() {
    HexaColumn* moving = currentHexaColumn.get();
    BottomCell* from = moving ? moving->currentBottomCell.get() : nullptr;
    BottomCell* to = currentHitBottomCell.get();
    HexaColumn* stack = to ? to->hexaColumn.get() : nullptr;
    const int fromIndex = cellIndex(from);
    const int toIndex = cellIndex(to);
    // Everything is checked before the first change, so a false return leaves the scene and the
    // model as they were. Dropping a stack on its own cell fails too, as the target is then the
    // moving stack itself.
    if (!moving || !stack || stack == moving || to->isLock || stack->hasCells() || fromIndex < 0 ||
        toIndex < 0)
        return false;
    AudioManager::play(&AudioManager::columnPlaceSfx);
    impact(kMediumImpact);
    // The tiles pass to the target before emptyColumnData resets the moving stack. The stack
    // object itself does not change cells: only its content moves.
    stack->addMovingCells(moving);
    to->unSelectCell();
    // The emptied stack stays its cell's own, back in place.
    moving->isSelected = false;
    moving->emptyColumnData();
    engine::Tweens::kill(&moving->transform());
    moving->transform().setParent(&from->transform(), false);
    moving->transform().setLocalPosition(engine::Vector3::zero());
    moving->currentColumnState = HexaColumn::COLUMN_STATE::IDLE;
    // hexaColumnsInMap trades the emptied stack for the filled one, and moveStack makes the same
    // change in the model; the next neighbour refresh reads both.
    removeFromMap(moving);
    hexaColumnsInMap.emplace_back(stack);
    model_.moveStack(fromIndex, toIndex);
    currentHexaColumn = {};
    if (currentState == BOARD_STATE::PROCESSING) {
        currentHitBottomCell = {};
        return true;
    }
    startChainAt(*to, toIndex);
    return true;
}

void BoardController::releaseMovingCell() {
    if (HexaColumn* column = currentHexaColumn.get()) {
        column->isSelected = false;
        column->updateColliderHeight();
        column->moveToLastBottom();
    }
    currentHexaColumn = {};
    if (BottomCell* cell = currentHitBottomCell.get()) cell->unSelectCell();
    currentHitBottomCell = {};
}

// PROCESSING is set first because cleanHexaMap may find no transfer and set IDLE again before it
// returns. The neighbours of the scene cell and of the model cell are both refreshed before the
// chain asks for a step.
void BoardController::startChainAt(BottomCell& cell, int index) {
    currentState = BOARD_STATE::PROCESSING;
    cell.getNearCells();
    model_.refreshNear(index);
    currentHitBottomCell = {};
    cleanHexaMap();
}

void BoardController::pickHexaColumn() {
    HexaColumn* column = columnUnderTouch();
    if (!column || !column->cellHoder.get()) return;
    currentHexaColumn = column;
    // A glide back or the appearing scale of the piece stops here; the finger has it now.
    engine::Tweens::kill(&column->transform());
    // Killing the appearing tween can leave the piece at part of its size, so full scale is set by
    // hand.
    column->transform().setLocalScale(engine::Vector3::one());
    column->currentColumnState = HexaColumn::COLUMN_STATE::IDLE;
    column->transform().setParent(nullptr, true);
    column->extendColliderHeight();
    column->isSelected = true;
    moveToDragPos();
}

void BoardController::pickBottomCell() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay(engine::Input::mousePosition()), hit, kRayLength,
                                  bottomMask))
        return;
    engine::GameObject* object = hit.gameObject();
    BottomCell* cell =
        object && object->compareTag(BottomCell::kTag) ? object->getComponent<BottomCell>() : nullptr;
    // Open cells ignore this touch; dropping on them is handled when the finger lifts.
    if (cell && cell->isLock) cell->unLockCell();
}

// The held stack stays under the finger at the drag height: the touch ray meets that plane, which is
// where the stack is seen whatever the camera's tilt.
bool BoardController::touchPointAtDragHeight(engine::Vector3& out) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    mousePos = engine::Input::mousePosition();
    const engine::Ray ray = camera->screenPointToRay(mousePos);
    // A ray nearly parallel to the drag plane has no usable meeting point, and the division below
    // would blow up; callers then leave the stack where it is.
    if (std::fabs(ray.direction.y) < 1e-6f) return false;
    // Distance along the ray to the plane: from a height of 10, with a direction y of -0.8 and a
    // plane at 2, it is (2 - 10) / -0.8 = 10.
    const float along = (kDragHeight - ray.origin.y) / ray.direction.y;
    out = ray.getPoint(along);
    mouseWorldPos = out;
    return true;
}

void BoardController::moveToDragPos() {
    HexaColumn* column = currentHexaColumn.get();
    engine::Vector3 point;
    if (!column || !touchPointAtDragHeight(point)) return;
    // The picked stack jumps under the finger at once, and the same point becomes the start for
    // the first drag step.
    lastMousePos = {point.x, kDragHeight, point.z};
    column->transform().setPosition(lastMousePos);
}

void BoardController::dragCurrentColumn() {
    HexaColumn* column = currentHexaColumn.get();
    engine::Vector3 point;
    if (!column || !touchPointAtDragHeight(point)) return;
    const engine::Vector3 at = column->transform().position();
    // The stack moves by the finger's change since the last frame, not to the finger: a stack at x
    // = 1 goes to 1.5 when the point goes from 3 to 3.5. Its height is set anew each time, so it
    // cannot drift off the drag plane.
    column->transform().setPosition(
        {at.x + point.x - lastMousePos.x, kDragHeight, at.z + point.z - lastMousePos.z});
    lastMousePos = {point.x, kDragHeight, point.z};
}

void BoardController::releaseFocusCell() {
    if (HexaColumn* column = currentHexaColumn.get()) {
        column->moveBack();
        column->isSelected = false;
    }
    currentHexaColumn = {};
    if (BottomCell* cell = currentHitBottomCell.get()) cell->unSelectCell();
    currentHitBottomCell = {};
}

void BoardController::putColumnInHolder() {
    HexaColumn* piece = currentHexaColumn.get();
    BottomCell* cell = currentHitBottomCell.get();
    HexaColumn* stack = cell ? cell->hexaColumn.get() : nullptr;
    const int index = cellIndex(cell);
    if (!piece || !stack || index < 0) return;
    AudioManager::play(&AudioManager::columnPlaceSfx);
    impact(kMediumImpact);
    // A copy, not a reference: the piece is emptied further down and goes back to the pool, while
    // the model needs the groups as they were when dropped.
    const std::vector<ColumnData> groups = piece->currentHexaColumnData.columnDataList;
    stack->addCellColumn(piece);
    cell->unSelectCell();
    hexaColumnsInMap.emplace_back(stack);
    // Clearing this keeps pickHexaColumn from taking the placed stack as if it were a holder
    // piece.
    stack->cellHoder = {};
    model_.place(index, groups);
    if (GameView* view = gameView.get()) view->disableArrow();

    CellHolder* holder = cellHolder.get();
    if (holder) {
        // currentSlots counts the pieces left to place. From 3 it goes to 2 and then 1; the next
        // drop finds 1, resets the count to kSlots and asks for new pieces.
        if (holder->currentSlots == 1) {
            holder->currentSlots = CellHolder::kSlots;
            holder->createNextPiece();
        } else {
            --holder->currentSlots;
        }
        const engine::Handle<HexaColumn> handle(piece);
        auto& list = holder->hexaColumnList;
        // Erasing by handle takes out the placed piece alone, whatever else the list holds by now.
        list.erase(std::remove(list.begin(), list.end(), handle), list.end());
    }
    piece->isSelected = false;
    piece->cellHoder = {};
    piece->currentBottomCell = {};
    piece->emptyColumnData();
    // The piece is reset and its tweens are stopped before it goes to the pool, so no old motion
    // or holder link follows it into its next use.
    engine::Tweens::kill(&piece->transform());
    if (GameManager* game = GameManager::Instance())
        if (PoolManager* pool = game->poolManager.get()) pool->removeHexaColumn(piece);
    currentHexaColumn = {};

    // Starting a chain here would set a second run of cleanHexaMap going beside the one already
    // waiting on its tweens.
    if (currentState == BOARD_STATE::PROCESSING) {
        // The running chain takes the new stack in at its next neighbour refresh.
        currentHitBottomCell = {};
        return;
    }
    startChainAt(*cell, index);
}

// ---- the chain

void BoardController::cleanHexaMap() {
    // Called once per step, so this also keeps the list from growing through a long chain.
    chainTweens_.erase(std::remove_if(chainTweens_.begin(), chainTweens_.end(),
                                      [](const engine::TweenHandle& t) { return !t.isActive(); }),
                       chainTweens_.end());
    const std::optional<ChainStep> step = model_.nextTransfer();
    if (!step) {
        currentState = BOARD_STATE::IDLE;
        // A loss is judged only once the chain has settled, since a transfer or clear still to
        // come could free a cell.
        checkSlotsInMap();
        return;
    }
    transferDoubleCells(*step);
}

void BoardController::transferDoubleCells(ChainStep step) {
    BottomCell* to = cellAt(step.destination);
    BottomCell* from = cellAt(step.source);
    HexaColumn* destination = to ? to->hexaColumn.get() : nullptr;
    HexaColumn* source = from ? from->hexaColumn.get() : nullptr;
    // The model chose this step, so the scene must hold at least that many tiles on the source. If
    // it does not, the chain stops before a tile is moved, and no loss check is made.
    if (!destination || !source || step.count <= 0 || source->cellCount() < step.count) {
        engine::Log::error(name() + ": the board's stacks differ from the chain's; the chain stops", this);
        currentState = BOARD_STATE::IDLE;
        return;
    }
    stepLog_.push_back(step);
    const int before = destination->cellCount();
    const int count = source->cellCount();
    // Tiles leave from the top down, so their order turns over. With 5 tiles on the source, 3 on
    // the destination and a count of 2, index 4 goes to height 4 and index 3 to height 5, in units
    // of kCellSpacing.
    for (int q = 0; q < step.count; ++q) {
        HexaCell* cell = source->hexaCellList[size_t(count - 1 - q)].get();
        if (!cell) continue;
        cell->transform().setParent(&destination->transform(), true);
        moveCell(*cell, {0, float(before + q + 1) * HexaColumn::kCellSpacing, 0}, q, step.count - 1, step);
    }
}

void BoardController::moveCell(HexaCell& cell, engine::Vector3 targetPos, int queue, int lastQueue,
                               ChainStep step) {
    const BottomCell* to = cellAt(step.destination);
    const BottomCell* from = cellAt(step.source);
    const float delay = float(queue) * ChainStep::kTransferStagger;
    engine::Vector3 turn;
    // The flip follows the direction of travel: within a column it turns about x, +180 towards a
    // higher row and -180 otherwise; between columns it turns about z, -180 towards a higher
    // column and +180 otherwise.
    if (to && from && to->column == from->column)
        turn = {to->row > from->row ? 180.f : -180.f, 0, 0};
    else
        turn = {0, 0, to && from && to->column > from->column ? -180.f : 180.f};
    engine::Transform* t = &cell.transform();
    // The turn is relative and leaves the tile half a turn round, so it is set back to identity on
    // landing; otherwise later flips would add to it.
    keep(engine::tween::localRotate(t, turn, ChainStep::kTransferSeconds)
             .setRelative()
             .setEase(engine::Ease::Linear)
             .setDelay(delay)
             .onComplete([t] { t->setLocalRotation(engine::Quaternion::identity()); }));
    const engine::Handle<BoardController> self(this);
    // Each tile waits one stagger longer than the one before and all fly equally long, so the last
    // in the queue lands last. It alone finishes the step, which must happen once for the whole
    // transfer.
    const bool last = queue == lastQueue;
    keep(engine::tween::localPath(t, flightPoints(t->localPosition(), targetPos), ChainStep::kTransferSeconds)
             .setEase(engine::Ease::Linear)
             .setDelay(delay)
             .onComplete([self, last, step] {
                 AudioManager::play(&AudioManager::columnJumpSfx);
                 if (BoardController* board = self.get(); board && last) board->finishTransfer(step);
             }));
}

void BoardController::finishTransfer(ChainStep step) {
    HexaColumn* destination = cellAt(step.destination) ? cellAt(step.destination)->hexaColumn.get() : nullptr;
    HexaColumn* source = cellAt(step.source) ? cellAt(step.source)->hexaColumn.get() : nullptr;
    if (!destination || !source) return;
    // The two stacks settle their own records first, then the model applies the same step. If it
    // answers with a clear, the neighbour refresh waits until finishClear.
    destination->pop(source);
    source->push();
    const std::optional<ChainStep> clear = model_.applyTransfer(step);
    if (clear) {
        clearTopLayer(*clear);
        return;
    }
    refreshAllNearCells();
    cleanHexaMap();
}

void BoardController::clearTopLayer(ChainStep step) {
    BottomCell* at = cellAt(step.destination);
    HexaColumn* stack = at ? at->hexaColumn.get() : nullptr;
    if (!stack) return;
    stepLog_.push_back(step);
    const int count = stack->cellCount();
    // For a clear, step.destination is the cell that loses its top tiles. Each tile gets two sets
    // of tweens, a shrink that times the clear and a flight to the far edge; only the shrink
    // carries the chain on.
    for (int q = 0; q < step.count && q < count; ++q) {
        HexaCell* element = stack->hexaCellList[size_t(count - 1 - q)].get();
        if (!element) continue;
        removeElementInTop(*element, q, step.count - 1, step);
        moveToCharacter(*element, q);
    }
}

void BoardController::removeElementInTop(HexaCell& element, int queue, int lastQueue, ChainStep step) {
    const engine::Handle<BoardController> self(this);
    const engine::Handle<HexaCell> tile(&element);
    // The delay equals the length, so the shrinks run one after another: tile q ends at (q + 1) *
    // kClearSecondsPerCell, and a clear of 10 takes ten such spans.
    keep(engine::tween::scale(&element.transform(), 0.f, ChainStep::kClearSecondsPerCell)
             .setDelay(float(queue) * ChainStep::kClearSecondsPerCell)
             .setEase(engine::Ease::Linear)
             .onComplete([self, tile, queue, lastQueue, step] {
                 BoardController* board = self.get();
                 if (!board) return;
                 AudioManager::play(&AudioManager::columnSellSfx);
                 if (queue == 0) {
                     if (HexaCell* cell = tile.get()) {
                         board->playVfx(board->clearHexaColumVfx1, cell->transform().position());
                         if (FlyingStarRoot* stars = board->flyingStar.get())
                             stars->spawnStar(cell->transform().position());
                     }
                     // The first tile adds the whole clear to the goal, so the bar moves early and
                     // the sum is complete when finishClear compares it. With a single tile this
                     // still runs before finishClear in the same callback.
                     if (BoardGenerator* gen = generator()) gen->currentGoalNumber += step.count;
                     if (GameView* view = board->gameView.get()) view->updateGoalBar();
                 }
                 if (queue == lastQueue) board->finishClear(step);
             }));
}

void BoardController::finishClear(ChainStep step) {
    BottomCell* at = cellAt(step.destination);
    HexaColumn* stack = at ? at->hexaColumn.get() : nullptr;
    if (!stack) return;
    // Read before removeTopGroup: one group left now means this clear empties the stack, which
    // gets the second effect. Afterwards there would be no tile left to place it at.
    if (stack->currentHexaColumnData.columnDataList.size() <= 1 && stack->hasCells())
        playVfx(clearHexaColumVfx2, stack->hexaCellList.back().get()
                                        ? stack->hexaCellList.back()->transform().position()
                                        : stack->transform().position());
    stack->removeTopGroup();
    if (!stack->hasCells()) removeEmptyElements();
    // The scene stack is already reduced here; the model has to follow before the refresh below,
    // or the next step would be chosen from tiles that are gone.
    model_.applyClear(step);
    BoardGenerator* gen = generator();
    if (gen && gen->currentGoalNumber >= gen->goalNumber) {
        // The chain ends here; the board stays PROCESSING until the next one is made.
        if (GameManager* game = GameManager::Instance()) game->showGameWin();
        return;
    }
    refreshAllNearCells();
    cleanHexaMap();
}

void BoardController::moveToCharacter(HexaCell& cell, int queue) {
    engine::Transform* tile = &cell.transform();
    const engine::Vector3 start = tile->position();
    // The search starts from the tile's own position, so a tile with no cell behind it still gets
    // a target. With cells at z = 0, 1 and 2 in its line, a tile at z = 1 flies to 2 plus
    // kCharacterBeyondEdge.
    engine::Vector3 far = start;
    if (BoardGenerator* gen = generator())
        for (const auto& handle : gen->bottomCellList)
            if (const BottomCell* c = handle.get()) {
                const engine::Vector3 p = c->transform().position();
                if (sameX(p.x, far.x) && p.z > far.z) far = p;
            }
    const engine::Vector3 target{start.x, kCharacterHeight, far.z + kCharacterBeyondEdge};
    const float delay = float(queue) * ChainStep::kTransferStagger;
    // The shrink starts kTileShrinkDelay after the tile's own take-off, whatever its place in the
    // queue.
    keep(engine::tween::scale(tile, 0.f, kTileShrinkSeconds).setDelay(delay + kTileShrinkDelay));
    const engine::Handle<BoardController> self(this);
    keep(engine::tween::path(tile, flightPoints(start, target), ChainStep::kTransferSeconds)
             .setEase(engine::Ease::Linear)
             .setDelay(delay)
             .onComplete([self, target] {
                 AudioManager::play(&AudioManager::columnJumpSfx);
                 // Each tile that lands brings one character, so a clear of 10 spawns ten. This
                 // plays beside the chain, which does not wait for it.
                 if (BoardController* board = self.get())
                     if (auto* level = board->gameObject().getComponentInParent<HexaLevel>())
                         level->spawnCharacter(target);
             }));
}

void BoardController::refreshAllNearCells() {
    // Tiles and stacks have moved since the last step, so physics is brought up to date before the
    // cells look for neighbours. The model refreshes in the same call to keep its neighbours in
    // line with the scene's.
    engine::Physics::syncTransforms();
    for (const auto& handle : hexaColumnsInMap)
        if (HexaColumn* column = handle.get())
            if (BottomCell* cell = column->currentBottomCell.get()) cell->getNearCells(false);
    model_.refreshAll();
}

void BoardController::removeEmptyElements() {
    hexaColumnsInMap.erase(std::remove_if(hexaColumnsInMap.begin(), hexaColumnsInMap.end(),
                                          [](const engine::Handle<HexaColumn>& h) {
                                              // Handles of destroyed stacks go as well as those of
                                              // stacks without tiles.
                                              const HexaColumn* c = h.get();
                                              return !c || !c->hasCells();
                                          }),
                           hexaColumnsInMap.end());
}

// Lost when every open cell holds a stack; locked cells never hold one, so they do not count.
void BoardController::checkSlotsInMap() {
    BoardGenerator* gen = generator();
    // A board without cells is not a loss; without this test the loop would find no free cell and
    // report one.
    if (!gen || gen->bottomCellList.empty()) return;
    for (const auto& handle : gen->bottomCellList) {
        const BottomCell* cell = handle.get();
        if (!cell || cell->isLock) continue;
        const HexaColumn* stack = cell->hexaColumn.get();
        // One open cell with room is enough to play on, so the search ends at the first.
        if (!stack || !stack->hasCells()) return;
    }
    engine::Log::info("Game Over", this);
    if (GameManager* game = GameManager::Instance()) game->showGameLose();
}

void BoardController::playVfx(engine::Handle<engine::ParticleSystem> vfx, engine::Vector3 at) {
    engine::ParticleSystem* effect = vfx.get();
    if (!effect) return;
    // The effect is switched on and moved before it plays, so it starts at the given place. Each
    // call moves the same object, so a second clear restarts it elsewhere.
    if (!effect->gameObject().activeSelf()) effect->gameObject().setActive(true);
    effect->transform().setPosition(at);
    effect->play();
}

// ---- the end of a board, the hammer

void BoardController::clearBoard() {
    // Scene and model are emptied together. The list keeps its handles here; initBoardController
    // clears it for the next board.
    for (const auto& handle : hexaColumnsInMap)
        if (HexaColumn* column = handle.get()) column->clearAllElements();
    model_.clearAll();
}

void BoardController::rotateAnim() {
    BoardGenerator* gen = generator();
    // A spin still running is finished off first, because spinObject_ and spinningCells_ hold only
    // one.
    removeSpinningBoard();
    // The board's cells turn on an object of their own, so a board built during the spin stays still
    // and the end of the spin removes only the cells that were turned.
    engine::GameObject* spin = engine::GameObject::create("WinSpin", transform().parent());
    // The new object takes the board's position and rotation, so the cells turn about the board's
    // own centre; reparenting with world positions kept stops them from jumping.
    spin->transform().setPosition(transform().position());
    spin->transform().setRotation(transform().rotation());
    spinObject_ = spin;
    if (gen) {
        for (const auto& handle : gen->bottomCellList)
            if (BottomCell* cell = handle.get()) cell->transform().setParent(&spin->transform(), true);
        spinningCells_ = std::move(gen->bottomCellList);
        // A moved-from vector has no promised content, so it is cleared to be sure the generator
        // starts its next board from an empty list.
        gen->bottomCellList.clear();
    }
    const engine::Handle<BoardController> self(this);
    // A turn of 360 degrees ends where it began, so a shortest-way rotation would not move at all;
    // FastBeyond360 makes it go all the way round.
    spinTween_ = engine::tween::localRotate(&spin->transform(), {0, 360, 0}, kWinSpinSeconds,
                                            engine::RotateMode::FastBeyond360)
                     .setRelative()
                     .setEase(engine::Ease::Linear)
                     .onComplete([self] {
                         if (BoardController* board = self.get()) board->removeSpinningBoard();
                     });
}

void BoardController::removeSpinningBoard() {
    // The tween is killed first so that its completion cannot come later and remove a newer spin.
    // Calling this with no spin under way does nothing.
    spinTween_.kill();
    if (!spinningCells_.empty()) {
        // The generator gets the cells back while their parent still exists; destroying the spin
        // object first would take its children with it.
        if (BoardGenerator* gen = generator()) gen->clearCells(spinningCells_);
        spinningCells_.clear();
        if (auto* level = gameObject().getComponentInParent<HexaLevel>()) level->clearCharacters();
    }
    if (engine::GameObject* spin = spinObject_.get()) engine::destroy(spin);
    spinObject_ = {};
}

void BoardController::stopChain() {
    // The chain lives only in tween callbacks, so killing them ends it. The stacks and model_ are
    // left as they stand; clearBoard empties them and initBoardController sets up anew.
    for (engine::TweenHandle& tween : chainTweens_)
        tween.kill();
    chainTweens_.clear();
    removeSpinningBoard();
    if (HexaColumn* column = currentHexaColumn.get()) column->isSelected = false;
    currentHexaColumn = {};
    currentHitBottomCell = {};
    currentState = BOARD_STATE::IDLE;
}

bool BoardController::clearColumn() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    // The ray looks for the cell, not the stack on it, so touching the cell is what counts. True
    // means a stack was destroyed, which is when updateHammer spends a hammer.
    if (!engine::Physics::raycast(camera->screenPointToRay(engine::Input::mousePosition()), hit, kRayLength,
                                  bottomMask))
        return false;
    engine::GameObject* object = hit.gameObject();
    BottomCell* cell =
        object && object->compareTag(BottomCell::kTag) ? object->getComponent<BottomCell>() : nullptr;
    HexaColumn* stack = cell ? cell->hexaColumn.get() : nullptr;
    if (!stack || !stack->hasCells()) return false;
    destroyColumnByHammer(stack);
    return true;
}

void BoardController::destroyColumnByHammer(HexaColumn* column) {
    if (!column) return;
    GameManager* game = GameManager::Instance();
    // The effect goes one unit above the lowest tile, and that position has to be read before the
    // tiles are cleared.
    if (game && !column->hexaCellList.empty())
        if (HexaCell* lowest = column->hexaCellList.front().get())
            playVfx(game->hammerExplosionVfx, lowest->transform().position() + engine::Vector3::up());
    column->clearAllElements();
    AudioManager::play(&AudioManager::hammerSound);
    impact(kHeavyImpact);
    // The index comes from the stack's own cell; if that cell is not on the current board, the
    // model is left alone.
    if (const int index = cellIndex(column->currentBottomCell.get()); index >= 0) model_.hammer(index);
}

void BoardController::destroyThreeColums() {
    BoardGenerator* gen = generator();
    if (!gen) return;
    int hammered = 0;
    // Takes filled stacks in list order and skips empty ones, so fewer than kContinueHammers fall
    // when the board has fewer. It neither checks the board state nor starts a chain.
    for (const auto& handle : gen->bottomCellList) {
        if (hammered == kContinueHammers) break;
        BottomCell* cell = handle.get();
        HexaColumn* stack = cell ? cell->hexaColumn.get() : nullptr;
        if (!stack || !stack->hasCells()) continue;
        destroyColumnByHammer(stack);
        ++hammered;
    }
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::BoardController)
