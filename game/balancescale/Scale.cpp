/*
 * Turns the weights on two plates into the tilt of a beam and notices when the totals become
 * equal. A moved weight enters through handleWeightMoved(), which has refreshTilt() compare the
 * plates, update the balanced flag and pass an angle to setTilt(), which moves the beam at once or
 * through a tween. Becoming balanced starts a delayed check with the controller that may show the
 * checkmark and an effect. Plates are looked up through the rod and its hooks on each use, and a
 * missing one counts as weighing 0.
 */
#include "game/balancescale/Scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/quaternion.h"
#include "engine/rope/rope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/ScalePlateText.h"
#include "game/balancescale/ScaleRod.h"
#include "game/balancescale/WeightStack.h"
#include "game/core/FeatureFlags.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

namespace {

bool flagOn(FeatureFlag FeatureFlags::*flag) {
    FeatureFlags* flags = FeatureFlags::Instance();
    // Without a FeatureFlags instance each flag counts as off.
    return flags && (flags->*flag).enabled();
}

bool sameChannels(const engine::Color& a, const engine::Color& b) {
    // An exact comparison that includes alpha: two reds with alpha 1 and 0.5 are different colours
    // here.
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

ScalePlate* plateOf(const ScaleHook* hook) {
    return hook ? hook->plate.get() : nullptr;
}

}  // namespace

void Scale::describe(engine::TypeBuilder<Scale>& t) {
    t.field("rod", &Scale::rod)
        .field("minTotalWeight", &Scale::minTotalWeight)
        .field("stiffness", &Scale::stiffness)
        .field("leftWeightText", &Scale::leftWeightText)
        .field("rightWeightText", &Scale::rightWeightText)
        .field("balancedCheckmark", &Scale::balancedCheckmark)
        .field("phantomStackCount", &Scale::phantomStackCount)
        .field("cards", &Scale::cards)
        .field("test", &Scale::test)
        .field("blackWeights", &Scale::blackWeights);
}

void Scale::awake() {
    findSolver();
}

engine::RopeSolver* Scale::findSolver() {
    // The chains run in the level's rope solver.
    if (!solver)
        if (Level* level = TransformExtensionsPR::findLevelParent(&transform()))
            solver = TransformUtils::find<engine::RopeSolver>(&level->transform(), 5, false);
    return solver.get();
}

void Scale::initialize() {
    startTask(doInitialize());
}

engine::Task Scale::doInitialize() {
    // Waits a frame before reading the plates. The total texts are handed over only after the
    // first tilt has been worked out.
    co_await engine::nextFrame();
    refreshTilt(true);
    if (ScalePlate* left = getPlate(true)) left->totalWeightText = leftWeightText;
    if (ScalePlate* right = getPlate(false)) right->totalWeightText = rightWeightText;
}

ScalePlate* Scale::getPlate(bool left) const {
    const ScaleRod* beam = rod.get();
    if (!beam) return nullptr;
    return plateOf(left ? beam->leftHook.get() : beam->rightHook.get());
}

// Appends without clearing outStack, left plate first and then right. getWeightStackByIndex()
// depends on this order: with 2 stacks on the left and 3 on the right, index 2 is the first one on
// the right.
std::vector<WeightStack*>& Scale::getWeightStacks(std::vector<WeightStack*>& outStack) const {
    for (bool left : {true, false})
        if (ScalePlate* plate = getPlate(left))
            for (WeightStack* stack : plate->getWeightStacks())
                outStack.push_back(stack);
    return outStack;
}

std::vector<WeightStack*> Scale::getWeightStacks() const {
    std::vector<WeightStack*> out;
    getWeightStacks(out);
    return out;
}

WeightStack* Scale::getWeightStackByIndex(int index) const {
    const std::vector<WeightStack*> stacks = getWeightStacks();
    if (index < 0 || index >= int(stacks.size())) return nullptr;
    return stacks[index];
}

void Scale::addWeightStack(WeightStack* stack) {
    if (ScalePlate* right = getPlate(false)) right->addWeightStack(stack);
}

void Scale::handleWeightMoved(ScalePlate*) {
    // Listeners run before the tilt is refreshed, so they still see the balanced flag and angle
    // from before the move.
    weightMovedListeners.invoke();
    refreshTilt(true);
}

void Scale::refreshTilt(bool animate) {
    const ScaleRod* beam = rod.get();
    // A rod that cannot tilt also skips setBalanced() below, so such a scale never starts the
    // balance check from here.
    if (!beam || !beam->canTilt()) return;
    ScalePlate* leftPlate = getPlate(true);
    ScalePlate* rightPlate = getPlate(false);
    int left = leftPlate ? leftPlate->getTotalWeight(true) : 0;
    int right = rightPlate ? rightPlate->getTotalWeight(true) : 0;
    if (cards) {
        // Whole-number division drops the remainder, so card totals that differ slightly can come
        // out equal.
        left /= kCardDivisor;
        right /= kCardDivisor;
    }
    const float leftDistance = leftPlate ? leftPlate->getAverageWeightDistance() : 0;
    const float rightDistance = rightPlate ? rightPlate->getAverageWeightDistance() : 0;
    // Balance compares totals, not torque. 4 at distance 1 against 2 at distance 2 leaves the beam
    // level but is not balanced, while two empty plates are.
    setBalanced(left == right);
    // Equal totals use one distance for both sides so that the torque difference is exactly 0.
    const float x =
        (left == right ? rightDistance : leftDistance) * float(left) - rightDistance * float(right);
    const float sign = x > 0 ? 1.0f : -1.0f;
    // The first part is linear up to a limit; the root is not limited, so heavier loads keep
    // adding tilt. With a stiffness of 1, 3 at distance 2 against 2 at distance 1 gives x = 4 and
    // an angle of 4 + 2 = 6, if the limit is at least 4. A positive angle means the left side
    // pulls harder.
    const float angle = std::clamp(x / stiffness, -kMaxLinearTilt, kMaxLinearTilt) +
                        sign * std::sqrt(std::abs(x) / stiffness);
    setTilt(angle, animate);
}

void Scale::setTilt(float tiltAngle, bool animate) {
    const ScaleRod* beam = rod.get();
    if (!beam || !beam->canTilt()) return;
    // Stops the running tween first, or two would write the angle at once. The new one starts from
    // wherever the beam is now.
    tween.kill();
    if (!animate) {
        setTiltAngle(tiltAngle);
        return;
    }
    targetTiltAngle = tiltAngle;
    float duration = std::abs(tiltAngle - currentTiltAngle) / kTiltDegreesPerSecond + kTiltBaseSeconds;
    // The threshold is so tiny that in practice only a target of exactly 0 passes, which is why
    // refreshTilt() makes equal totals cancel out completely.
    const bool settle = std::abs(tiltAngle) < 8 * std::numeric_limits<float>::denorm_min() ||
                        flagOn(&FeatureFlags::moreRealisticBalancing);
    if (settle) duration += kSettleExtraSeconds;
    tween = engine::Tweens::to(
        this, [this] { return currentTiltAngle; }, [this](float a) { setTiltAngle(a); }, tiltAngle, duration);
    // OutBack runs slightly past the target and comes back, so the beam swings through level
    // before it rests.
    if (settle) tween.setEase(engine::Ease::OutBack);
}

void Scale::setTiltAngle(float angle) {
    const ScaleRod* beam = rod.get();
    // Checked again because a tween calls this at each step, long after setTilt() made its own
    // check.
    if (!beam || !beam->canTilt()) return;
    currentTiltAngle = angle;
    rod->transform().setRotation(engine::Quaternion::euler(0, 0, angle));
}

void Scale::setBalanced(bool b) {
    // Only the change from unbalanced to balanced starts the check; further refreshes while
    // balanced start nothing.
    const bool becameBalanced = b && !balanced;
    balanced = b;
    if (becameBalanced) startTask(doEvaluateBalance());
}

engine::Task Scale::doEvaluateBalance() {
    co_await engine::waitSeconds(kBalanceCheckDelay);
    ScaleController* controller = scaleController.get();
    // Equal totals are not enough, since an empty scale has them too; the controller decides. The
    // checkmark is set either way, so a failed check hides it.
    const bool complete = controller && controller->isComplete();
    if (engine::GameObject* mark = balancedCheckmark.get()) mark->setActive(complete);
    if (!complete) co_return;
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (engine::GameObject* effect = refs ? refs->scaleBalanceEffect.get() : nullptr)
        engine::instantiate(*effect, &transform());
}

bool Scale::isBalanced() const {
    ScalePlate* leftPlate = getPlate(true);
    ScalePlate* rightPlate = getPlate(false);
    const int left = leftPlate ? leftPlate->getTotalWeight(true) : 0;
    const int right = rightPlate ? rightPlate->getTotalWeight(true) : 0;
    // Stricter than the balanced flag: 5 against 5 is true, 0 against 0 is false. With a plate
    // missing it is true only if the other one weighs nothing.
    if (!leftPlate || !rightPlate) return left == 0 && right == 0;
    return left == right && left > 0;
}

// True when no colour lies on both plates. Red and blue against green passes, red on both sides
// fails, and empty plates pass. While weights are still animating the answer is false.
bool Scale::areAllColorsSorted() const {
    ScalePlate* leftPlate = getPlate(true);
    ScalePlate* rightPlate = getPlate(false);
    if ((leftPlate && leftPlate->areWeightsAnimating()) || (rightPlate && rightPlate->areWeightsAnimating()))
        return false;
    const std::vector<engine::Color> left =
        leftPlate ? leftPlate->getAllWeightColors() : std::vector<engine::Color>{};
    const std::vector<engine::Color> right =
        rightPlate ? rightPlate->getAllWeightColors() : std::vector<engine::Color>{};
    for (const engine::Color& c : left)
        if (std::any_of(right.begin(), right.end(),
                        [&](const engine::Color& r) { return sameChannels(c, r); }))
            return false;
    return true;
}

void Scale::clearScale() {
    // Loops over a copied list, so a plate may change its own list while stacks are being cleared.
    for (WeightStack* stack : getWeightStacks())
        stack->clear();
}

void Scale::handleDebugButtonPressed(const DebugActionButton& property) {
    // Buttons are told apart by address, so only this scale's own clear button has an effect.
    if (&property == &clear) clearScale();
}

void Scale::handleDebugSliderChanged(const DebugActionSlider&, float value) {
    // Slider values 0, 0.5 and 1 give -45, 0 and 45 degrees. The next refreshTilt() replaces the
    // angle.
    setTilt((value - 0.5f) * 90.0f, false);
}

bool Scale::isRaisingWeightsEnabled() const {
    return flagOn(&FeatureFlags::raiseWeights);
}

bool Scale::isBlackWeightsEnabled() const {
    // Either the scale's own field or the global flag is enough.
    return blackWeights || flagOn(&FeatureFlags::blackWeights);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::Scale)
PP_TYPE_IMPL(BalanceScale::StaticScale)
