#include "game/hexa/BoardController.h"

#include <algorithm>

#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaColumn.h"

namespace Hexa {

void BoardController::describe(engine::TypeBuilder<BoardController>& t) {
    t.field("columnMask", &BoardController::columnMask)
        .field("bottomMask", &BoardController::bottomMask)
        .field("cellHolder", &BoardController::cellHolder);
}

void BoardController::initBoardController() {
    currentHexaColumn = {};
    currentHitBottomCell = {};
    hexaColumnsInMap.clear();
    if (CellHolder* holder = cellHolder.get()) holder->initHolder();
    currentState = BOARD_STATE::IDLE;
}

void BoardController::removeFromMap(HexaColumn* column) {
    const engine::Handle<HexaColumn> handle(column);
    hexaColumnsInMap.erase(std::remove(hexaColumnsInMap.begin(), hexaColumnsInMap.end(), handle),
                           hexaColumnsInMap.end());
}

}  // namespace Hexa
