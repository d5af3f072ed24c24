// The road-sorting level: holds the board being played and tells its listeners when boards change.
#pragma once

#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "game/roadsort/board/BoardLevel.h"
#include "game/roadsort/board/RoadSortBoard.h"

namespace RoadSort {

class RoadSortLevel : public BoardLevel {
    PP_TYPE_NAMED(RoadSortLevel, BoardLevel, "RoadSort.RoadSortLevel")
  public:
    // 0 is the unset value.
    enum class LevelType { Regular = 1, Tutorial = 2, Bonus = 3 };

    static void describe(engine::TypeBuilder<RoadSortLevel>& t) {
        t.field("levelType", &RoadSortLevel::levelType).field("board", &RoadSortLevel::board);
    }

    LevelType levelType = LevelType::Regular;
    engine::Handle<RoadSortBoard> board;

    // Told the board entered (none when the level leaves its last one) and each board completed.
    engine::Event<RoadSortBoard*> boardChangeListeners;

    bool isBonusLevel() const override { return levelType == LevelType::Bonus; }
    // Leaves the current board and enters `b`; the only caller of RoadSortBoard::setActive.
    void setBoard(RoadSortBoard* b) {
        if (board) board->setActive(false);
        board = b;
        if (b) b->setActive(true);
        boardChangeListeners.invoke(b);
    }
    void handleBoardComplete(RoadSortBoard* b) override { boardChangeListeners.invoke(b); }
};

}  // namespace RoadSort

PP_ENUM(RoadSort::RoadSortLevel::LevelType, {RoadSort::RoadSortLevel::LevelType::Regular, "Regular"},
        {RoadSort::RoadSortLevel::LevelType::Tutorial, "Tutorial"},
        {RoadSort::RoadSortLevel::LevelType::Bonus, "Bonus"})
