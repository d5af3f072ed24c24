// The hexagon board during play: the placed stacks in placement order, the highlighted board cell under
// a held piece and the piece holder.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class BottomCell;
class CellHolder;
class HexaColumn;

class BoardController : public engine::Behaviour {
    PP_TYPE(BoardController, engine::Behaviour)
  public:
    enum class BOARD_STATE { IDLE = 0, PROCESSING = 1 };

    int columnMask = engine::Physics::kDefaultRaycastLayers;
    int bottomMask = engine::Physics::kDefaultRaycastLayers;
    engine::Handle<HexaColumn> currentHexaColumn;
    engine::Handle<BottomCell> currentHitBottomCell;
    std::vector<engine::Handle<HexaColumn>> hexaColumnsInMap;
    engine::Handle<CellHolder> cellHolder;
    BOARD_STATE currentState = BOARD_STATE::IDLE;

    static void describe(engine::TypeBuilder<BoardController>& t);

    // No held stack, no highlight, no placed stack; the holder makes its first pieces; state IDLE.
    void initBoardController();
    // A stack that has given away its last cell leaves the placed stacks.
    void removeFromMap(HexaColumn* column);
};

}  // namespace Hexa

PP_ENUM(Hexa::BoardController::BOARD_STATE, {Hexa::BoardController::BOARD_STATE::IDLE, "IDLE"},
        {Hexa::BoardController::BOARD_STATE::PROCESSING, "PROCESSING"})
