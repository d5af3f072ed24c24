#include "app/balance_bot.h"

#include <vector>

#include "engine/input/input_injector.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/balancescale/BalanceGameManager.h"
#include "game/balancescale/BalanceLevelSelectionUI.h"
#include "game/balancescale/BalanceMenuUI.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"
#include "game/balancescale/ui/BalanceScaleLevelCompleteUI.h"
#include "game/core/LevelStructureManager.h"

namespace {

template <class Screen>
Screen* shownScreen() {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    auto* screen = manager ? dynamic_cast<Screen*>(manager->ui.get()) : nullptr;
    return screen && screen->inputEnabled && !screen->isFadingIn() ? screen : nullptr;
}

engine::RectTransform* control(engine::Transform& root, const char* path) {
    engine::Transform* found = root.find(path);
    return found && found->gameObject().activeInHierarchy() ? &engine::RectTransform::of(found->gameObject())
                                                            : nullptr;
}

}  // namespace

BalanceBot::BalanceBot(int levels, std::FILE* out) : levels_(levels), out_(out) {}

// A finger on the middle of the control (screen-space canvases lie in screen pixels), once nothing
// covers it; false while something does.
bool BalanceBot::tap(const engine::RectTransform& target) {
    const auto corners = target.worldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current().raycastAll(middle);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    const engine::Transform* at = top ? &top->transform() : nullptr;
    while (at && at != &target.transform())
        at = at->parent();
    if (!at) return false;
    engine::InputInjector::tap(0, middle);
    return true;
}

int BalanceBot::storedSortLevelIndex() const {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    LevelStructureManager* sort = manager ? manager->sortLevelStructure.get() : nullptr;
    return sort ? sort->getLevelIndex() : 0;
}

void BalanceBot::step() {
    if (done_) return;
    if (++stageFrames_ > kRoundFrameLimit) {
        fail("a sort level or screen took too long (" + std::to_string(solvedLevels_) + " levels solved)");
        return;
    }
    switch (stage_) {
        case Stage::Menu:
            stepMenu();
            break;
        case Stage::Selection:
            stepSelection();
            break;
        case Stage::Level:
            stepLevel();
            break;
        case Stage::Completion:
            stepCompletion();
            break;
        case Stage::BackHome:
            stepBackHome();
            break;
    }
}

void BalanceBot::stepMenu() {
    BalanceScale::BalanceMenuUI* menu = shownScreen<BalanceScale::BalanceMenuUI>();
    engine::RectTransform* sort = menu ? control(menu->transform(), "SortButton") : nullptr;
    if (!sort || ++screenFrames_ < kScreenFrames || !tap(*sort)) return;
    screenFrames_ = 0;
    stageFrames_ = 0;
    print("balance sort: home menu, taps Sort");
    stage_ = Stage::Selection;
}

void BalanceBot::stepSelection() {
    BalanceScale::BalanceLevelSelectionUI* selection = shownScreen<BalanceScale::BalanceLevelSelectionUI>();
    if (!selection || selection->buttons.empty() || ++screenFrames_ < kScreenFrames) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    if (manager->levelStructure.get() != manager->sortLevelStructure.get()) {
        fail("the sort button did not select the sort levels");
        return;
    }
    int playable = 0;
    for (size_t i = 0; i < selection->buttons.size(); ++i) {
        BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[i].get();
        const engine::Text* label = button ? button->levelText.get() : nullptr;
        if (!label || label->text != std::to_string(i + 1)) {
            fail("level button " + std::to_string(i) + " is not labelled " + std::to_string(i + 1));
            return;
        }
        if (button->isEnabled()) ++playable;
    }
    const int next = storedSortLevelIndex();
    if (selection->buttons.size() != 40 || next < 1 || next > int(selection->buttons.size())) {
        fail("expected 40 level buttons, the next sort level " + std::to_string(next) + " among them");
        return;
    }
    BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[size_t(next - 1)].get();
    if (!button->isEnabled()) {
        fail("the next sort level's button is not playable");
        return;
    }
    if (!tap(engine::RectTransform::of(button->gameObject()))) return;
    screenFrames_ = 0;
    stageFrames_ = 0;
    startIndex_ = next;
    print("balance sort: level selection shows " + std::to_string(selection->buttons.size()) + " levels, " +
          std::to_string(playable) + " playable, taps level " + std::to_string(next));
    stage_ = Stage::Level;
}

void BalanceBot::stepLevel() {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    auto* level = manager ? dynamic_cast<BalanceScale::BalanceScaleLevel*>(manager->level.get()) : nullptr;
    BalanceScale::BalanceScaleLevelUI* hud = level ? level->getUi() : nullptr;
    engine::RectTransform* home = hud ? control(hud->transform(), "HomeButton") : nullptr;
    if (!home) return;
    if (levelFrames_++ == 0)
        print("balance sort: level " + std::to_string(level->levelIndex) + " shows its HUD");
    if (solvedLevels_ < levels_) {
        if (stepSolve(*level)) {
            ++solvedLevels_;
            print("balance sort: solves level " + std::to_string(level->levelIndex) + " in " +
                  std::to_string(moves_) + " moves");
            solved_ = true;
            levelFrames_ = 0;
            stageFrames_ = 0;
            stage_ = Stage::Completion;
        }
        return;
    }
    if (levelFrames_ < kLevelFrames || !tap(*home)) return;
    print("balance sort: taps the HUD's home button");
    levelFrames_ = 0;
    stageFrames_ = 0;
    stage_ = Stage::BackHome;
}

namespace {

bool tapAtScene(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 screen = camera->worldToScreenPoint(world);
    engine::InputInjector::tap(0, {screen.x, screen.y});
    return true;
}

// A point just above the bottom of a stack, where its touch box and its lowest weight are.
engine::Vector3 lowOnStack(const BalanceScale::WeightStack& stack) {
    return stack.getStackBottomPosition() + engine::Vector3{0, 0.3f, 0};
}

}  // namespace

bool BalanceBot::stepSolve(BalanceScale::BalanceScaleLevel& level) {
    auto* configurator = dynamic_cast<BalanceScale::SortLevelConfigurator*>(level.configurator.get());
    BalanceScale::SortScaleController* controller =
        configurator ? configurator->sortScaleController.get() : nullptr;
    // The level's parts join it in its first frames (the spare box among them): ask once they have.
    if (!controller || !controller->isInitialized() || levelFrames_ < kSettleFrames) return false;
    if (controller->isComplete()) return true;
    auto* solver = level.gameObject().getComponent<BalanceScale::SortScaleAutosolver>();
    if (!solver) {
        solver = level.gameObject().addComponent<BalanceScale::SortScaleAutosolver>();
        solver->scaleController = controller;
    }
    ++moveFrames_;
    switch (move_) {
        case Move::Ask:
            if (moves_ >= kMaxMoves) {
                fail("level not solved within " + std::to_string(kMaxMoves) + " moves");
                return false;
            }
            solver->startTask(solver->doGetBestMove(engine::Handle<BalanceScale::Weight>()));
            move_ = Move::Searching;
            break;
        case Move::Searching:
            if (solver->isSearching()) break;
            if (!solver->from || !solver->to) {
                fail("the solver found no move");
                return false;
            }
            move_ = Move::TapWeight;
            break;
        case Move::TapWeight: {
            // Low on the stack: tall stacks reach up under the HUD, which takes the touches there.
            BalanceScale::Weight* top = solver->from->getTopWeight();
            if (!top || !tapAtScene(lowOnStack(*solver->from))) {
                fail("no weight to tap");
                return false;
            }
            moveFrames_ = 0;
            move_ = Move::TapTarget;
            break;
        }
        case Move::TapTarget:
            if (moveFrames_ < kTapGapFrames) break;
            tapAtScene(lowOnStack(*solver->to));
            ++moves_;
            moveFrames_ = 0;
            move_ = Move::Landing;
            break;
        case Move::Landing: {
            bool animating = false;
            for (BalanceScale::WeightStack* stack : controller->getWeightStacks())
                for (BalanceScale::Weight* w : stack->getWeights())
                    animating = animating || w->animating;
            if (animating || moveFrames_ < kTapGapFrames) break;
            move_ = Move::Ask;
            break;
        }
    }
    return false;
}

// The completion screen's continue starts the next level.
void BalanceBot::stepCompletion() {
    auto* complete = engine::findObjectOfType<BalanceScale::BalanceScaleLevelCompleteUI>();
    engine::Button* button = complete ? complete->continueButton.get() : nullptr;
    if (!button || ++screenFrames_ < kScreenFrames) return;
    if (!tap(engine::RectTransform::of(button->gameObject()))) return;
    print("balance sort: shows the completion screen, taps continue");
    screenFrames_ = 0;
    levelFrames_ = 0;
    stageFrames_ = 0;
    solved_ = false;
    moves_ = 0;
    move_ = Move::Ask;
    stage_ = Stage::Level;
}

void BalanceBot::stepBackHome() {
    if (!shownScreen<BalanceScale::BalanceMenuUI>()) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    if (manager->level) return;
    print("balance sort: back on the home menu, the sort level index rose from " +
          std::to_string(startIndex_) + " to " + std::to_string(storedSortLevelIndex()));
    done_ = true;
}

void BalanceBot::fail(const std::string& why) {
    print("balance bot stuck: " + why);
    stuck_ = true;
    done_ = true;
}

void BalanceBot::print(const std::string& line) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    std::fflush(out_);
}
