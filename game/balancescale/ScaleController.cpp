/*
 * Connects a level's scales to its touch input and to its ending. Initialization finds the level
 * above this object and subscribes to the input and to each scale's weight movements. A movement
 * starts a check that runs a frame later and finishes the level once every scale is balanced.
 * Touches are passed on only while the level is unfinished.
 */
#include "game/balancescale/ScaleController.h"

#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/StackedWeight.h"
#include "game/balancescale/WeightUtils.h"
#include "game/core/FeatureFlags.h"
#include "game/core/InputManager.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void ScaleController::describe(engine::TypeBuilder<ScaleController>& t) {
    t.field("allowCompletion", &ScaleController::allowCompletion);
}

void ScaleController::initialize() {
    level = TransformUtils::findParent<BalanceScaleLevel>(&transform(), true);
    if (BalanceScaleLevel* owner = level.get())
        if (Vimbel::InputManager* input = owner->inputManager.get())
            touchConnection_ =
                input->addTouchToggleListener([this](bool down) { handleTouchToggled(down); }, this);
    for (Scale* scale : getScales()) {
        scale->scaleController = this;
        // The listeners capture this controller, so their connections are kept for onDestroy to
        // cut.
        scaleConnections_.push_back(
            scale->weightMovedListeners.connect([this] { handleScaleWeightMoved(); }, this));
    }
}

void ScaleController::onDestroy() {
    for (engine::Connection& c : scaleConnections_)
        c.disconnect();
    scaleConnections_.clear();
    touchConnection_.disconnect();
}

Scale* ScaleController::getScale() const {
    const std::vector<Scale*> scales = getScales();
    return scales.empty() ? nullptr : scales.front();
}

// Acts on the press only; the release is ignored, as is any touch after the level has finished.
void ScaleController::handleTouchToggled(bool touchdown) {
    if (!touchdown) return;
    BalanceScaleLevel* owner = level.get();
    if (!owner || owner->isFinished()) return;
    Vimbel::InputManager* input = owner->inputManager.get();
    if (!input) return;
    handleTouch(input->currentTouch);
}

void ScaleController::handleCompleted() {
    BalanceScaleLevel* owner = level.get();
    if (!owner) return;
    owner->finishLevelWithSuccess();
    if (LevelConfigurator* configurator = owner->configurator.get()) configurator->handleCompleted();
}

// The check waits a frame, so this controller's own listeners hear of the movement before the
// level can end.
void ScaleController::handleScaleWeightMoved() {
    startTask(doAssessCompletion());
    weightMovedListeners.invoke();
}

engine::Task ScaleController::doAssessCompletion() {
    co_await engine::nextFrame();
    if (isComplete()) handleCompleted();
}

// One unbalanced scale is enough to fail, and with allowCompletion off no scale is even asked.
bool ScaleController::isComplete() {
    if (!allowCompletion) return false;
    for (Scale* scale : getScales())
        if (!scale->isBalanced()) return false;
    return true;
}

// Gathers the candidates of both plates of each scale. The sort comes after the merge because each
// plate returns its list in stack order, with no ranking across plates.
std::vector<StackedWeight> ScaleController::getSortedStacksForTouch(engine::Vector2 position) const {
    std::vector<StackedWeight> all;
    for (Scale* scale : getScales())
        for (bool left : {true, false})
            if (ScalePlate* plate = scale->getPlate(left))
                for (const StackedWeight& candidate : plate->getStacksForTouch(position))
                    all.push_back(candidate);
    WeightUtils::sortStackedWeightsByDistance(all);
    return all;
}

// The card step applies only while the weightCards flag is on; without a flags instance the
// ordinary step is used.
float ScaleController::moveDelayStep() {
    FeatureFlags* flags = FeatureFlags::Instance();
    return flags && flags->weightCards.enabled() ? kCardMoveDelayStep : kMoveDelayStep;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScaleController)
