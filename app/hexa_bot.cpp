#include "app/hexa_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/GameManager.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"

namespace {

// Frames the bot lets a finished board show (its spin, its characters) before the level reloads.
constexpr int kOutcomeFrames = 150;

using State = Hexa::GameManager::GAME_STATE;

std::string at(const Hexa::ChainBoard& board, int cell) {
    const Hexa::ChainCell& c = board.cells()[size_t(cell)];
    return "(" + std::to_string(c.row) + ", " + std::to_string(c.col) + ")";
}

}  // namespace

HexaBot::HexaBot(int boards, std::FILE* out) : boards_(boards), out_(out) {}

void HexaBot::print(const std::string& line) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    std::fflush(out_);
}

HexaBot::Move HexaBot::chooseMove(Hexa::GameManager& game) const {
    Move best;
    const Hexa::BoardController* controller = game.boardController.get();
    const Hexa::CellHolder* holder = game.cellHolder.get();
    if (!controller || !holder) return best;
    const Hexa::ChainBoard& board = controller->chainBoard();
    std::vector<std::pair<int, const Hexa::HexaColumn*>> pieces;
    for (const auto& handle : holder->hexaColumnList)
        if (const Hexa::HexaColumn* piece = handle.get())
            pieces.push_back(
                {int(std::lround(piece->positionInHoler.x / Hexa::CellHolder::kSlotSpacing)) + 1, piece});
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [slot, piece] : pieces) {
        for (int cell = 0; cell < int(board.cells().size()); ++cell) {
            if (!board.canDrop(cell)) continue;
            int score = 0;
            for (int d = 0; d < 6; ++d) {
                const int other = board.adjacent(cell, d);
                if (other >= 0 && board.hasStack(other) && board.topColor(other) == piece->topColorID)
                    ++score;
            }
            if (score > best.score) best = {slot, cell, score};
        }
    }
    return best;
}

bool HexaBot::drag(Hexa::GameManager& game, const Move& move) {
    engine::Camera* camera = engine::Camera::main();
    const Hexa::CellHolder* holder = game.cellHolder.get();
    const Hexa::BoardController* controller = game.boardController.get();
    const Hexa::BottomCell* cell = controller ? controller->cellAt(move.cell) : nullptr;
    if (!camera || !holder || !cell) return false;
    const Hexa::HexaColumn* piece = nullptr;
    for (const auto& handle : holder->hexaColumnList)
        if (const Hexa::HexaColumn* p = handle.get();
            p && int(std::lround(p->positionInHoler.x / Hexa::CellHolder::kSlotSpacing)) + 1 == move.slot)
            piece = p;
    if (!piece) return false;
    // Down on the middle of the piece's collider, up where the held piece stands over the cell.
    const float middle = float(piece->cellCount()) * Hexa::HexaColumn::kColliderHeightPerCell * 0.5f;
    const engine::Vector3 from =
        camera->worldToScreenPoint(piece->transform().position() + engine::Vector3{0, middle, 0});
    const engine::Vector3 cellAt = cell->transform().position();
    const engine::Vector3 to =
        camera->worldToScreenPoint({cellAt.x, Hexa::BoardController::kDragHeight, cellAt.z});
    engine::InputInjector::drag(0, {from.x, from.y}, {to.x, to.y}, kDragMoves);
    return true;
}

void HexaBot::reportNewSteps(Hexa::GameManager& game) {
    const Hexa::BoardController* controller = game.boardController.get();
    const Hexa::BoardGenerator* generator = game.boardGenerator.get();
    if (!controller || !generator) return;
    const auto& steps = controller->stepLog();
    for (; stepsSeen_ < steps.size(); ++stepsSeen_) {
        const Hexa::ChainStep& step = steps[stepsSeen_];
        if (step.kind != Hexa::ChainStep::Kind::Clear) continue;
        ++clears_;
        gained_ += step.count;
        print("hexa board " + std::to_string(ended_ + 1) + " clear of " + std::to_string(step.count) +
              " at " + at(controller->chainBoard(), step.destination) + ", goal " + std::to_string(gained_) +
              "/" + std::to_string(generator->goalNumber));
    }
}

void HexaBot::step() {
    if (done_) return;
    Hexa::GameManager* game = Hexa::GameManager::Instance();
    if (reloading_) {
        // The reloaded level brings its own manager; the old one is gone with the old level.
        if (!game || game == board_.get()) return;
        reloading_ = false;
        board_ = {};
    }
    if (!game) return;
    Hexa::BoardGenerator* generator = game->boardGenerator.get();
    if (!board_.get()) {
        if (game->currentGameState != State::PLAYING || !generator || generator->bottomCellList.empty())
            return;
        board_ = game;
        level_ = game->levelIndex;
        drops_ = clears_ = gained_ = boardFrames_ = 0;
        stepsSeen_ = 0;
        waitFrames_ = 0;
        int locked = 0;
        for (const auto& handle : generator->bottomCellList)
            if (const Hexa::BottomCell* cell = handle.get(); cell && cell->isLock) ++locked;
        print("hexa board " + std::to_string(ended_ + 1) + ": level " + std::to_string(level_) +
              " started, goal " + std::to_string(generator->goalNumber) + ", " +
              std::to_string(generator->bottomCellList.size()) + " cells (" + std::to_string(locked) +
              " locked)");
    }
    if (game != board_.get()) return;
    if (++boardFrames_ > kBoardFrameLimit) {
        print("hexa board " + std::to_string(ended_ + 1) + " did not end in " +
              std::to_string(kBoardFrameLimit) + " frames");
        stuck_ = done_ = true;
        return;
    }
    reportNewSteps(*game);

    const State state = game->currentGameState;
    if (state == State::GAME_WIN || state == State::GAME_OVER) {
        if (waitFrames_ < 0) {
            if (++waitFrames_ < 0) return;
            if (ended_ == boards_) {
                done_ = true;
                return;
            }
            if (GameManager* flow = GameManager::Instance()) {
                reloading_ = true;
                flow->startTask(flow->reloadLevel());
            }
            return;
        }
        ++ended_;
        if (state == State::GAME_WIN) ++won_;
        print("hexa board " + std::to_string(ended_) + ": level " + std::to_string(level_) +
              (state == State::GAME_WIN ? " won" : " lost") + " after " + std::to_string(drops_) +
              " drops and " + std::to_string(clears_) + " clears");
        waitFrames_ = -kOutcomeFrames;
        return;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    const Hexa::BoardController* controller = game->boardController.get();
    const Hexa::CellHolder* holder = game->cellHolder.get();
    if (state != State::PLAYING || !controller || !holder ||
        controller->currentState != Hexa::BoardController::BOARD_STATE::IDLE ||
        controller->currentHexaColumn.get())
        return;
    for (const auto& handle : holder->hexaColumnList) {
        const Hexa::HexaColumn* piece = handle.get();
        if (!piece || !piece->gameObject().activeInHierarchy() ||
            piece->currentColumnState != Hexa::HexaColumn::COLUMN_STATE::IDLE ||
            piece->transform().localScale().x < 0.999f)
            return;  // still appearing or gliding back
    }
    const Move move = chooseMove(*game);
    if (move.cell < 0 || !drag(*game, move)) return;
    ++drops_;
    waitFrames_ = kDragFrames;
    print("hexa board " + std::to_string(ended_ + 1) + " drop " + std::to_string(drops_) + ": slot " +
          std::to_string(move.slot) + " to " + at(controller->chainBoard(), move.cell) + ", " +
          std::to_string(move.score) + " matching neighbours");
}
