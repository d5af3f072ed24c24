/*
 * Keeps the tray supplied through one builder, makePiece, which is fed either random groups or
 * altered copies of stacks on the board. currentSlots counts the pieces still to be placed;
 * checkPiecesInHolder steps it down and deals a new set after the last one. Two kinds of timed
 * task run alongside: the staggered appearances, which clearCellHolder stops before the pieces go
 * back to the pool, and the shuffle cool-down, which createFirstPiece restarts. isShuffling is set
 * during the cool-down and makes createFirstPiece return early.
 */
#include "game/hexa/CellHolder.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/HexaAudioManager.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/PoolManager.h"

namespace Hexa {

void CellHolder::describe(engine::TypeBuilder<CellHolder>& t) {
    t.field("currentSlots", &CellHolder::currentSlots)
        .field("currentDifficult", &CellHolder::currentDifficult)
        .field("probabilityValue", &CellHolder::probabilityValue)
        .field("shuffleBtn", &CellHolder::shuffleBtn)
        .field("shuffleBtnSpr", &CellHolder::shuffleBtnSpr)
        .operation("ShuffleHolder", &CellHolder::shuffleHolder);
}

float CellHolder::probabilityFor(DIFFICULT_LEVEL difficulty) {
    switch (difficulty) {
        case DIFFICULT_LEVEL::EASY:
            return 0.75f;
        case DIFFICULT_LEVEL::MEDIUM:
            return 0.5f;
        case DIFFICULT_LEVEL::HARD:
            return 0.25f;
    }
    return 0.75f;
}

// Compares each group only with the last one written, so order is kept: 2 and 3 cells of colour 1
// followed by 2 of colour 4 become 5 of colour 1 and 2 of colour 4. Equal colours with another
// between them stay apart.
std::vector<ColumnData> CellHolder::normalize(const std::vector<ColumnData>& groups) {
    std::vector<ColumnData> out;
    for (const ColumnData& group : groups) {
        if (!out.empty() && out.back().colorID == group.colorID)
            out.back().columnValue += group.columnValue;
        else
            out.push_back(group);
    }
    return out;
}

void CellHolder::initHolder() {
    // createFirstPiece does nothing while this flag is set, so it has to be cleared before the
    // call.
    isShuffling = false;
    currentSlots = kSlots;
    hexaColumnList.clear();
    // The first pieces are wholly random, so they can be made before probabilityValue is set
    // below.
    createFirstPiece();
    GameManager* game = GameManager::Instance();
    BoardGenerator* generator = game ? game->boardGenerator.get() : nullptr;
    const MapDataLevelConfigSO* record = generator ? generator->levelConfig.get() : nullptr;
    currentDifficult = DIFFICULT_LEVEL(record ? int(record->difficulty) : 0);
    // A missing record has already become 0, which is EASY; a value outside 0 to 2 ends up there
    // too.
    if (int(currentDifficult) < 0 || int(currentDifficult) > 2) currentDifficult = DIFFICULT_LEVEL::EASY;
    probabilityValue = probabilityFor(currentDifficult);
}

// The upper bounds are exclusive. When both groups draw the same colour, makePiece merges them
// into a single group of 4 to 7 cells.
std::vector<ColumnData> CellHolder::randomGroups() {
    ColumnData a;
    a.colorID = randomColor();
    a.columnValue = random.next(2, 4);
    ColumnData b;
    b.colorID = randomColor();
    b.columnValue = random.next(2, 5);
    return {a, b};
}

std::vector<ColumnData> CellHolder::copiedGroups(const HexaColumn& placed) {
    std::vector<ColumnData> out;
    for (const ColumnData& group : placed.currentHexaColumnData.columnDataList) {
        ColumnData copy;
        copy.columnValue = random.nextFloat() <= probabilityValue ? group.columnValue : random.next(1, 7);
        copy.colorID = random.nextFloat() <= probabilityValue ? group.colorID : randomColor();
        // Applies to kept counts as well as drawn ones: a kept 9 becomes 4, and a drawn 1 becomes
        // 2.
        copy.columnValue = std::clamp(copy.columnValue, kMinCopiedCount, kMaxCopiedCount);
        out.push_back(copy);
    }
    return out;
}

void CellHolder::setInColumn(bool column) {
    if (column == inColumn) return;
    for (const auto& handle : hexaColumnList) {
        HexaColumn* piece = handle.get();
        if (!piece || piece->cellHoder.get() != this) continue;
        // The slot a piece belongs to, from where it rests in the old layout.
        const engine::Vector3 rest = piece->positionInHoler;
        // Inverts the slot formulas: in a row, x = 3 gives 3 / 3 + 1 = slot 2; in a column, z =
        // -2.2 gives 1 + 1 = slot 2. inColumn must still name the old layout here, so it changes
        // only after the loop.
        const float along = inColumn ? 1 - rest.z / kColumnSlotSpacing : rest.x / kSlotSpacing + 1;
        const int slot = std::clamp(int(std::lround(along)), 0, kSlots - 1);
        const engine::Vector3 moved = column ? columnSlotPosition(slot) : slotPosition(slot);
        // A piece that currently has another parent is not moved, but its resting place is still
        // updated.
        if (piece->transform().parent() == &transform()) piece->transform().setLocalPosition(moved);
        piece->positionInHoler = moved;
    }
    inColumn = column;
}

void CellHolder::makePiece(int slot, const std::vector<ColumnData>& groups) {
    GameManager* game = GameManager::Instance();
    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    HexaColumn* piece = pool ? pool->getHexaColumn() : nullptr;
    if (!piece) return;
    piece->initColumn();
    piece->transform().setParent(&transform(), false);
    piece->transform().setLocalPosition(slotLocalPosition(slot));
    piece->cellHoder = this;
    piece->positionInHoler = slotLocalPosition(slot);
    HexaColumnData data;
    data.columnDataList = normalize(groups);
    piece->createColumn(std::move(data));
    hexaColumnList.emplace_back(piece);
    // Hidden until columnAppear shows it. The task handle is kept so that clearCellHolder can
    // cancel an appearance still waiting.
    piece->gameObject().setActive(false);
    appearTasks_.push_back(startTask(columnAppear(engine::Handle<HexaColumn>(piece), slot)));
}

void CellHolder::createFirstPiece() {
    if (isShuffling) return;
    isShuffling = true;
    if (engine::Button* button = shuffleBtn.get()) button->interactable = false;
    if (engine::Image* fill = shuffleBtnSpr.get()) fill->setFillAmount(1);
    // An earlier cool-down left running would drain the same fill a second time and enable the
    // button too soon.
    cooldownTask_.stop();
    cooldownTask_ = startTask(activeShuffle());
    for (int slot = 0; slot < currentSlots; ++slot)
        makePiece(slot, randomGroups());
}

void CellHolder::createNextPiece() {
    GameManager* game = GameManager::Instance();
    BoardController* board = game ? game->boardController.get() : nullptr;
    std::vector<HexaColumn*> placed;
    if (board)
        for (const auto& handle : board->hexaColumnsInMap)
            if (HexaColumn* column = handle.get()) placed.push_back(column);
    const int m = int(placed.size());
    for (int slot = 0; slot < currentSlots; ++slot) {
        // With no stacks on the board every slot is random. With 2, slots 0 and 1 copy them in
        // order and slot 2 is random; with 3, each is copied once. With 5, each slot draws an
        // index from 0 to 4, so one stack may be copied twice.
        if (slot >= m)
            makePiece(slot, randomGroups());
        else if (m <= kSlots)
            makePiece(slot, copiedGroups(*placed[size_t(slot)]));
        else
            makePiece(slot, copiedGroups(*placed[size_t(random.next(m))]));
    }
}

void CellHolder::shuffleHolder() {
    clearCellHolder();
    isShuffling = false;
    currentSlots = kSlots;
    hexaColumnList.clear();
    createFirstPiece();
}

void CellHolder::clearCellHolder() {
    // Appearances stop first, so none can activate a piece that is already back in the pool.
    for (engine::TaskHandle& task : appearTasks_)
        task.stop();
    appearTasks_.clear();
    GameManager* game = GameManager::Instance();
    PoolManager* pool = game ? game->poolManager.get() : nullptr;
    for (const auto& handle : hexaColumnList) {
        HexaColumn* piece = handle.get();
        if (!piece) continue;
        // A scale tween may still be running on the piece and would otherwise go on changing it
        // after its return to the pool.
        engine::Tweens::kill(&piece->transform());
        piece->clearAllElements();
        piece->cellHoder = {};
        piece->currentBottomCell = {};
        if (pool) pool->removeHexaColumn(piece);
    }
    hexaColumnList.clear();
}

void CellHolder::checkPiecesInHolder() {
    if (currentSlots == 1) {
        // Reset before dealing, because createNextPiece makes currentSlots pieces. From 3, two
        // placements count down to 1 and the third lands here.
        currentSlots = kSlots;
        createNextPiece();
    } else {
        --currentSlots;
    }
}

engine::Task CellHolder::columnAppear(engine::Handle<HexaColumn> column, int queueDelay) {
    co_await engine::waitSeconds(float(queueDelay) * kAppearStagger);
    // The piece is looked up only after the wait, since it may have gone in the meantime.
    HexaColumn* piece = column.get();
    if (!piece) co_return;
    AudioManager::play(&AudioManager::columnSpawnSfx);
    piece->gameObject().setActive(true);
    piece->transform().setLocalScale(engine::Vector3::one() * kAppearStartScale);
    engine::tween::scale(&piece->transform(), 1.f, kAppearSeconds).setEase(engine::Ease::Linear);
}

engine::Task CellHolder::activeShuffle() {
    // Each step waits for its own moment from the start, so frame lengths do not add up to a longer wait.
    const float began = engine::Time::time();
    for (int step = 0; step < kCooldownSteps; ++step) {
        // If the first wait ends at 0.07 s instead of 0.05, the next lasts 0.03 s and so still
        // aims for the 0.10 mark.
        co_await engine::waitSeconds(began + float(step + 1) * kCooldownStepSeconds - engine::Time::time());
        // The step length doubles as the amount because the whole cool-down lasts one second: 20
        // steps of 0.05 take the fill from 1 to about 0.
        if (engine::Image* fill = shuffleBtnSpr.get())
            fill->setFillAmount(fill->fillAmount() - kCooldownStepSeconds);
    }
    isShuffling = false;
    if (engine::Button* button = shuffleBtn.get()) button->interactable = true;
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::CellHolder)
