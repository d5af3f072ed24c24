/*
 * Runs the cycle that shows the player what to tap next. activate restarts a task that waits, lets
 * flying weights settle, has doGetFromTo fill from and to, and then points at the weight to select
 * or, when a weight was already focused, at the place to put it. The controller's move events hide
 * the hint and start the task again, while its focus events tell whether the player picked the
 * planned weight. hideText takes down both bubble and hand.
 */
#include "game/balancescale/hints/ScaleHint.h"

#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/HandPointer.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/hints/HintBubble.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/ReleaseFlag.h"

namespace BalanceScale {

namespace {

constexpr float kHandBelowTarget = 0.5f;

}  // namespace

void ScaleHint::describe(engine::TypeBuilder<ScaleHint>& t) {
    t.field("showHand", &ScaleHint::showHand).field("showBubble", &ScaleHint::showBubble);
}

void ScaleHint::awake() {
    findLevel();
}

BalanceScaleLevel* ScaleHint::findLevel() {
    // Looked up again as long as the handle is empty, for example when awake found no enclosing
    // level.
    if (!level) level = BalanceScaleLevel::enclosing(&transform());
    return level.get();
}

void ScaleHint::onDestroy() {
    // The bubble hangs under the level and the hand under the HUD's canvas, so neither is sure to
    // go away with this object.
    hideText();
}

void ScaleHint::generate() {
    if (isActiveAndEnabled()) activate();
}

void ScaleHint::activate() {
    // Stopping the earlier task makes quick successive moves restart the delay, so only the last
    // of them leads to a hint.
    stopTask(activateTask);
    activateTask = startTask(doActivate());
}

void ScaleHint::hideText() {
    // Moved out first, so handPointer is already empty when release runs.
    if (std::shared_ptr<ReleaseFlag> hand = std::move(handPointer)) hand->release();
    // A bubble still waiting out its delay must be stopped too, or it would appear after the hide.
    stopTask(showBubbleTask);
    if (TextSpeechBubble* bubble = currentText.get()) engine::destroy(&bubble->gameObject());
    currentText = nullptr;
}

void ScaleHint::showTextOver(engine::Transform* target, const std::string& message) {
    hideText();
    if (showBubble)
        showBubbleTask = startTask(doShowTextOver(engine::Handle<engine::Transform>(target), message));
}

void ScaleHint::showHandPointer(engine::Transform* target) {
    // The old hand goes even when no new one follows, because showHand is off or the target is
    // null.
    if (std::shared_ptr<ReleaseFlag> previous = std::move(handPointer)) previous->release();
    if (!showHand || !target) return;
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->handPointer.get() : nullptr;
    BalanceScaleLevel* enclosing = BalanceScaleLevel::enclosing(target);
    BalanceScaleLevelUI* ui = enclosing ? enclosing->getUi() : nullptr;
    engine::Canvas* canvas = ui ? ui->canvas.get() : nullptr;
    engine::GameObject* hand =
        prefab && canvas ? engine::instantiate(*prefab, &canvas->transform()) : nullptr;
    // Without a prefab, a level HUD or its canvas the hint goes on without a hand.
    if (!hand) return;
    if (HandPointer* pointer = hand->getComponent<HandPointer>()) {
        pointer->followedTransform = target;
        pointer->followedPositionOffset = engine::Vector3::down() * kHandBelowTarget;
    }
    // The callback keeps a handle rather than the raw pointer, because the hand may be destroyed
    // earlier, for instance along with its canvas.
    const engine::Handle<engine::GameObject> shown(hand);
    handPointer = ReleaseFlag::single([shown] {
        if (engine::GameObject* h = shown.get()) engine::destroy(h);
    });
}

void ScaleHint::handleExpectedFocusAcquired() {
    // The text must come first: showTextOver calls hideText, which would release a hand shown
    // before it.
    showTextOver(getTapToMoveTarget(), kTapToMoveHere);
    showHandPointer(to.get());
}

ScaleController* ScaleHint::getScaleController() const {
    const BalanceScaleLevel* enclosing = level.get();
    const LevelConfigurator* configurator = enclosing ? enclosing->configurator.get() : nullptr;
    return configurator ? configurator->scaleController.get() : nullptr;
}

bool ScaleHint::areWeightsMoving() const {
    const ScaleController* controller = getScaleController();
    // Without a controller nothing counts as moving, so the activation task does not get stuck
    // polling.
    if (!controller) return false;
    for (const Scale* scale : controller->getScales()) {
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

void ScaleHint::handleScaleWeightMoved() {
    hideText();
    isAwaitingFocus = false;
    activate();
}

engine::Task ScaleHint::doActivate() {
    for (;;) {
        co_await engine::waitSeconds(kActivationDelay);
        while (areWeightsMoving())
            co_await engine::waitSeconds(kMovingWeightsPoll);
        BalanceScaleLevel* enclosing = findLevel();
        // A finished level ends the task without a retry; only another call of activate would
        // start it again.
        if (enclosing && enclosing->isFinished()) co_return;
        ScaleController* controller = getScaleController();
        // The task loops and is restarted often; the flag keeps the handlers from being connected
        // more than once.
        if (controller && !listenerInitialized) {
            listenerInitialized = true;
            controller->weightMovedListeners.connect([this] { handleScaleWeightMoved(); }, this);
            controller->weightFocusListeners.connect([this] { handleScaleFocusChanged(); }, this);
        }
        // Taken before the wait, so it describes the focus at the time planning begins and decides
        // which of the two taps is shown.
        const bool hadFocus = controller && controller->getFocusedWeight();
        if (controller) co_await doGetFromTo();
        if (from && to) {
            if (!hadFocus) {
                showTextOver(getTapToSelectTarget(), kTapToSelect);
                // Lets the focus handler treat the next focus change as the answer to this request
                // and compare it with the planned weight.
                isAwaitingFocus = true;
                showHandPointer(from.get());
            } else {
                // The solver already planned from the focused weight.
                handleExpectedFocusAcquired();
            }
            co_return;
        }
        // No move: ask again about once a second.
        co_await engine::waitSeconds(kNoMoveRetryDelay);
    }
}

// The target is a handle because it can be destroyed during the delay, and the message is a copy
// because a reference could dangle once the caller has returned.
engine::Task ScaleHint::doShowTextOver(engine::Handle<engine::Transform> target, std::string message) {
    co_await engine::waitSeconds(kBubbleDelay);
    engine::Transform* over = target.get();
    BalanceScaleLevel* enclosing = findLevel();
    if (!over) co_return;
    currentText = createHintBubble(*over, enclosing ? &enclosing->transform() : nullptr, message);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScaleHint)
