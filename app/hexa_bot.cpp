/*
 * Plays a set number of hexa boards through injected taps and drags, reading the game's state but
 * acting on it through the screen. Called once per frame, step sends control by that state: the
 * home screen, the start of a board, a drop or hammer on a running board, or the win and lose
 * popups. inBoard_ tells whether a board is under way, and ended_ counts those finished. Most
 * actions set waitFrames_, which the next handler counts down so that the game can react first. A
 * tap that finds its control covered changes nothing and is tried again on a later frame.
 */
#include "app/hexa_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/settings/settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/hexa/BoardController.h"
#include "game/hexa/BoardGenerator.h"
#include "game/hexa/BottomCell.h"
#include "game/hexa/CellHolder.h"
#include "game/hexa/GameView.h"
#include "game/hexa/HexaColumn.h"
#include "game/hexa/HexaGameManager.h"
#include "game/hexa/HexaUIManager.h"
#include "game/hexa/HomeView.h"
#include "game/hexa/LivesManager.h"
#include "game/hexa/PopupLose.h"
#include "game/hexa/PopupWin.h"

namespace {

using State = Hexa::GameManager::GAME_STATE;

std::string at(const Hexa::ChainBoard& board, int cell) {
    const Hexa::ChainCell& c = board.cells()[size_t(cell)];
    return "(" + std::to_string(c.row) + ", " + std::to_string(c.col) + ")";
}

}  // namespace

HexaBot::HexaBot(int boards, std::FILE* out) : boards_(boards), out_(out) {}

// The screens are looked up as a sibling of the game manager, under their common parent. Null if
// the parent, the "HexaUI" child or its component is absent, which the callers take as nothing to
// do yet.
Hexa::UIManager* HexaBot::screensOf(const Hexa::GameManager& game) {
    const engine::Transform* level = game.transform().parent();
    const engine::Transform* ui = level ? level->find("HexaUI") : nullptr;
    return ui ? ui->gameObject().getComponent<Hexa::UIManager>() : nullptr;
}

// A finger on the middle of the control (screen-space canvases lie in screen pixels), once nothing
// covers it (the opening transition, a fading view); false while something does.
bool HexaBot::tap(const engine::RectTransform& control) {
    const auto corners = control.worldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current().raycastAll(middle);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    const engine::Transform* at = top ? &top->transform() : nullptr;
    // Climbs from the topmost hit towards the root, so a hit on a label or icon inside the control
    // counts as a hit on the control.
    while (at && at != &control.transform())
        at = at->parent();
    // Either nothing was hit or the topmost object lies outside the control; callers leave their
    // own state unchanged on false and so try again.
    if (!at) return false;
    engine::InputInjector::tap(0, middle);
    return true;
}

void HexaBot::stepHome(Hexa::GameManager& game) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    const Hexa::UIManager* screens = screensOf(game);
    const Hexa::HomeView* home = screens ? screens->homeView.get() : nullptr;
    const engine::CanvasGroup* shown = home ? home->canvasGroup.get() : nullptr;
    // During a transition the view can exist without taking input, so both flags have to hold
    // before a button is looked for.
    if (!home || !shown || !home->isShow || !shown->interactable) return;
    const engine::Transform* root = &home->transform();
    engine::Transform* settings = root->find("SettingsButton");
    engine::Transform* close =
        root->parent() ? root->parent()->find("SettingView/Panel/CloseButton") : nullptr;
    // settingsStep_ goes from 0 (not opened) through 1 (open) to 2 (closed again), and moves on
    // only after a tap has landed. If either button is missing the visit is skipped and the bot
    // goes on to the rewards and Play.
    if (settingsStep_ == 0 && settings && close) {
        if (!tap(engine::RectTransform::of(settings->gameObject()))) return;
        print("hexa home: opens the settings");
        settingsStep_ = 1;
        waitFrames_ = kSettingsFrames;
        return;
    }
    if (settingsStep_ == 1 && close) {
        if (!tap(engine::RectTransform::of(close->gameObject()))) return;
        print("hexa home: closes the settings");
        settingsStep_ = 2;
        waitFrames_ = kTapFrames;
        return;
    }
    // While the reward tour reports that it is using the frame, the checks below wait, so Play is
    // not tapped in the middle of it.
    if (rewardTour_.step(game, &HexaBot::tap, [this](const std::string& line) { print(line); })) return;
    const Hexa::LivesManager* lives = game.livesManager.get();
    // Without lives the run ends here, even if fewer boards than asked for have been played.
    if (lives && lives->lives <= 0 && !lives->hasInfiniteLives()) {
        print("hexa home: no lives left");
        done_ = true;
        return;
    }
    if (engine::Transform* play = root->find("PlayButton")) {
        if (!tap(engine::RectTransform::of(play->gameObject()))) return;
        print("hexa home: level " + std::to_string(game.levelIndex) + ", taps Play");
        waitFrames_ = kTapFrames;
    }
}

// Breaks up a nearly full board when the best drop has no matching neighbour. It takes two visits:
// one taps the hammer button, and a later one, with the view in its hammer state, taps the chosen
// stack. True means that the frame is used up and stepBoard must not drop a piece; false leaves
// the move to the ordinary drag.
bool HexaBot::useHammer(Hexa::GameManager& game, const Move& best) {
    const Hexa::BoardController* controller = game.boardController.get();
    Hexa::GameView* view = controller ? controller->gameView.get() : nullptr;
    if (!controller || !view || best.score > 0) return false;
    const Hexa::ChainBoard& board = controller->chainBoard();
    int empty = 0, fullest = -1;
    for (int cell = 0; cell < int(board.cells().size()); ++cell) {
        if (board.canDrop(cell)) ++empty;
        if (board.hasStack(cell)) {
            // The height of a stack is the sum of its groups: groups of 3 and 2 make 5, which
            // beats a single group of 4. On a tie the lower cell index stays, because the
            // comparison is strict.
            const auto count = [&](int c) {
                int n = 0;
                for (const Hexa::ColumnData& group : board.cells()[size_t(c)].groups)
                    n += group.columnValue;
                return n;
            };
            if (fullest < 0 || count(cell) > count(fullest)) fullest = cell;
        }
    }
    // With two or more open cells there is still room for a drop, and without a stack there is
    // nothing to hit.
    if (empty > 1 || fullest < 0) return false;
    if (view->currentState == Hexa::GameView::BOOSTER_STATE::HAMMER) {
        engine::Camera* camera = engine::Camera::main();
        const Hexa::BottomCell* cell = controller->cellAt(fullest);
        if (!camera || !cell) return false;
        const engine::Vector3 point = camera->worldToScreenPoint(cell->transform().position());
        ++hammers_;
        print("hexa board " + std::to_string(ended_ + 1) + " hammer " + std::to_string(hammers_) + " at " +
              at(board, fullest));
        engine::InputInjector::tap(0, {point.x, point.y});
        waitFrames_ = kTapFrames;
        return true;
    }
    // A hammer is bought only with the coins of a continue to spare.
    if (game.hammerBoosterValue <= 0 &&
        game.coinValue < Hexa::GameView::kBoosterPrice + Hexa::PopupLose::kContinuePrice)
        return false;
    engine::Transform* button = view->transform().find("HammerButton");
    if (!button) return false;
    // A covered button still returns true: the bot waits for it rather than spending the open cell
    // on a piece without a match.
    if (!tap(engine::RectTransform::of(button->gameObject()))) return true;
    print(std::string("hexa board ") + std::to_string(ended_ + 1) +
          (game.hammerBoosterValue > 0 ? " takes the hammer" : " buys a hammer for 50 coins"));
    waitFrames_ = kTapFrames;
    return true;
}

void HexaBot::print(const std::string& line) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    // Flushed line by line, so the log is complete up to the last event even if the process is
    // ended from outside.
    std::fflush(out_);
}

// Tries the pieces in the holder on the cells that accept a drop and scores a pair by how many of
// the six neighbours show the piece's top colour. If nothing can be dropped, best stays as
// constructed, and stepBoard ignores a move with a negative cell.
HexaBot::Move HexaBot::chooseMove(Hexa::GameManager& game) const {
    Move best;
    const Hexa::BoardController* controller = game.boardController.get();
    const Hexa::CellHolder* holder = game.cellHolder.get();
    if (!controller || !holder) return best;
    const Hexa::ChainBoard& board = controller->chainBoard();
    std::vector<std::pair<int, const Hexa::HexaColumn*>> pieces;
    // The slot number comes from the piece's position in the holder, not from its place in the
    // list: an x of minus one spacing, zero and plus one spacing gives slots 0, 1 and 2. Rounding
    // absorbs small offsets.
    for (const auto& handle : holder->hexaColumnList)
        if (const Hexa::HexaColumn* piece = handle.get())
            pieces.push_back(
                {int(std::lround(piece->positionInHoler.x / Hexa::CellHolder::kSlotSpacing)) + 1, piece});
    // Sorting makes ties predictable: since a later pair must score strictly higher, the lowest
    // slot wins, and within it the lowest cell.
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [slot, piece] : pieces) {
        for (int cell = 0; cell < int(board.cells().size()); ++cell) {
            if (!board.canDrop(cell)) continue;
            int score = 0;
            for (int d = 0; d < 6; ++d) {
                // A negative index means that there is no neighbour in that direction, so it has
                // to be tested before the board is asked about the cell.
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
    // Finds the piece again by the same slot formula as chooseMove; the two have to stay in step,
    // or the drag would pick up another piece than the one scored.
    for (const auto& handle : holder->hexaColumnList)
        if (const Hexa::HexaColumn* p = handle.get();
            p && int(std::lround(p->positionInHoler.x / Hexa::CellHolder::kSlotSpacing)) + 1 == move.slot)
            piece = p;
    if (!piece) return false;
    // Down on the middle of the piece's collider, up where the held piece stands over the cell.
    const float middle = float(piece->cellCount()) * Hexa::HexaColumn::kColliderHeightPerCell * 0.5f;
    const engine::Vector3 from =
        camera->worldToScreenPoint(piece->transform().position() + engine::Vector3{0, middle, 0});
    // The release point is projected at the height of a dragged piece. Under a slanted camera the
    // cell's own screen point would differ and leave the piece beside the cell.
    const engine::Vector3 cellAt = cell->transform().position();
    const engine::Vector3 to =
        camera->worldToScreenPoint({cellAt.x, Hexa::BoardController::kDragHeight, cellAt.z});
    engine::InputInjector::drag(0, {from.x, from.y}, {to.x, to.y}, kDragMoves);
    return true;
}

// Reads the controller's log from stepsSeen_ onwards, so a step is counted once however often this
// runs. Clears add their size to gained_: clears of 10 and 12 bring the printed goal to 22.
// startBoard sets the position back to zero for the next board.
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

// Null stands for "not ready" as well as "not found": the popup has to be shown and interactable
// before its control is given out, so callers can simply return and ask again.
engine::RectTransform* HexaBot::popupControl(const Hexa::BasePopup* popup, const char* path) {
    const engine::CanvasGroup* group = popup ? popup->canvasGroup.get() : nullptr;
    if (!popup || !popup->isShow || !group || !group->interactable) return nullptr;
    engine::Transform* control = popup->transform().find(path);
    return control ? &engine::RectTransform::of(control->gameObject()) : nullptr;
}

// Resets the counters of a board and logs its start. The caller must have checked that the
// generator exists and has cells, as it is used here without a test. hammers_ is not reset, so
// hammer numbers run on across boards.
void HexaBot::startBoard(Hexa::GameManager& game) {
    const Hexa::BoardGenerator* generator = game.boardGenerator.get();
    inBoard_ = true;
    outcomeShown_ = false;
    level_ = game.boardLevelIndex;
    // Zero means that no particular level is expected, as on the first board or after a loss.
    // After a win on level 4 stepWin leaves 5 here, and a board of another level stops the run as
    // stuck.
    if (nextLevel_ != 0 && level_ != nextLevel_) {
        print("hexa bot stuck: Next after a won level " + std::to_string(nextLevel_ - 1) + " opened level " +
              std::to_string(level_) + ", not " + std::to_string(nextLevel_));
        stuck_ = done_ = true;
        return;
    }
    nextLevel_ = 0;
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

// Runs before the popup is answered, so the coins and lives shown are those before Next, a
// continue or the way home. outcomeShown_ keeps it to one line while the bot waits for the popup.
void HexaBot::printOutcome(const Hexa::GameManager& game, bool won) {
    const Hexa::LivesManager* lives = game.livesManager.get();
    print("hexa board " + std::to_string(ended_ + 1) + ": level " + std::to_string(level_) +
          (won ? " won" : " lost") + " after " + std::to_string(drops_) + " drops and " +
          std::to_string(clears_) + " clears, coins " + std::to_string(game.coinValue) + ", lives " +
          (lives ? lives->livesText() : std::string("-")) + ", stored level " +
          std::to_string(engine::Settings::instance().getInt(Hexa::GameManager::kCurrentLevelKey)));
    outcomeShown_ = true;
}

void HexaBot::stepWin(Hexa::GameManager& game) {
    const Hexa::UIManager* screens = screensOf(game);
    const Hexa::PopupWin* popup = screens ? screens->popupWin.get() : nullptr;
    engine::RectTransform* next = popupControl(popup, "Panel/Content/NextButton");
    if (!popup || popup->isClaiming() || !next) return;
    // A won board moves the stored level on, so Next and the next run go on from the following one.
    const int stored = engine::Settings::instance().getInt(Hexa::GameManager::kCurrentLevelKey);
    // Checked before Next is tapped, so that a failure to save progress is not hidden by the next
    // board: a win on level 4 requires a stored 5.
    if (stored != level_ + 1) {
        print("hexa bot stuck: level " + std::to_string(level_) + " was won but the stored level is " +
              std::to_string(stored) + ", not " + std::to_string(level_ + 1));
        stuck_ = done_ = true;
        return;
    }
    // With three boards asked for, this holds once two have ended. Ending here skips the tap on
    // Next, which would open a board that the bot does not play.
    if (ended_ + 1 == boards_) {
        // The last board: its popup is left on screen.
        ++ended_;
        ++won_;
        done_ = true;
        return;
    }
    if (!tap(*next)) return;
    print("hexa board " + std::to_string(ended_ + 1) + ": taps Next for " + std::to_string(popup->rwValue) +
          " coins");
    ++ended_;
    ++won_;
    // Hands control back to the start of step, which waits for the next board to be playing and
    // then checks it against nextLevel_.
    inBoard_ = false;
    nextLevel_ = level_ + 1;
    waitFrames_ = kTapFrames;
}

void HexaBot::stepLose(Hexa::GameManager& game) {
    const Hexa::UIManager* screens = screensOf(game);
    const Hexa::PopupLose* popup = screens ? screens->popupLose.get() : nullptr;
    // A continue is taken whenever the coins cover it and keeps the same board going: inBoard_,
    // the drops, the clears and the frame count carry on. Otherwise the board is counted as ended
    // but not as won, and the bot returns home.
    if (game.coinValue >= Hexa::PopupLose::kContinuePrice) {
        engine::RectTransform* go = popupControl(popup, "Panel/Content/Offer/ContinueButton");
        // The offer bounces in last; a tap lands once it has grown.
        if (!go || go->transform().localScale().x < 0.999f || !tap(*go)) return;
        print("hexa board " + std::to_string(ended_ + 1) + ": continues for " +
              std::to_string(Hexa::PopupLose::kContinuePrice) + " coins");
        // The continued board can be won or lost again, and that second outcome needs its own
        // line.
        outcomeShown_ = false;
        waitFrames_ = kTapFrames;
        return;
    }
    engine::RectTransform* home = popupControl(popup, "Panel/Content/HomeButton");
    if (!home || !tap(*home)) return;
    print("hexa board " + std::to_string(ended_ + 1) + ": goes home for a life");
    ++ended_;
    inBoard_ = false;
    waitFrames_ = kTapFrames;
}

// The order of the checks matters: first the way between boards, then the frame limit, then the
// log, and last the popups or the next drop.
void HexaBot::step() {
    if (done_) return;
    Hexa::GameManager* game = Hexa::GameManager::Instance();
    if (!game) return;
    const State state = game->currentGameState;
    if (!inBoard_) {
        // The last board was left: done once its home tap has taken effect.
        if (ended_ == boards_) {
            // Reached after a lost last board; a won one sets done_ in stepWin. Waiting for the
            // home state lets the tap be handled before the run ends.
            done_ = state == State::HOME;
            return;
        }
        if (waitFrames_ > 0) {
            --waitFrames_;
            return;
        }
        // A popup raised during the reward tour changes the game state, so stepHome must go on
        // running then or the tour could not finish.
        if (state == State::HOME || (state == State::SHOW_POPUP && rewardTour_.busy())) {
            stepHome(*game);
            return;
        }
        const Hexa::BoardGenerator* generator = game->boardGenerator.get();
        // The playing state alone is not enough, because startBoard reports the number of cells
        // and how many are locked.
        if (state != State::PLAYING || !generator || generator->bottomCellList.empty()) return;
        startBoard(*game);
    }
    // Counts the waiting and popup frames as well as play, and goes on through continues, so a
    // board stuck in any of these states still ends the run.
    if (++boardFrames_ > kBoardFrameLimit) {
        print("hexa board " + std::to_string(ended_ + 1) + " did not end in " +
              std::to_string(kBoardFrameLimit) + " frames");
        stuck_ = done_ = true;
        return;
    }
    // Comes before the outcome is handled, so the clear that decides the board is in the totals
    // when printOutcome prints them.
    reportNewSteps(*game);

    if (state == State::GAME_WIN || state == State::GAME_OVER) {
        // The wait also lets a continue's tap take effect before the board counts as lost again.
        if (waitFrames_ > 0) {
            --waitFrames_;
            return;
        }
        if (!outcomeShown_) printOutcome(*game, state == State::GAME_WIN);
        if (state == State::GAME_WIN)
            stepWin(*game);
        else
            stepLose(*game);
        return;
    }
    stepBoard(*game);
}

void HexaBot::stepBoard(Hexa::GameManager& game) {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    const State state = game.currentGameState;
    const Hexa::BoardController* controller = game.boardController.get();
    const Hexa::CellHolder* holder = game.cellHolder.get();
    // A drop starts only from a settled board with no piece held, since chooseMove scores the
    // stacks as they stand and a running chain would change them.
    if (state != State::PLAYING || !controller || !holder ||
        controller->currentState != Hexa::BoardController::BOARD_STATE::IDLE ||
        controller->currentHexaColumn.get())
        return;
    // One unready piece holds up the drop, even if another could be moved: chooseMove compares the
    // pieces in the holder and reads their slots from positions that must have come to rest.
    for (const auto& handle : holder->hexaColumnList) {
        const Hexa::HexaColumn* piece = handle.get();
        if (!piece || !piece->gameObject().activeInHierarchy() ||
            piece->currentColumnState != Hexa::HexaColumn::COLUMN_STATE::IDLE ||
            piece->transform().localScale().x < 0.999f)
            return;  // still appearing or gliding back
    }
    const Move move = chooseMove(game);
    // The hammer is offered the frame before the booster check below, because its second step
    // needs the view to be in the hammer state, where that check would return.
    if (useHammer(game, move)) return;
    // With a booster active, a touch on the board would go to the booster and not pick up a piece,
    // so no drag is started.
    if (const Hexa::GameView* view = controller->gameView.get();
        view && view->currentState != Hexa::GameView::BOOSTER_STATE::NONE)
        return;
    if (move.cell < 0 || !drag(game, move)) return;
    // Counted once the drag has been injected, not when the piece lands; the wait that follows
    // gives the queued movements time to play out.
    ++drops_;
    waitFrames_ = kDragFrames;
    print("hexa board " + std::to_string(ended_ + 1) + " drop " + std::to_string(drops_) + ": slot " +
          std::to_string(move.slot) + " to " + at(controller->chainBoard(), move.cell) + ", " +
          std::to_string(move.score) + " matching neighbours");
}
