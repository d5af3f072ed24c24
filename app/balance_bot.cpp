/*
 * Plays the sort levels, then the count levels, as a state machine advanced by step(). step()
 * charges the frame to a time limit and passes it to the handler of the current stage, which reads
 * the live screens and changes stage when its work is done. Within a level, stepSolve and
 * stepSolveCount run a smaller machine of moves: ask, search, tap a weight, tap a target, wait.
 * The counters are shared between stages, so each reuse relies on an earlier reset. A condition
 * not met yet is retried on the next call; a broken expectation ends the run through fail().
 */
#include "app/balance_bot.h"

#include <cstdint>
#include <functional>
#include <optional>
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
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/WeightUtils.h"
#include "game/balancescale/solvers/CountScaleAutosolver.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"
#include "game/balancescale/ui/BalanceScaleLevelCompleteUI.h"
#include "game/core/LevelStructureManager.h"
#include "game/util/TransformUtils.h"

namespace {

// The cast doubles as the test of which screen is up: it gives null when the manager's current ui
// is of another type. A screen that is still fading in or has its input off also counts as absent,
// so callers treat null as "not yet" and look again on the next frame.
template <class Screen>
Screen* shownScreen() {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    auto* screen = manager ? dynamic_cast<Screen*>(manager->ui.get()) : nullptr;
    return screen && screen->inputEnabled && !screen->isFadingIn() ? screen : nullptr;
}

// Looks up a child by its path below `root`. A child that exists but is inactive, itself or
// through a parent, gives null just like a missing one, so a button is not tapped before its
// screen shows it.
engine::RectTransform* control(engine::Transform& root, const char* path) {
    engine::Transform* found = root.find(path);
    return found && found->gameObject().activeInHierarchy() ? &engine::RectTransform::of(found->gameObject())
                                                            : nullptr;
}

// The selection's button of level `level`, or none when the selection does not show it.
BalanceScale::BalanceLevelSelectionButton* levelButton(const BalanceScale::BalanceLevelSelectionUI& selection,
                                                       int level) {
    // The index is relative to the first level shown, in 64 bits so that the subtraction cannot
    // overflow. With firstLevel 1 and 40 buttons, level 5 gives index 4, while level 41 gives 40
    // and is out of range. The entry itself may still be null, so callers test the result.
    const int64_t at = int64_t(level) - selection.firstLevel;
    if (at < 0 || at >= int64_t(selection.buttons.size())) return nullptr;
    return selection.buttons[size_t(at)].get();
}

}  // namespace

// The count applies to each half separately: 3 means three sort levels and then three count
// levels. `out` is borrowed and not closed here, so it has to stay open for as long as the bot is
// stepped.
BalanceBot::BalanceBot(int levels, std::FILE* out) : levels_(levels), out_(out) {}

// A finger on the middle of the control (screen-space canvases lie in screen pixels), once nothing
// covers it; false while something does.
bool BalanceBot::tap(const engine::RectTransform& target) {
    const auto corners = target.worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 40) and (300,
    // 100) give (200, 70).
    const engine::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    const std::vector<engine::RaycastResult> hits = engine::EventSystem::current().raycastAll(middle);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    // The topmost hit is often a child of the control, such as its label, so the walk goes up the
    // parents until it meets the target. Reaching the root, or having no hit at all, leaves `at`
    // null: something else would receive the touch, and none is sent.
    const engine::Transform* at = top ? &top->transform() : nullptr;
    while (at && at != &target.transform())
        at = at->parent();
    if (!at) return false;
    engine::InputInjector::tap(0, middle);
    return true;
}

// Reads the sort structure directly and not the manager's current one, because the latter may be
// the count structure. Gives 0 when the manager or the structure does not exist.
int BalanceBot::storedSortLevelIndex() const {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    LevelStructureManager* sort = manager ? manager->sortLevelStructure.get() : nullptr;
    return sort ? sort->getLevelIndex() : 0;
}

void BalanceBot::step() {
    if (done_) return;
    // The limit is tested before the stage runs, so a handler that waits for something that never
    // comes still ends the run. Handlers set stageFrames_ to 0 where a new allowance starts;
    // stages that do not reset it share one, as the count menu and the count selection do.
    if (++stageFrames_ > kRoundFrameLimit) {
        fail("a level or screen took too long (" + std::to_string(solvedLevels_) + " sort and " +
             std::to_string(countSolved_) + " count levels solved)");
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
        case Stage::CountMenu:
            stepCountMenu();
            break;
        case Stage::CountSelection:
            stepCountSelection();
            break;
        case Stage::CountLevel:
            stepCountLevel();
            break;
        case Stage::CountCompletion:
            stepCountCompletion();
            break;
        case Stage::CountBackHome:
            stepCountBackHome();
            break;
    }
}

void BalanceBot::stepMenu() {
    BalanceScale::BalanceMenuUI* menu = shownScreen<BalanceScale::BalanceMenuUI>();
    engine::RectTransform* sort = menu ? control(menu->transform(), "SortButton") : nullptr;
    // The order of the tests matters. screenFrames_ counts only frames on which the button is
    // present, and the tap is tried only from the 40th such frame on. When tap() finds the button
    // covered, the counter stays above the limit, so the tap is tried again on the next frame.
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
    // The manager needs no null test here, as shownScreen reached the selection through the same
    // instance. Comparing the structures proves that the Sort tap led to the sort levels before
    // any of them is opened.
    if (manager->levelStructure.get() != manager->sortLevelStructure.get()) {
        fail("the sort button did not select the sort levels");
        return;
    }
    int playable = 0;
    // Checks that button i carries the number firstLevel + i, the same mapping levelButton relies
    // on to turn a level into an index. A wrong or missing label ends the run, since the bot could
    // otherwise open another level than it reports.
    for (size_t i = 0; i < selection->buttons.size(); ++i) {
        BalanceScale::BalanceLevelSelectionButton* button = selection->buttons[i].get();
        const engine::Text* label = button ? button->levelText.get() : nullptr;
        const std::string number = std::to_string(int64_t(selection->firstLevel) + int64_t(i));
        if (!label || label->text != number) {
            fail("level button " + std::to_string(i) + " is not labelled " + number);
            return;
        }
        if (button->isEnabled()) ++playable;
    }
    const int next = storedSortLevelIndex();
    BalanceScale::BalanceLevelSelectionButton* button = levelButton(*selection, next);
    // The button count and the presence of the next level share one failure. levelButton gives
    // null for a level outside the list, so the test also protects the isEnabled call below.
    if (selection->buttons.size() < 40 || !button) {
        fail("expected at least 40 level buttons, the next sort level " + std::to_string(next) +
             " among them");
        return;
    }
    if (!button->isEnabled()) {
        fail("the next sort level's button is not playable");
        return;
    }
    if (!tap(engine::RectTransform::of(button->gameObject()))) return;
    screenFrames_ = 0;
    stageFrames_ = 0;
    // Kept so that stepBackHome can report how far the index moved during the run.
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
    // The active home button is the sign that the level and its HUD are up. Until then no level
    // frame is counted, so the settling time in stepSolve starts with the visible HUD.
    if (!home) return;
    // The increment comes after the comparison, so the line is printed once per level and
    // levelFrames_ is already 1 when stepSolve reads it.
    if (levelFrames_++ == 0)
        print("balance sort: level " + std::to_string(level->levelIndex) + " shows its HUD");
    // Once the wanted number is solved, the level opened by the last continue is not played: it is
    // shown for kLevelFrames frames and then left through the home button. With a count of 0 this
    // happens on the first level opened.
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

// Sends a touch at a world position projected to the screen. Unlike BalanceBot::tap it does not
// look for anything covering the point. Without a main camera no touch is sent and the result is
// false.
bool tapAtScene(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 screen = camera->worldToScreenPoint(world);
    engine::InputInjector::tap(0, {screen.x, screen.y});
    return true;
}

// A screen point on `stack` as a player aims at it: the middle of its top weight first, then the lower
// and upper parts of each of its weights from the top down, then just above its bottom (where an empty
// stack's touch box is), the first whose touch the sort rules give to `stack`. `takes` is the rule's own
// test of the stacks in touch order: a stack with a top weight to select, or one that can take the
// focused run. None when every point goes to another stack.
std::optional<engine::Vector2> aimAtSortStack(const BalanceScale::SortScaleController& controller,
                                              BalanceScale::WeightStack& stack,
                                              const std::function<bool(BalanceScale::WeightStack&)>& takes) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    std::vector<engine::Vector3> points;
    const std::vector<BalanceScale::Weight*> weights = stack.getWeights();
    for (auto it = weights.rbegin(); it != weights.rend(); ++it) {
        const engine::Bounds bounds = TransformUtils::getBoundsFromAllMeshRenderers((*it)->transform());
        // extents.y is half the height, so twice that times 0.35 moves the point 35% of the full
        // height from the centre. For a weight 2 units high the offsets are 0, -0.7 and 0.7, which
        // stays inside the weight but can get clear of a neighbour drawn over its middle.
        for (float part : {0.0f, -0.35f, 0.35f})
            points.push_back(bounds.center + engine::Vector3{0, bounds.extents.y * 2 * part, 0});
    }
    // Added last, so it is a fallback for a filled stack; for an empty stack it is the only point.
    points.push_back(stack.getStackBottomPosition() + engine::Vector3{0, 0.3f, 0});
    for (const engine::Vector3& at : points) {
        const engine::Vector3 screen = camera->worldToScreenPoint(at);
        const engine::Vector2 point{screen.x, screen.y};
        std::vector<BalanceScale::StackedWeight> candidates;
        // Stacks are gathered from both plates of every scale, not just from the target's, because
        // a touch near a neighbour can be claimed by a stack on another plate. The distance sort
        // below puts them into a single order.
        for (BalanceScale::Scale* scale : controller.getScales())
            for (bool left : {true, false})
                if (const BalanceScale::ScalePlate* plate = scale->getPlate(left))
                    for (const BalanceScale::StackedWeight& c : plate->getStacksForTouch(point))
                        candidates.push_back(c);
        BalanceScale::WeightUtils::sortStackedWeightsByDistance(candidates);
        // Stacks that cannot take the touch are passed over, and the first one that can decides
        // the point. If that is another stack, the break drops this point and the next is tried.
        // For example, with a nearer stack of the wrong colour and the target behind it, the point
        // is still good for a target tap.
        for (BalanceScale::WeightStack* touched : BalanceScale::WeightUtils::getWeightStacks(candidates))
            if (takes(*touched)) {
                if (touched == &stack) return point;
                break;
            }
    }
    return std::nullopt;
}

}  // namespace

// Called once per frame while the level is unsolved, and handles at most one phase of a move per
// call. The solver component holds the chosen from and to stacks between calls, while move_,
// moveFrames_ and moves_ hold the progress.
bool BalanceBot::stepSolve(BalanceScale::BalanceScaleLevel& level) {
    auto* configurator = dynamic_cast<BalanceScale::SortLevelConfigurator*>(level.configurator.get());
    BalanceScale::SortScaleController* controller =
        configurator ? configurator->sortScaleController.get() : nullptr;
    // The level's parts join it in its first frames (the spare box among them): ask once they have.
    if (!controller || !controller->isInitialized() || levelFrames_ < kSettleFrames) return false;
    // Tested before the move phases, so the last move counts as soon as the controller reports
    // completion, even while move_ is still Landing.
    if (controller->isComplete()) return true;
    // The solver is added on the first call for a level and found again on later ones. Adding a
    // fresh one each frame would lose the search in progress and its result.
    auto* solver = level.gameObject().getComponent<BalanceScale::SortScaleAutosolver>();
    if (!solver) {
        solver = level.gameObject().addComponent<BalanceScale::SortScaleAutosolver>();
        solver->scaleController = controller;
    }
    ++moveFrames_;
    switch (move_) {
        case Move::Ask:
            // moves_ goes up with each target tap, so this stops before a 61st move. Completion
            // has been tested above, so a level finished by exactly the 60th move still counts as
            // solved.
            if (moves_ >= kMaxMoves) {
                fail("level not solved within " + std::to_string(kMaxMoves) + " moves");
                return false;
            }
            solver->startTask(solver->doGetBestMove(engine::Handle<BalanceScale::Weight>()));
            move_ = Move::Searching;
            break;
        case Move::Searching:
            // The search may run over several frames; from and to are read only after it has
            // ended, when an empty one means that no move was found.
            if (solver->isSearching()) break;
            if (!solver->from || !solver->to) {
                fail("the solver found no move");
                return false;
            }
            move_ = Move::TapWeight;
            break;
        case Move::TapWeight: {
            BalanceScale::Weight* top = solver->from->getTopWeight();
            // For the first tap a stack takes the touch if it has a weight to select, so empty
            // stacks in the way are ignored.
            const std::optional<engine::Vector2> point =
                top ? aimAtSortStack(*controller, *solver->from,
                                     [](BalanceScale::WeightStack& s) { return s.peekWeight() != nullptr; })
                    : std::nullopt;
            if (!point) {
                fail("no weight to tap");
                return false;
            }
            engine::InputInjector::tap(0, *point);
            // Restarts the count that times the gap before the second tap. As moveFrames_ rises at
            // the top of each call, TapTarget acts on the 6th call after this one.
            moveFrames_ = 0;
            move_ = Move::TapTarget;
            break;
        }
        case Move::TapTarget: {
            if (moveFrames_ < kTapGapFrames) break;
            // The focused weight shows whether the first tap worked: null means that nothing was
            // selected, and a second tap would then select a weight instead of moving one.
            const BalanceScale::Weight* focused = controller->getFocusedWeight();
            const std::optional<engine::Vector2> point =
                focused ? aimAtSortStack(*controller, *solver->to,
                                         [focused](BalanceScale::WeightStack& s) {
                                             const BalanceScale::Weight* top = s.peekWeight();
                                             return !top || BalanceScale::SortScaleController::sameColor(
                                                                top->color, focused->color);
                                         })
                        : std::nullopt;
            if (!point) {
                fail("the chosen weight is not selected, or its target cannot be tapped");
                return false;
            }
            engine::InputInjector::tap(0, *point);
            ++moves_;
            moveFrames_ = 0;
            move_ = Move::Landing;
            break;
        }
        // Both conditions are needed. The scan covers all weights because one move can carry a run
        // of several, and the minimum number of frames keeps a look taken before the flight has
        // begun from passing as a landing.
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
    // This screen is searched for in the scene and not taken from the manager's ui, so the fade
    // and input tests of shownScreen do not apply; the wait and the cover test in tap() stand in
    // for them.
    auto* complete = engine::findObjectOfType<BalanceScale::BalanceScaleLevelCompleteUI>();
    engine::Button* button = complete ? complete->continueButton.get() : nullptr;
    if (!button || ++screenFrames_ < kScreenFrames) return;
    if (!tap(engine::RectTransform::of(button->gameObject()))) return;
    print("balance sort: shows the completion screen, taps continue");
    screenFrames_ = 0;
    levelFrames_ = 0;
    stageFrames_ = 0;
    solved_ = false;
    // The move limit is per level. Without this reset, 20 moves on one level and 40 on the next
    // would already use up the 60. move_ is reset too, as stepSolve returns on completion without
    // leaving the Landing phase.
    moves_ = 0;
    move_ = Move::Ask;
    stage_ = Stage::Level;
}

void BalanceBot::stepBackHome() {
    if (!shownScreen<BalanceScale::BalanceMenuUI>()) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    // The menu can be up while the level still exists; the count half starts only when the level
    // is gone, so no later stage finds the old sort level.
    if (manager->level) return;
    print("balance sort: back on the home menu, the sort level index rose from " +
          std::to_string(startIndex_) + " to " + std::to_string(storedSortLevelIndex()));
    stageFrames_ = 0;
    stage_ = Stage::CountMenu;
}

void BalanceBot::stepCountMenu() {
    BalanceScale::BalanceMenuUI* menu = shownScreen<BalanceScale::BalanceMenuUI>();
    engine::RectTransform* count = menu ? control(menu->transform(), "CountButton") : nullptr;
    // stageFrames_ is left running here, so the menu and the selection of the count half draw on
    // the one allowance that stepBackHome started.
    if (!count || ++screenFrames_ < kScreenFrames || !tap(*count)) return;
    screenFrames_ = 0;
    print("balance count: home menu, taps Count");
    stage_ = Stage::CountSelection;
}

void BalanceBot::stepCountSelection() {
    BalanceScale::BalanceLevelSelectionUI* selection = shownScreen<BalanceScale::BalanceLevelSelectionUI>();
    if (!selection || selection->buttons.empty() || ++screenFrames_ < kScreenFrames) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    if (manager->levelStructure.get() != manager->countLevelStructure.get()) {
        fail("the count button did not select the count levels");
        return;
    }
    // Read only after the check above, so the index is asked for while the count structure is
    // known to be the current one.
    const int next = manager->getLevelIndex();
    BalanceScale::BalanceLevelSelectionButton* button = levelButton(*selection, next);
    if (!button) {
        fail("no button for count level " + std::to_string(next));
        return;
    }
    if (!button->isEnabled()) {
        fail("the button of count level " + std::to_string(next) + " is not playable");
        return;
    }
    if (!tap(engine::RectTransform::of(button->gameObject()))) return;
    screenFrames_ = 0;
    print("balance count: level selection, taps level " + std::to_string(next));
    startCountLevel();
}

// Entered from the selection and from the completion screen, so every count level begins with the
// same state and a fresh time and move allowance. Setting countLevel_ to 0 marks the index as not
// read yet; stepCountLevel fills it in when the HUD appears.
void BalanceBot::startCountLevel() {
    moves_ = 0;
    move_ = Move::Ask;
    moveFrames_ = 0;
    levelFrames_ = 0;
    stageFrames_ = 0;
    countLevel_ = 0;
    stage_ = Stage::CountLevel;
}

void BalanceBot::stepCountLevel() {
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    auto* level = manager ? dynamic_cast<BalanceScale::BalanceScaleLevel*>(manager->level.get()) : nullptr;
    BalanceScale::BalanceScaleLevelUI* hud = level ? level->getUi() : nullptr;
    engine::RectTransform* home = hud ? control(hud->transform(), "HomeButton") : nullptr;
    if (!home) return;
    if (countLevel_ == 0) {
        countLevel_ = level->levelIndex;
        print("balance count: level " + std::to_string(countLevel_) + " shows its HUD");
    }
    if (countSolved_ < levels_) {
        // False covers both "still playing" and a failure that has just ended the run, so a failed
        // level is never added to countSolved_.
        if (!stepSolveCount(*level)) return;
        ++countSolved_;
        print("balance count: solves level " + std::to_string(countLevel_) + " in " + std::to_string(moves_) +
              " moves");
        levelFrames_ = 0;
        stage_ = Stage::CountCompletion;
        return;
    }
    // levelFrames_ has stayed at 0 while levels were being solved, so the 90 frames count only the
    // time the last level is shown.
    if (++levelFrames_ < kLevelFrames || !tap(*home)) return;
    print("balance count: taps the HUD's home button");
    levelFrames_ = 0;
    stage_ = Stage::CountBackHome;
}

namespace {

// A screen point whose touch selects a weight of `wanted`'s value on its stack, as a player aims past a
// bigger neighbour: the middle, lower and upper parts of each such weight, tried in the touch rules' own
// order; none when every point selects something else.
std::optional<engine::Vector2> aimAtCountWeight(const BalanceScale::Scale& scale,
                                                const BalanceScale::Weight& wanted) {
    engine::Camera* camera = engine::Camera::main();
    const BalanceScale::WeightStack* stack = wanted.stack.get();
    if (!camera || !stack) return std::nullopt;
    // Weights of equal value on one stack are interchangeable for the move. If the solver picked a
    // 3 that is hidden, a visible 3 on the same stack serves as well.
    for (BalanceScale::Weight* candidate : stack->getWeights()) {
        if (candidate->weight != wanted.weight) continue;
        const engine::Bounds bounds = TransformUtils::getBoundsFromAllMeshRenderers(candidate->transform());
        for (float part : {0.0f, -0.35f, 0.35f}) {
            const engine::Vector3 at = bounds.center + engine::Vector3{0, bounds.extents.y * 2 * part, 0};
            const engine::Vector3 screen = camera->worldToScreenPoint(at);
            const engine::Vector2 point{screen.x, screen.y};
            std::vector<BalanceScale::StackedWeight> touched;
            for (bool left : {true, false})
                if (const BalanceScale::ScalePlate* plate = scale.getPlate(left))
                    for (const BalanceScale::StackedWeight& c : plate->getStacksForTouch(point))
                        touched.push_back(c);
            BalanceScale::WeightUtils::sortStackedWeightsByDistance(touched);
            // Entries without a weight are skipped, and the first one with a weight is what the
            // touch would select. It must match in value and in stack: a 3 on the neighbouring
            // stack would make a different move, so the break gives up this point.
            for (const BalanceScale::StackedWeight& c : touched)
                if (const BalanceScale::Weight* w = c.weight.get()) {
                    if (w->weight == wanted.weight && w->stack.get() == stack) return point;
                    break;
                }
        }
    }
    return std::nullopt;
}

}  // namespace

bool BalanceBot::stepSolveCount(BalanceScale::BalanceScaleLevel& level) {
    auto* configurator = dynamic_cast<BalanceScale::CountLevelConfigurator*>(level.configurator.get());
    BalanceScale::CountScaleController* controller =
        configurator ? configurator->countScaleController.get() : nullptr;
    BalanceScale::Scale* scale = controller ? controller->getScale() : nullptr;
    // The solution is required because its starting state tells how many weights to wait for.
    if (!scale || !configurator->solution) return false;
    // The weights come a frame or two after the scale.
    const BalanceScale::CountScaleSolution::State& start = configurator->solution->jumbled;
    // For a start with 2 weights on the left, 3 on the right and 1 at the side, 6 are expected.
    // Until that many lie on stacks the method only waits, so neither the completion test nor the
    // solver sees a half-filled scale.
    const size_t expected = start.left.size() + start.right.size() + start.side.size();
    size_t placed = 0;
    bool animating = false;
    for (BalanceScale::WeightStack* stack : scale->getWeightStacks())
        for (BalanceScale::Weight* w : stack->getWeights()) {
            ++placed;
            animating = animating || w->animating;
        }
    if (placed < expected) return false;
    // A complete count level is reported only after all weights have come to rest, so the
    // completion stage does not begin during the last flight.
    if (controller->isComplete()) return !animating;
    auto* solver = level.gameObject().getComponent<BalanceScale::CountScaleAutosolver>();
    if (!solver) solver = level.gameObject().addComponent<BalanceScale::CountScaleAutosolver>();
    ++moveFrames_;
    switch (move_) {
        case Move::Ask:
            if (moves_ >= kMaxMoves) {
                fail("count level not solved within " + std::to_string(kMaxMoves) + " moves");
                return false;
            }
            solver->startTask(solver->doGetBestMove(engine::Handle<BalanceScale::Weight>()));
            move_ = Move::Searching;
            break;
        case Move::Searching:
            if (!solver->fromWeight || !solver->toStack) {
                fail("the count solver found no move");
                return false;
            }
            move_ = Move::TapWeight;
            break;
        case Move::TapWeight: {
            // The aim is worked out just before the tap, from where the weights are now. No point
            // at all ends the run, since touching a wrong weight would make a move the solver did
            // not choose.
            const std::optional<engine::Vector2> aim = aimAtCountWeight(*scale, *solver->fromWeight);
            if (!aim) {
                fail("no point selects a " + std::to_string(solver->fromWeight->weight) +
                     " on the solver's stack");
                return false;
            }
            engine::InputInjector::tap(0, *aim);
            moveFrames_ = 0;
            move_ = Move::TapTarget;
            break;
        }
        case Move::TapTarget:
            if (moveFrames_ < kTapGapFrames) break;
            // Any weight of the solver's value on its stack makes the same move.
            if (const BalanceScale::Weight* focused = controller->getFocusedWeight();
                !focused || focused->weight != solver->fromWeight->weight ||
                focused->stack.get() != solver->fromWeight->stack.get()) {
                fail("the tap did not select a " + std::to_string(solver->fromWeight->weight) +
                     " on the solver's stack" +
                     (focused ? " (selected a " + std::to_string(focused->weight) + ")" : ""));
                return false;
            }
            {
                // A filled stack is touched at its top weight. An empty one has no weight to aim
                // at, so its bottom position is used.
                BalanceScale::Weight* onTarget = solver->toStack->getTopWeight();
                tapAtScene(onTarget ? onTarget->transform().position()
                                    : solver->toStack->getStackBottomPosition());
            }
            ++moves_;
            moveFrames_ = 0;
            move_ = Move::Landing;
            break;
        case Move::Landing:
            // A weight counts at its new place a third of the way through its flight: the bot waits for the
            // whole flight.
            if (animating || moveFrames_ < kFlightFrames) break;
            move_ = Move::Ask;
            break;
    }
    return false;
}

void BalanceBot::stepCountCompletion() {
    auto* complete = engine::findObjectOfType<BalanceScale::BalanceScaleLevelCompleteUI>();
    engine::Button* button = complete ? complete->continueButton.get() : nullptr;
    if (!button || ++screenFrames_ < kScreenFrames) return;
    if (!tap(engine::RectTransform::of(button->gameObject()))) return;
    print("balance count: shows the completion screen, taps continue");
    screenFrames_ = 0;
    startCountLevel();
}

void BalanceBot::stepCountBackHome() {
    if (!shownScreen<BalanceScale::BalanceMenuUI>()) return;
    BalanceScale::BalanceGameManager* manager = BalanceScale::BalanceGameManager::Instance();
    // Being on the menu is not enough: the run ends only when the level has been released as well.
    // done_ without stuck_ is how a completed run differs from a failed one.
    if (manager->level) return;
    print("balance count: back on the home menu after " + std::to_string(countSolved_) + " count levels");
    done_ = true;
}

// Sets both flags, so the next step() returns at once. It does not interrupt the current call,
// which is why callers return right after it instead of going on to tap or change stage.
void BalanceBot::fail(const std::string& why) {
    print("balance bot stuck: " + why);
    stuck_ = true;
    done_ = true;
}

void BalanceBot::print(const std::string& line) {
    std::fprintf(out_, "puzzle_parade: %s\n", line.c_str());
    // Flushed after each line, so the progress so far can be read even if the process later hangs
    // or is killed.
    std::fflush(out_);
}
