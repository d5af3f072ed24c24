/*
 * Runs a loop that waits for the weights to settle, asks the autosolver for a move and prompts for
 * its first tap, or for the second when a weight already has focus. The loop ends once a prompt is
 * up; from then on the group's focus and movement events drive the hint, either on to the second
 * tap or back into a new activation. The planned stacks, the expected weight and the awaiting flag
 * carry the plan between the loop and those handlers.
 */
#include "game/balancescale/hints/SortScaleHintOld.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/HintBubble.h"
#include "game/balancescale/hints/ScaleHint.h"
#include "game/balancescale/solvers/SortScaleAutosolver.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/ReleaseFlag.h"

namespace BalanceScale {

namespace {

// The top weight of the stack, the stack itself when it is empty.
engine::Transform* topOr(WeightStack* stack) {
    if (!stack) return nullptr;
    Weight* top = stack->getTopWeight();
    return top ? &top->transform() : &stack->transform();
}

}  // namespace

void SortScaleHintOld::describe(engine::TypeBuilder<SortScaleHintOld>& t) {
    t.field("scaleGroup", &SortScaleHintOld::scaleGroup)
        .field("autosolver", &SortScaleHintOld::autosolver)
        .field("showHand", &SortScaleHintOld::showHand)
        .field("showBubble", &SortScaleHintOld::showBubble);
}

void SortScaleHintOld::awake() {
    findLevel();
}

BalanceScaleLevel* SortScaleHintOld::findLevel() {
    if (!level) level = BalanceScaleLevel::enclosing(&transform());
    return level.get();
}

void SortScaleHintOld::onDestroy() {
    hideText();
}

void SortScaleHintOld::generate() {
    if (isActiveAndEnabled()) activate();
}

void SortScaleHintOld::activate() {
    stopTask(activateTask);
    activateTask = startTask(doActivate());
}

// Clears the hand, the pending bubble and the shown bubble, each of which may be absent. Stopping
// the task matters: a bubble still in its 0.15 second delay would otherwise appear after the hide.
void SortScaleHintOld::hideText() {
    if (std::shared_ptr<ReleaseFlag> hand = std::move(handPointer)) hand->release();
    stopTask(showBubbleTask);
    if (TextSpeechBubble* bubble = currentText.get()) engine::destroy(&bubble->gameObject());
    currentText = nullptr;
}

void SortScaleHintOld::showTextOver(engine::Transform* target, const std::string& message) {
    hideText();
    if (showBubble)
        showBubbleTask = startTask(doShowTextOver(engine::Handle<engine::Transform>(target), message));
}

void SortScaleHintOld::showHandPointer(WeightStack* stack) {
    if (std::shared_ptr<ReleaseFlag> previous = std::move(handPointer)) previous->release();
    if (showHand && stack) handPointer = stack->showHandPointer();
}

void SortScaleHintOld::handleExpectedFocusAcquired() {
    // The text goes first, because showTextOver calls hideText, which would release a hand shown
    // before it.
    showTextOver(topOr(to.get()), ScaleHint::kTapToMoveHere);
    showHandPointer(to.get());
}

bool SortScaleHintOld::areWeightsMoving() const {
    const SortScaleController* group = scaleGroup.get();
    if (!group) return false;
    for (const Scale* scale : group->getScales()) {
        if (!scale) continue;
        for (const WeightStack* stack : scale->getWeightStacks()) {
            for (const Weight* w : stack->getWeights())
                if (w->animating) return true;
            // A weight leaving a stack lingers there while it flies.
            for (const engine::Handle<Weight>& w : stack->lingeringWeights)
                if (w && w->animating) return true;
        }
    }
    return false;
}

void SortScaleHintOld::handleScaleFocusChanged() {
    hideText();
    const SortScaleController* group = scaleGroup.get();
    const Weight* focused = group ? group->getFocusedWeight() : nullptr;
    // Only a focus change that answers the select prompt can lead to the second tap, and the flag
    // is spent on it whatever was focused.
    if (isAwaitingFocus) {
        isAwaitingFocus = false;
        const WeightStack* focusedStack = focused ? focused->stack.get() : nullptr;
        if (focusedStack && focusedStack == from.get()) {
            handleExpectedFocusAcquired();
            return;
        }
    }
    activate();
}

void SortScaleHintOld::handleScaleWeightMoved() {
    Weight* expected = expectedWeightToMove.get();
    // Judged by the stack the weight now belongs to, so the right weight landing elsewhere earns
    // no praise.
    if (expected && to && expected->stack.get() == to.get()) {
        // With the target cleared, a second movement event before the next plan can't praise the
        // same landing again.
        from = nullptr;
        to = nullptr;
        // Its task handle isn't kept, so the hideText and activate below leave the praise running.
        startTask(doShowAffirmation(engine::Handle<Weight>(expected)));
    }
    hideText();
    isAwaitingFocus = false;
    activate();
}

engine::Task SortScaleHintOld::doShowAffirmation(engine::Handle<Weight> weight) {
    co_await engine::waitSeconds(ScaleHint::kAffirmationDelay);
    // The weight may have been destroyed during the delay.
    if (Weight* moved = weight.get()) moved->showAffirmationText(0);
}

engine::Task SortScaleHintOld::doActivate() {
    for (;;) {
        co_await engine::waitSeconds(ScaleHint::kActivationDelay);
        // Planning waits for flights to end, looking again every quarter second, so the solver is
        // asked about settled stacks.
        while (areWeightsMoving())
            co_await engine::waitSeconds(ScaleHint::kMovingWeightsPoll);
        BalanceScaleLevel* enclosing = findLevel();
        // Tested on every pass, so the retries for a missing move stop once the level is finished.
        if (enclosing && enclosing->isFinished()) co_return;
        SortScaleController* group = scaleGroup.get();
        // The loop can come here many times, but the handlers must be connected once, or one event
        // would run them repeatedly.
        if (group && !listenerInitialized) {
            listenerInitialized = true;
            group->weightMovedListeners.connect([this] { handleScaleWeightMoved(); }, this);
            group->weightFocusListeners.connect([this] { handleScaleFocusChanged(); }, this);
        }
        if (!autosolver && group) {
            autosolver = gameObject().addComponent<SortScaleAutosolver>();
            autosolver->scaleController = group;
        }
        expectedWeightToMove = nullptr;
        const engine::Handle<Weight> focused(group ? group->getFocusedWeight() : nullptr);
        // Noted before the solver runs, so the prompt chosen below matches the focus the solver
        // was given.
        const bool hadFocus = bool(focused);
        engine::Handle<SortScaleAutosolver> solver = autosolver;
        if (group && solver) co_await solver->doGetBestMove(focused);
        from = group && solver ? solver->from : engine::Handle<WeightStack>();
        to = group && solver ? solver->to : engine::Handle<WeightStack>();
        if (from && to) {
            expectedWeightToMove = from->getTopWeight();
            if (!hadFocus) {
                showTextOver(topOr(from.get()), ScaleHint::kTapToSelect);
                isAwaitingFocus = true;
                showHandPointer(from.get());
            } else {
                // The solver already planned from the focused weight.
                handleExpectedFocusAcquired();
            }
            co_return;
        }
        // No move: ask again about once a second.
        co_await engine::waitSeconds(ScaleHint::kNoMoveRetryDelay);
    }
}

engine::Task SortScaleHintOld::doShowTextOver(engine::Handle<engine::Transform> target, std::string message) {
    co_await engine::waitSeconds(ScaleHint::kBubbleDelay);
    // The target is read after the delay; if it is gone, no bubble is made.
    engine::Transform* over = target.get();
    BalanceScaleLevel* enclosing = findLevel();
    if (!over) co_return;
    currentText = createHintBubble(*over, enclosing ? &enclosing->transform() : nullptr, message);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleHintOld)
