/*
 * Keeps the weight stacks of one side of a scale and answers questions about their content.
 * Totals, averages, colours and touch candidates are worked out from the stacks on each call, so
 * there is no stored sum to keep in step. A change in a stack arrives at handleWeightMoved, which
 * updates the plate's text and then informs the scale. Stack handles that no longer resolve are
 * left out by getWeightStacks.
 */
#include "game/balancescale/ScalePlate.h"

#include <algorithm>
#include <string>

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/TouchUtils.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

void ScalePlate::describe(engine::TypeBuilder<ScalePlate>& t) {
    t.field("leftAnchor", &ScalePlate::leftAnchor)
        .field("rightAnchor", &ScalePlate::rightAnchor)
        .field("weightStacks", &ScalePlate::weightStacks)
        .field("scale", &ScalePlate::scale)
        .field("totalWeightText", &ScalePlate::totalWeightText)
        .field("boxes", &ScalePlate::boxes);
}

void ScalePlate::awake() {
    // Called for its side effect: it fills the scale handle early.
    getScale();
}

void ScalePlate::start() {
    startTask(doInitialize());
}

engine::Task ScalePlate::doInitialize() {
    co_await engine::nextFrame();
    if (auto* body = getComponent<engine::Rigidbody>()) body->setUseGravity(true);
    const std::vector<WeightStack*> stacks = getWeightStacks();
    // Stacks and boxes are paired by position, up to the shorter list: with three stacks and two
    // boxes the third stack gets none.
    for (size_t i = 0; i < stacks.size() && i < boxes.size(); ++i) {
        stacks[i]->box = boxes[i];
        stacks[i]->refreshText();
    }
    // The total is first written kTextDelayFrames frames after the boxes are assigned.
    for (int i = 0; i < kTextDelayFrames; ++i)
        co_await engine::nextFrame();
    refreshTotalWeightText();
}

// Sets the stack's links back to its plate and scale. Add a stack once only: duplicates are not
// filtered, and a stack listed twice would count twice in the total.
void ScalePlate::addWeightStack(WeightStack* stack) {
    if (!stack) return;
    stack->plate = this;
    stack->scale = getScale();
    weightStacks.emplace_back(stack);
}

std::vector<WeightStack*> ScalePlate::getWeightStacks() const {
    std::vector<WeightStack*> out;
    for (const auto& s : weightStacks)
        if (WeightStack* stack = s.get()) out.push_back(stack);
    return out;
}

// A scale that is already set wins; otherwise the search result is kept, and a failed search is
// repeated on the next call.
Scale* ScalePlate::getScale() {
    if (!scale) scale = TransformUtils::findParent<Scale>(&transform(), true);
    return scale.get();
}

// Phantom stacks add nothing: stacks of 3 and 4 beside a phantom of 5 give 7.
int ScalePlate::getTotalWeight(bool excludeAnimatingWeights) const {
    int total = 0;
    for (WeightStack* stack : getWeightStacks())
        if (!stack->isPhantom) total += stack->getTotalWeight(excludeAnimatingWeights);
    return total;
}

// Horizontal distance from the scale's centre, averaged over the number of weights and not over
// their values. Two weights at distance 1 and one at distance 4 give (2 * 1 + 4) / 3 = 2, whatever
// they weigh. Height is left out, so a plate moving straight up or down does not change the
// result.
float ScalePlate::getAverageWeightDistance() {
    Scale* owner = getScale();
    if (!owner) return 0;
    const engine::Vector3 centre = owner->transform().position();
    float sum = 0;
    int count = 0;
    for (WeightStack* stack : getWeightStacks()) {
        const engine::Vector3 d = stack->transform().position() - centre;
        const float distance = std::sqrt(d.x * d.x + d.z * d.z);
        int weights = 0;
        for (const auto& w : stack->weights)
            if (w) ++weights;
        // Lingering weights still count towards their stack's share.
        for (const auto& w : stack->lingeringWeights)
            if (w) ++weights;
        sum += distance * float(weights);
        count += weights;
    }
    // A plate without weights has no average; 0 avoids the division by zero.
    return count > 0 ? sum / float(count) : 0;
}

std::vector<Weight*> ScalePlate::getAllWeights() const {
    std::vector<Weight*> out;
    for (WeightStack* stack : getWeightStacks())
        for (Weight* w : stack->getWeights())
            out.push_back(w);
    return out;
}

// Distinct colours in the order first met: red, blue, red gives red, blue. All four channels must
// match exactly, so two nearly equal shades count as two colours.
std::vector<engine::Color> ScalePlate::getAllWeightColors() const {
    std::vector<engine::Color> out;
    for (Weight* w : getAllWeights()) {
        const engine::Color c = w->color;
        const bool known = std::any_of(out.begin(), out.end(), [&](const engine::Color& o) {
            return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a;
        });
        if (!known) out.push_back(c);
    }
    return out;
}

bool ScalePlate::areWeightsAnimating() const {
    const std::vector<Weight*> all = getAllWeights();
    return std::any_of(all.begin(), all.end(), [](const Weight* w) { return w->animating; });
}

// Each stack is judged alone, so a red stack beside a blue one passes. A plate without stacks
// passes too.
bool ScalePlate::areAllWeightsSameInEachStack() const {
    const std::vector<WeightStack*> stacks = getWeightStacks();
    return std::all_of(stacks.begin(), stacks.end(),
                       [](const WeightStack* s) { return s->areAllWeightsSameColor(); });
}

// The stack argument is not needed, since the total is summed again over the whole plate.
void ScalePlate::handleWeightMoved(WeightStack*) {
    refreshTotalWeightText();
    if (Scale* owner = getScale()) owner->handleWeightMoved(this);
}

// Weights in flight are included here, while the scale's balance leaves them out, so the text can
// show a total that the balance does not count yet.
void ScalePlate::refreshTotalWeightText() {
    ScalePlateText* plateText = totalWeightText.get();
    if (engine::TextGraphic* label = plateText ? plateText->text.get() : nullptr)
        label->setText(std::to_string(getTotalWeight(false)));
}

// Lists each weight with its stack, then each stack once more with no weight, so an empty stack
// can be touched as well. Two stacks holding 2 and 1 weights give 3 + 2 = 5 entries. The three
// arrays share one index, so they must stay in the same order.
std::vector<StackedWeight> ScalePlate::getStacksForTouch(engine::Vector2 screenPosition) const {
    std::vector<Weight*> weights;
    std::vector<WeightStack*> weightStacksOfWeights;
    const std::vector<WeightStack*> stacks = getWeightStacks();
    for (WeightStack* stack : stacks)
        for (Weight* w : stack->getWeights()) {
            weights.push_back(w);
            weightStacksOfWeights.push_back(stack);
        }
    const std::vector<float> distances = TouchUtils::getDistancesToTouch(screenPosition, weights);
    std::vector<StackedWeight> out;
    for (size_t i = 0; i < weights.size(); ++i)
        out.push_back({weightStacksOfWeights[i], distances[i], weights[i]});
    for (WeightStack* stack : stacks) {
        TouchableCubeObject* cube = stack->touchableCube.get();
        // A stack without a touchable cube stays in the list, but at a huge distance.
        const float distance = cube ? TouchUtils::getDistanceToTouch(screenPosition, *cube) : 1e30f;
        out.push_back({stack, distance, engine::Handle<Weight>()});
    }
    return out;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::ScalePlate)
