// The hexagon board during play. It takes the player's drag of a holder piece onto an empty board cell,
// then runs the merge chain: the chain model (ChainModel.h), kept beside the scene, names every step, and
// the controller shows it with tweens, moving the scene's stacks only when a step's last cell lands.
// Transfers fly a run of cells between neighbouring stacks (0.5 s per cell, 0.05 s apart); a clear shrinks
// a run of ten or more (0.15 s per cell), counts it toward the goal and flies each cleared tile off the
// far edge of the board, where the level makes a marching character of it. The goal wins the board; a
// chain that ends with every open cell filled loses it. It also carries the hammer, the continue offer's
// three hammers and the win spin.
//
// While the game view is in a booster mode, touches go to the booster instead of the holder, and only on
// an idle board (no chain running): in HAMMER a touch hammers the stack under it; in MOVE a touch picks a
// stack standing on the board, drags it and drops it whole on an empty open cell (where it starts a
// chain as a drop would) or glides it back. The booster is spent only when it acted, and the mode ends.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "game/core/GameLayers.h"
#include "game/hexa/ChainModel.h"

namespace Hexa {

class BottomCell;
class CellHolder;
class FlyingStarRoot;
class GameView;
class HexaCell;
class HexaColumn;

class BoardController : public engine::Behaviour {
    PP_TYPE(BoardController, engine::Behaviour)
  public:
    enum class BOARD_STATE { IDLE = 0, PROCESSING = 1 };

    static constexpr float kRayLength = 100.f;
    static constexpr float kDragHeight = 2.5f;
    static constexpr int kFlightPoints = 10;
    static constexpr float kFlightHeight = 4.f;
    static constexpr float kCharacterHeight = 1.f;
    static constexpr float kCharacterBeyondEdge = 2.f;
    static constexpr float kTileShrinkDelay = 0.35f;
    static constexpr float kTileShrinkSeconds = 0.15f;
    static constexpr float kWinSpinSeconds = 2.f;
    static constexpr int kContinueHammers = 3;
    static constexpr int kMediumImpact = 5;
    static constexpr int kHeavyImpact = 6;

    int columnMask = int(game::GameLayers::mask(game::GameLayers::kHexaColumn));
    int bottomMask = int(game::GameLayers::mask(game::GameLayers::kBottomCell));
    engine::Handle<HexaColumn> currentHexaColumn;
    engine::Handle<BottomCell> currentHitBottomCell;
    std::vector<engine::Handle<HexaColumn>> hexaColumnsInMap;
    engine::Vector3 mousePos;
    engine::Vector3 mouseWorldPos;
    engine::Handle<CellHolder> cellHolder;
    BOARD_STATE currentState = BOARD_STATE::IDLE;
    engine::Vector3 lastMousePos;
    engine::Handle<engine::ParticleSystem> clearHexaColumVfx1;
    engine::Handle<engine::ParticleSystem> clearHexaColumVfx2;
    engine::Handle<FlyingStarRoot> flyingStar;
    // The view whose booster mode routes the touches; its goal bar follows the clears.
    engine::Handle<GameView> gameView;

    static void describe(engine::TypeBuilder<BoardController>& t);

    // No held stack, no highlight, no placed stack, no characters; the holder makes its first pieces;
    // state IDLE. The chain model is made from the generator's board.
    void initBoardController();
    // Every placed stack gives its cells back to the pool.
    void clearBoard();
    // The win spin: this board turns once about the vertical axis in 2 s and is then removed. A board built
    // meanwhile is neither turned nor removed.
    void rotateAnim();
    // The continue offer: hammers the first three stacks that hold cells, in level-data order.
    void destroyThreeColums();
    // Hammers the stack of the board cell under the touch point, if it holds cells; false when nothing
    // was hammered.
    bool clearColumn();
    void destroyColumnByHammer(HexaColumn* column);
    // Leaving the board: the chain's and the spin's tweens are killed (none of their steps runs), a spinning
    // board is removed at once, state IDLE.
    void stopChain();
    // A stack that has given away its last cell leaves the placed stacks.
    void removeFromMap(HexaColumn* column);

    // Drops the held piece on the highlighted empty cell (the release over an empty cell).
    void putColumnInHolder();
    // The move booster: picks the stack under the touch when it stands on a board cell and holds cells.
    bool pickHexaColumnInMaps();
    // Drops the picked board stack whole on the highlighted empty cell; false when no cell is lit.
    bool putColumnInNewPlace();
    // The picked board stack glides back onto its own cell.
    void releaseMovingCell();

    const ChainBoard& chainBoard() const { return model_; }
    // Every chain step shown on this board so far, in order.
    const std::vector<ChainStep>& stepLog() const { return stepLog_; }
    // The index of a board cell in the generator's list, or -1.
    int cellIndex(const BottomCell* cell) const;
    BottomCell* cellAt(int index) const;

  protected:
    void update() override;

  private:
    void updateHammer();
    void updateMove();
    void pickHexaColumn();
    // The stack of the column layer under the touch point, or nullptr.
    HexaColumn* columnUnderTouch();
    void startChainAt(BottomCell& cell, int index);
    void pickBottomCell();
    void moveToDragPos();
    void dragCurrentColumn();
    void releaseFocusCell();
    // The point under the touch at the drag height, or false when the ray misses that plane.
    bool touchPointAtDragHeight(engine::Vector3& out);

    void cleanHexaMap();
    void transferDoubleCells(ChainStep step);
    void moveCell(HexaCell& cell, engine::Vector3 targetPos, int queue, int lastQueue, ChainStep step);
    void finishTransfer(ChainStep step);
    void clearTopLayer(ChainStep step);
    void removeElementInTop(HexaCell& element, int queue, int lastQueue, ChainStep step);
    void finishClear(ChainStep step);
    void moveToCharacter(HexaCell& cell, int queue);
    void refreshAllNearCells();
    void removeEmptyElements();
    void checkSlotsInMap();
    void playVfx(engine::Handle<engine::ParticleSystem> vfx, engine::Vector3 at);
    void removeSpinningBoard();
    void keep(engine::TweenHandle tween);

    ChainBoard model_;
    std::vector<ChainStep> stepLog_;
    std::vector<engine::TweenHandle> chainTweens_;
    engine::TweenHandle spinTween_;
    engine::Handle<engine::GameObject> spinObject_;
    std::vector<engine::Handle<BottomCell>> spinningCells_;
};

}  // namespace Hexa

PP_ENUM(Hexa::BoardController::BOARD_STATE, {Hexa::BoardController::BOARD_STATE::IDLE, "IDLE"},
        {Hexa::BoardController::BOARD_STATE::PROCESSING, "PROCESSING"})
