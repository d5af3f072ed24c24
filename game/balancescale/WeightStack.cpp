/*
 * Keeps an ordered pile of weights, bottom first, and works out what it weighs and where each
 * weight stands. A weight joins the list as soon as it is added, even if it still has to fly here,
 * while the stack it left can keep it as lingering until the count moves. The source must call
 * addLingeringWeight before the new flight starts, because that call settles whatever flight is
 * pending. Changes in weight go through notifyWeightMoved to the plate and then to the text.
 */
#include "game/balancescale/WeightStack.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScaleLevelUI.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/HandPointer.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStackPacker.h"
#include "game/core/FeatureFlags.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

namespace {

float heightOf(const Weight& weight) {
    return TransformUtils::getBoundsFromAllMeshRenderers(weight.transform()).size().y;
}

}  // namespace

void WeightStack::describe(engine::TypeBuilder<WeightStack>& t) {
    t.field("weights", &WeightStack::weights)
        .field("touchableCube", &WeightStack::touchableCube)
        .field("placeholder", &WeightStack::placeholder)
        .field("scale", &WeightStack::scale)
        .field("plate", &WeightStack::plate)
        .field("box", &WeightStack::box)
        .field("blackWeights", &WeightStack::blackWeights)
        .field("optionalPacker", &WeightStack::optionalPacker)
        .field("optionalStackPositions", &WeightStack::optionalStackPositions)
        .field("isPhantom", &WeightStack::isPhantom)
        .field("isSorted", &WeightStack::isSorted)
        .field("maxWeightCount", &WeightStack::maxWeightCount);
}

// Compares the squared distance over all four channels, alpha included, so the tolerance is a
// squared value too: a difference of 0.1 in red alone counts as 0.01.
bool WeightStack::sameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kColorTolerance;
}

void WeightStack::start() {
    if (!plate) plate = TransformUtils::findParent<ScalePlate>(&transform(), true);
    if (!scale) scale = TransformUtils::findParent<Scale>(&transform(), true);
    // The scale's setting replaces the stack's own; the stored value matters only without a scale.
    if (Scale* owner = scale.get()) blackWeights = owner->isBlackWeightsEnabled();
    if (!blackWeights) return;
    // All are hidden first, then the refresh uncovers the run of one colour at the top.
    for (Weight* w : getWeights())
        w->setBlack(true);
    refreshBlackWeights();
}

int WeightStack::indexOf(const Weight* weight) const {
    // A handle whose weight is gone also reads as null, so a null argument could otherwise match
    // such an entry.
    if (!weight) return -1;
    for (size_t i = 0; i < weights.size(); ++i)
        if (weights[i].get() == weight) return int(i);
    return -1;
}

engine::Vector3 WeightStack::getStackBottomPosition() const {
    return transform().position();
}

Weight* WeightStack::getTopWeight() const {
    return weights.empty() ? nullptr : weights.back().get();
}

// Only shortens the list: unlike removeWeight it uncovers nothing, leaves the placeholder alone
// and reports no change.
Weight* WeightStack::popWeight() {
    if (weights.empty()) return nullptr;
    Weight* top = weights.back().get();
    weights.pop_back();
    return top;
}

// Entries whose weight is gone are skipped, so positions in the result can differ from those in
// `weights`.
std::vector<Weight*> WeightStack::getWeights() const {
    std::vector<Weight*> out;
    for (const auto& w : weights)
        if (Weight* weight = w.get()) out.push_back(weight);
    return out;
}

// Returns the run of one colour from the top down: red, blue, blue from the bottom gives the two
// blues. Each weight is compared with the one just above it.
std::vector<Weight*> WeightStack::peekWeights() const {
    std::vector<Weight*> run;
    const std::vector<Weight*> all = getWeights();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!run.empty() && !sameColor((*it)->color, run.back()->color)) break;
        run.push_back(*it);
    }
    return run;
}

std::vector<TouchableObject*> WeightStack::getTouchables() const {
    std::vector<TouchableObject*> out;
    for (Weight* w : getWeights())
        out.push_back(w);
    if (TouchableCubeObject* cube = touchableCube.get()) out.push_back(cube);
    return out;
}

// Lingering weights count in either mode. With the flag set, a 3 on its way here adds nothing yet,
// while the stack it lingers on still includes it.
int WeightStack::getTotalWeight(bool excludeAnimatingWeights) const {
    int total = 0;
    for (Weight* w : getWeights())
        if (!(excludeAnimatingWeights && w->animating)) total += w->weight;
    for (const auto& lingering : lingeringWeights)
        if (Weight* w = lingering.get()) total += w->weight;
    return total;
}

bool WeightStack::areAllWeightsSameColor() const {
    const std::vector<Weight*> all = getWeights();
    // An empty stack answers true, and front() is not reached then because the lambda never runs.
    return std::all_of(all.begin(), all.end(),
                       [&](const Weight* w) { return sameColor(w->color, all.front()->color); });
}

bool WeightStack::canAddWeight(std::string& message) const {
    message.clear();
    // A limit of 0 means no limit. Weights still flying here take up room, as they are already in
    // the list.
    if (maxWeightCount == 0 || int(weights.size()) < maxWeightCount) return true;
    message = "Max " + std::to_string(maxWeightCount) + " weight" + (maxWeightCount >= 2 ? "s" : "");
    return false;
}

void WeightStack::addWeight(Weight* weight, bool animate, float animationDelay) {
    if (!weight) return;
    // A flight still short of its counting point settles with the stacks it was between, before the
    // weight names this stack as its own; a weight placed directly also stops flying.
    if (animate)
        weight->settlePendingFlight();
    else
        weight->stopFlight();
    // Set before any notice or flight, since the weight reports its count to the stack named here.
    weight->stack = this;
    weights.emplace_back(weight);
    if (WeightStackPacker* packer = optionalPacker.get()) {
        packer->addWeight(weight, animate);
        refreshPlaceholder();
        // Only a direct placement reports at once; an animated one leaves the report to the
        // flight.
        if (!animate) notifyWeightMoved();
        return;
    }
    if (animate) {
        // The weight reports the change a third of the way into its flight.
        weight->animateToLocalPosition(getWeightTargetLocalPosition(weight), animationDelay, !isPhantom,
                                       &transform());
        refreshPlaceholder();
        return;
    }
    weight->transform().setParent(&transform(), true);
    // The weight is already in the list here, so its own index tells the layout which weights lie
    // below it.
    layoutWeight(weight);
    refreshPlaceholder();
    notifyWeightMoved();
}

// Does nothing for a weight not held. The weight's `stack` handle is not cleared; the next
// addWeight overwrites it.
void WeightStack::removeWeight(Weight* weight, bool notifyChange) {
    const int index = indexOf(weight);
    if (index < 0) return;
    WeightStackPacker* packer = optionalPacker.get();
    // A packer lets the weights after the removed one drop down itself; doing it here too would hand
    // them to it twice.
    if (isSorted && !packer) {
        std::vector<Weight*> above;
        for (size_t i = index + 1; i < weights.size(); ++i)
            if (Weight* w = weights[i].get()) above.push_back(w);
        // Cut before adding again, so that each target is computed on the shortened pile. Removing
        // B from A, B, C, D leaves A, then C and D fly down in that order.
        weights.resize(index);
        for (Weight* w : above)
            addWeight(w, true, 0);
    } else {
        weights.erase(weights.begin() + index);
    }
    // Runs after the list has shrunk, so a weight that has just become the top is uncovered.
    refreshBlackWeights();
    refreshPlaceholder();
    if (packer) packer->removeWeight(weight);
    if (notifyChange) notifyWeightMoved();
}

void WeightStack::addLingeringWeight(Weight* weight) {
    if (!weight) return;
    // A weight sent on before its last flight counted settles that flight first, so its old source and
    // target report the change.
    weight->settlePendingFlight();
    // A weight lingers on one stack at a time; left on two it would be counted in both totals.
    if (WeightStack* other = weight->lingeringStack.get(); other && other != this)
        other->removeLingeringWeight(weight);
    // A second entry here would count the weight twice.
    if (weight->lingeringStack.get() == this) return;
    weight->lingeringStack = this;
    lingeringWeights.emplace_back(weight);
}

void WeightStack::removeLingeringWeight(Weight* weight) {
    std::erase_if(lingeringWeights, [weight](const engine::Handle<Weight>& w) { return w.get() == weight; });
    // The back handle is cleared only if it names this stack, so removal from an old source leaves
    // a newer one in place.
    if (weight && weight->lingeringStack.get() == this)
        weight->lingeringStack = engine::Handle<WeightStack>();
}

engine::Vector3 WeightStack::getWeightTargetPosition(const Weight* weight) const {
    int below = indexOf(weight);
    // A weight not held yet gets the place above all the others.
    if (below < 0) below = int(weights.size());
    engine::Vector3 position = transform().position();
    const int columns = int(optionalStackPositions.size());
    int column = -1;
    if (columns > 0) {
        // The column of the most recently added weight; an empty stack stands at its first column.
        column = weights.empty() ? 0 : int(weights.size() - 1) % columns;
        if (engine::Transform* base = optionalStackPositions[column].get()) position = base->position();
    }
    int counted = 0;
    for (int k = 0; k < below; ++k) {
        // Only weights of the same column lift the position. With 3 columns and 5 weights the
        // newest has index 4 and column 1, so only index 1 lies under it.
        if (column >= 0 && k % columns != column) continue;
        if (const Weight* w = weights[k].get()) {
            position.y += heightOf(*w);
            ++counted;
        }
    }
    FeatureFlags* flags = FeatureFlags::Instance();
    // One gap for each weight counted below, so the first card of a column sits without one.
    if (counted > 0 && flags && flags->weightCards.enabled()) position.y += kCardGap * float(counted);
    return position;
}

engine::Vector3 WeightStack::getWeightTargetLocalPosition(const Weight* weight) const {
    // The stack is the parent of its weights, so its own space is the one they are placed in.
    return transform().inverseTransformPoint(getWeightTargetPosition(weight));
}

void WeightStack::layoutWeight(Weight* weight) {
    if (!weight) return;
    weight->transform().setLocalPosition(getWeightTargetLocalPosition(weight));
    weight->transform().setLocalRotation(engine::Quaternion::identity());
}

void WeightStack::layoutWeights() {
    for (Weight* w : getWeights())
        layoutWeight(w);
}

void WeightStack::refreshPlaceholder() {
    if (engine::GameObject* p = placeholder.get()) p->setActive(weights.empty());
}

void WeightStack::refreshText() {
    // Weights still on their way here are left out, so the number changes when a flight counts,
    // not when it starts.
    if (ScaleBox* b = box.get()) b->setWeight(getTotalWeight(true));
}

void WeightStack::notifyWeightMoved() {
    if (ScalePlate* p = plate.get()) p->handleWeightMoved(this);
    refreshText();
}

void WeightStack::refreshBlackWeights() {
    if (!blackWeights) return;
    const std::vector<Weight*> all = getWeights();
    for (int i = int(all.size()) - 1; i >= 0; --i) {
        // The top weight has no neighbour above and is uncovered in any case; below it the walk
        // ends at the first change of colour. Nothing is hidden again here, so weights uncovered
        // earlier stay so when another colour covers them.
        if (i < int(all.size()) - 1 && !sameColor(all[i]->color, all[i + 1]->color)) break;
        all[i]->setBlack(false);
    }
}

std::shared_ptr<ReleaseFlag> WeightStack::showHandPointer() {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->handPointer.get() : nullptr;
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
    BalanceScaleLevelUI* ui = level ? level->getUi() : nullptr;
    engine::Canvas* canvas = ui ? ui->canvas.get() : nullptr;
    engine::GameObject* hand =
        prefab && canvas ? engine::instantiate(*prefab, &canvas->transform()) : nullptr;
    if (HandPointer* pointer = hand ? hand->getComponent<HandPointer>() : nullptr) {
        pointer->followedTransform = &transform();
        pointer->followedPositionOffset = engine::Vector3::down() * 0.5f;
    }
    // The callback holds a handle, so it does nothing if the pointer was never made or is already
    // gone.
    const engine::Handle<engine::GameObject> shown(hand);
    return ReleaseFlag::single([shown] {
        if (engine::GameObject* h = shown.get()) engine::destroy(h);
    });
}

void WeightStack::clear() {
    // getWeights returns a separate list, so destroying objects does not disturb the loop.
    for (Weight* w : getWeights())
        engine::destroyImmediate(&w->gameObject());
    weights.clear();
    // Reported after the list is empty; weights still lingering here stay in the total until their
    // flights count.
    notifyWeightMoved();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::WeightStack)
