// The tray of three pieces below the board. It makes the first three pieces of a level at random (one or
// two groups each), three new ones each time the last of the three is placed, copying the stacks on the
// board with a bias set by the level's difficulty, and replaces every piece on a shuffle. It also runs
// the one-second cool-down of the shuffle button.
//
// Random draws: a colour is 1 to 8, a short count 2 or 3, a long count 2 to 4, a free count 1 to 6, r in
// [0, 1). A copied group keeps its count when r <= probabilityValue (else a free count), then its colour
// when a second r <= probabilityValue (else a random colour), and is clamped to 2..4 cells.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/random/random.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hexa/ColumnData.h"

namespace Hexa {

class HexaColumn;

class CellHolder : public engine::Behaviour {
    PP_TYPE(CellHolder, engine::Behaviour)
  public:
    enum class DIFFICULT_LEVEL { EASY = 0, MEDIUM = 1, HARD = 2 };

    static constexpr int kSlots = 3;
    static constexpr float kSlotSpacing = 3;
    static constexpr float kAppearStagger = 0.15f;
    static constexpr float kAppearSeconds = 0.15f;
    static constexpr float kAppearStartScale = 0.5f;
    static constexpr int kCooldownSteps = 20;
    static constexpr float kCooldownStepSeconds = 0.05f;
    static constexpr int kColors = 8;
    static constexpr int kMinCopiedCount = 2;
    static constexpr int kMaxCopiedCount = 4;

    std::vector<engine::Handle<HexaColumn>> hexaColumnList;
    engine::Handle<HexaColumn> hexaColumn;  // spare
    int currentSlots = kSlots;
    DIFFICULT_LEVEL currentDifficult = DIFFICULT_LEVEL::EASY;
    float probabilityValue = 0.75f;
    engine::Handle<engine::Button> shuffleBtn;
    engine::Handle<engine::Image> shuffleBtnSpr;
    bool isShuffling = false;
    // The source of every draw; seed it for a repeatable run.
    engine::Random random;

    static void describe(engine::TypeBuilder<CellHolder>& t);

    static float probabilityFor(DIFFICULT_LEVEL difficulty);
    // The local position of a slot: ((slot - 1) x 3, 0, 0).
    static engine::Vector3 slotPosition(int slot) { return {(float(slot) - 1) * kSlotSpacing, 0, 0}; }
    // The same in a column beside the board, the first slot farthest from the player and the slots closer
    // together, as tall as a board: (0, 0, (1 - slot) x 2.2).
    static constexpr float kColumnSlotSpacing = 2.2f;
    static engine::Vector3 columnSlotPosition(int slot) {
        return {0, 0, (1 - float(slot)) * kColumnSlotSpacing};
    }
    // Where a slot lies in the holder's current layout.
    engine::Vector3 slotLocalPosition(int slot) const {
        return inColumn ? columnSlotPosition(slot) : slotPosition(slot);
    }
    // Lays the slots out in a row (false) or a column (true); the pieces in the holder move to their
    // slots' new places.
    void setInColumn(bool column);
    bool isInColumn() const { return inColumn; }
    // Merges neighbouring groups of one colour.
    static std::vector<ColumnData> normalize(const std::vector<ColumnData>& groups);

    void initHolder();
    void createNextPiece();
    void shuffleHolder();
    // Every piece back to the pool; the list emptied.
    void clearCellHolder();
    void checkPiecesInHolder();

  private:
    void createFirstPiece();
    std::vector<ColumnData> randomGroups();
    std::vector<ColumnData> copiedGroups(const HexaColumn& placed);
    void makePiece(int slot, const std::vector<ColumnData>& groups);
    int randomColor() { return random.next(1, kColors + 1); }
    engine::Task columnAppear(engine::Handle<HexaColumn> column, int queueDelay);
    engine::Task activeShuffle();

    bool inColumn = false;
    std::vector<engine::TaskHandle> appearTasks_;
    engine::TaskHandle cooldownTask_;
};

}  // namespace Hexa

PP_ENUM(Hexa::CellHolder::DIFFICULT_LEVEL, {Hexa::CellHolder::DIFFICULT_LEVEL::EASY, "EASY"},
        {Hexa::CellHolder::DIFFICULT_LEVEL::MEDIUM, "MEDIUM"},
        {Hexa::CellHolder::DIFFICULT_LEVEL::HARD, "HARD"})
