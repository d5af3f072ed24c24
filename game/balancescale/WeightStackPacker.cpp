/*
 * Spreads the weights of a packed stack over columns by size and keeps those columns arranged.
 * start collects the layouts; until they are collected, weights still go into columns but no
 * column is moved. An add or a removal updates the weights list and the column concerned, then
 * chooses a layout anew for the sizes in use. The weights list is the full record: it also holds
 * weights that found no column.
 */
#include "game/balancescale/WeightStackPacker.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/Weight.h"

namespace BalanceScale {

namespace {

// Goes depth first, an object before its children, so out follows the hierarchy's order. An
// inactive object ends the search for its whole branch. At depth 0 the object's own layouts are
// still read, but not its children's.
void gatherLayouts(engine::Transform& at, int depth, std::vector<engine::Handle<WeightStackLayout>>& out) {
    if (!at.gameObject().activeInHierarchy()) return;
    for (WeightStackLayout* layout : at.gameObject().getComponents<WeightStackLayout>())
        if (layout->enabled()) out.emplace_back(layout);
    if (depth <= 0) return;
    for (engine::Transform* child : at.children())
        gatherLayouts(*child, depth - 1, out);
}

}  // namespace

void WeightStackPacker::describe(engine::TypeBuilder<WeightStackPacker>& t) {
    t.field("stacks", &WeightStackPacker::stacks);
}

void WeightStackPacker::start() {
    collectLayouts();
}

void WeightStackPacker::collectLayouts() {
    layouts.clear();
    gatherLayouts(transform(), kLayoutSearchDepth, layouts);
}

WeightPackingStack* WeightStackPacker::getStack(WeightSize size) const {
    for (const auto& s : stacks)
        if (WeightPackingStack* stack = s.get(); stack && stack->size == size) return stack;
    return nullptr;
}

// The column that really holds the weight wins over the one for its size, because addWeight may
// have put it one size lower. A weight in no column falls back to its own size.
WeightPackingStack* WeightStackPacker::getStack(Weight* weight) const {
    for (const auto& s : stacks)
        if (WeightPackingStack* stack = s.get(); stack && stack->containsWeight(weight)) return stack;
    return weight ? getStack(weight->getSize()) : nullptr;
}

WeightSize WeightStackPacker::getLowerWeightSize(WeightSize size) {
    switch (size) {
        case WeightSize::Big:
            return WeightSize::Medium;
        case WeightSize::Medium:
            return WeightSize::Small;
        default:
            return WeightSize::Unknown;
    }
}

void WeightStackPacker::addWeight(Weight* weight, bool animate) {
    if (!weight) return;
    weights.emplace_back(weight);
    WeightPackingStack* own = getStack(weight->getSize());
    WeightPackingStack* lower = getStack(getLowerWeightSize(weight->getSize()));
    WeightPackingStack* chosen = own;
    // Keeps a column from rising too far above the next smaller one. With 1 weight in the lower
    // column, the own column takes weights until it holds 1 + kHeightDifference; the next one then
    // goes to the lower column.
    if (lower && own && int(own->weights.size()) >= int(lower->weights.size()) + kHeightDifference)
        chosen = lower;
    if (!chosen) chosen = lower;
    // A class without a column of its own or below it is not placed.
    if (chosen) chosen->addWeight(weight, animate);
    // The columns slide even when animate is false; that flag is passed on for the weight alone.
    layout(true);
}

bool WeightStackPacker::removeWeight(Weight* weight) {
    auto it = std::find_if(weights.begin(), weights.end(),
                           [weight](const engine::Handle<Weight>& w) { return w.get() == weight; });
    // A weight that is not held changes nothing, and the columns are not laid out again.
    if (it == weights.end()) return false;
    weights.erase(it);
    for (const auto& s : stacks)
        if (WeightPackingStack* stack = s.get(); stack && stack->containsWeight(weight)) {
            stack->removeWeight(weight);
            break;
        }
    layout(true);
    return true;
}

void WeightStackPacker::layout(bool animate) {
    WeightStackLayout* best = findBestLayout();
    // With no weights or no layouts there is nothing to choose, and the columns stay where they
    // are.
    if (!best) return;
    std::vector<WeightPackingStack*> all;
    for (const auto& s : stacks)
        if (WeightPackingStack* stack = s.get()) all.push_back(stack);
    best->layoutStacks(all, animate);
}

WeightStackLayout* WeightStackPacker::findBestLayout() const {
    if (weights.empty() || layouts.empty()) return nullptr;
    std::vector<WeightSize> used;
    for (const auto& w : weights) {
        WeightPackingStack* stack = getStack(w.get());
        if (!stack) continue;
        if (std::find(used.begin(), used.end(), stack->size) == used.end()) used.push_back(stack->size);
    }
    // The used sizes are those of the columns, in the order their weights were added, and a match
    // needs the same sizes in the same order: Medium, Big does not match a layout listing Big,
    // Medium. Without a match the last collected layout serves.
    for (const auto& l : layouts)
        if (WeightStackLayout* layout = l.get(); layout && layout->getSizes() == used) return layout;
    return layouts.back().get();
}

int WeightStackPacker::getTotalWeight() const {
    // Weights without a column count too, as the sum runs over the full list; handles of destroyed
    // weights add nothing.
    int total = 0;
    for (const auto& w : weights)
        if (const Weight* weight = w.get()) total += weight->weight;
    return total;
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightStackPacker)
