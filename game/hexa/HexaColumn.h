// A stack of cells standing on a board cell or waiting in the piece holder. It keeps its cell objects,
// their colours and its group description consistent: the n-th cell (from 1) sits at local height
// n x 0.25, the collider is 2.25 x (cells x 0.26) x 2.25 centred at half height (1 x (cells x 0.26 + 2) x 1
// while held). While the player holds it, it highlights the empty board cell below it every frame.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/GameLayers.h"
#include "game/hexa/ColumnData.h"

namespace Hexa {

class BottomCell;
class CellHolder;
class HexaCell;

class HexaColumn : public engine::Behaviour {
    PP_TYPE(HexaColumn, engine::Behaviour)
  public:
    enum class COLUMN_STATE { IDLE = 0, MOVING = 1 };

    static constexpr float kCellSpacing = 0.25f;
    static constexpr float kColliderHeightPerCell = 0.26f;
    static constexpr float kColliderWidth = 2.25f;
    static constexpr float kHeldColliderWidth = 1.f;
    static constexpr float kHeldColliderExtraHeight = 2.f;
    static constexpr float kGlideSeconds = 0.2f;
    static constexpr float kTargetGlideSeconds = 0.1f;
    static constexpr float kDownRayLength = 10.f;

    std::vector<engine::Handle<HexaCell>> hexaCellList;
    std::vector<int> cellColorList;
    int topColorID = -1;
    HexaColumnData currentHexaColumnData;
    float localSpacingY = 0;
    float colliderHeight = 0;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<BottomCell> currentBottomCell;
    engine::Handle<CellHolder> cellHoder;
    engine::Vector3 positionInHoler;
    bool isSelected = false;
    float offsetRaycast = 0;
    COLUMN_STATE currentColumnState = COLUMN_STATE::IDLE;
    int bottomCellMaksk = int(game::GameLayers::mask(game::GameLayers::kBottomCell));
    engine::RaycastHit hit;
    engine::Handle<BottomCell> hitBottomCell;

    static void describe(engine::TypeBuilder<HexaColumn>& t);

    void initColumn();
    void createColumn(HexaColumnData hexaColumnData);
    // Gives the top group away: it leaves the lists (the cell objects now belong to the receiver).
    void push();
    // Takes addColumn's top group into the lists, top cell first; the top group's count grows.
    void pop(HexaColumn* addColumn);
    // Takes over every group and cell of another stack (used on empty stacks).
    void addCellColumn(HexaColumn* addCellColumn);
    void addMovingCells(HexaColumn* other) { addCellColumn(other); }
    void addNewHexaCell(int numberCell);
    void updateColorList();
    void updateColliderHeight();
    void extendColliderHeight();
    void moveBack();
    void moveToLastBottom();
    void moveToTarget(engine::Vector3 targetPos);
    void clearAllElements();
    // The top group's cells go back to the pool and the group leaves the lists (the end of a clear).
    void removeTopGroup();
    void emptyColumnData();
    void getBottomCell();

    int cellCount() const { return int(hexaCellList.size()); }
    bool hasCells() const { return !hexaCellList.empty(); }
    // The top group's count, 0 for an empty stack.
    int topGroupCount() const;

  protected:
    void update() override;

  private:
    void glide(engine::Transform* parent, engine::Vector3 target, float seconds);
    void placeCell(HexaCell& cell);
};

}  // namespace Hexa

PP_ENUM(Hexa::HexaColumn::COLUMN_STATE, {Hexa::HexaColumn::COLUMN_STATE::IDLE, "IDLE"},
        {Hexa::HexaColumn::COLUMN_STATE::MOVING, "MOVING"})
