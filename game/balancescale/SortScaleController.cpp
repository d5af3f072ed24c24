/*
 * Runs the tap-to-move sorting puzzle over the stacks of all its scales. A touch is turned into a
 * list of candidate stacks; the first tap sets the focused weight, and the next one calls move,
 * whose result goes onto the undo list. Every change of focus passes through setFocusedWeight,
 * which keeps highlights, hint marks and listeners in step. At the start, initialize counts
 * weights and colours, then widens and raises the camera framing by what play can build. The row
 * layout uses the same height estimate, reachableTop, so both depend on the weights already
 * standing on their stacks.
 */
#include "game/balancescale/SortScaleController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/PhantomScaleBoxContainer.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/StackedWeight.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/WeightUtils.h"
#include "game/core/FeatureFlags.h"
#include "game/services/VibrationManager.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "game/util/TransformUtils.h"

namespace BalanceScale {

namespace {

// False when there is no flags instance, so hints then fall back to coloured arrows.
bool checkmarksForHints() {
    FeatureFlags* flags = FeatureFlags::Instance();
    return flags && flags->useCheckmarksForHints.enabled();
}

}  // namespace

// Registers only these two fields with the type builder; the focus, the hint marks and the undo
// list are state built up during play.
void SortScaleController::describe(engine::TypeBuilder<SortScaleController>& t) {
    t.field("scales", &SortScaleController::scales)
        .field("allowShowingHintArrows", &SortScaleController::allowShowingHintArrows);
}

// Compares squared distance, which avoids a square root. A difference of 0.000005 in one channel
// gives 2.5e-11 and counts as the same colour; 0.00002 gives 4e-10 and does not.
bool SortScaleController::sameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kColorTolerance;
}

// Handles that no longer resolve are skipped, so callers can use each pointer without a null
// check.
std::vector<Scale*> SortScaleController::getScales() const {
    std::vector<Scale*> out;
    for (const auto& s : scales)
        if (Scale* scale = s.get()) out.push_back(scale);
    return out;
}

void SortScaleController::initialize() {
    ScaleController::initialize();
    std::vector<engine::Color> colors;
    int weightCount = 0;
    // Taken before the spare box is created below, so the comparison with the number of colours
    // counts only the stacks the level came with.
    const std::vector<WeightStack*> stacks = getWeightStacks();
    for (Scale* scale : getScales())
        for (bool left : {true, false})
            if (ScalePlate* plate = scale->getPlate(left)) {
                for (Weight* w : plate->getAllWeights()) {
                    ++weightCount;
                    const bool known = std::any_of(colors.begin(), colors.end(), [&](const engine::Color& c) {
                        return c.r == w->color.r && c.g == w->color.g && c.b == w->color.b &&
                               c.a == w->color.a;
                    });
                    if (!known) colors.push_back(w->color);
                }
            }
    FeatureFlags* flags = FeatureFlags::Instance();
    if (flags && flags->weightCards.enabled())
        for (Scale* scale : getScales())
            scale->cards = true;
    if (auto* camera = TransformUtils::find<CameraMultiTargetDefinition>(&transform(), 5, false)) {
        // With 3 colours the limit is 12 weights: 12 leave the padding alone, 13 add one unit.
        if (weightCount > kWeightsPerColorBeforePadding * int(colors.size())) {
            camera->paddingUp += 1;
            camera->assignToCamera();
        }
        // The framing follows the scales' centres: widen it by how far the outer plates reach past them.
        float framedMin = 0, framedMax = 0, plateMin = 0, plateMax = 0;
        // The flags mark whether a first value was seen. Starting from the zeros alone would
        // wrongly pull world x = 0 into both ranges.
        bool anyFramed = false, anyPlate = false;
        for (const auto& framed : camera->cameraGameObjects)
            if (const engine::GameObject* object = framed.get()) {
                const float x = object->transform().position().x;
                framedMin = anyFramed ? std::min(framedMin, x) : x;
                framedMax = anyFramed ? std::max(framedMax, x) : x;
                anyFramed = true;
            }
        for (Scale* scale : getScales())
            for (bool left : {true, false})
                if (ScalePlate* plate = scale->getPlate(left))
                    for (const engine::Transform* anchor :
                         {plate->leftAnchor.get(), plate->rightAnchor.get()})
                        if (anchor) {
                            const float x = anchor->position().x;
                            plateMin = anyPlate ? std::min(plateMin, x) : x;
                            plateMax = anyPlate ? std::max(plateMax, x) : x;
                            anyPlate = true;
                        }
        if (anyFramed && anyPlate) {
            // Each side grows only by its overhang. Framed objects from -2 to 2 with anchors from
            // -3.5 to 3 add 1.5 on the left and 1 on the right; anchors inside the framed range
            // add nothing.
            camera->paddingLeft += std::max(0.f, framedMin - plateMin);
            camera->paddingRight += std::max(0.f, plateMax - framedMax);
            camera->assignToCamera();
        }
        // Must come after the padding changes above, because it reads paddingUp and raises it
        // further from there.
        frameTallestStack(*camera);
    }
    // A level with 3 colours on 3 stacks gets the spare box; with 4 stacks it does not.
    if (stacks.size() <= colors.size()) {
        BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
        if (refs)
            PhantomScaleBoxContainer::create(refs->phantomScaleBoxMultipleContainer.get(), &transform(),
                                             refs->didTeachSortPhantomBoxAtLevel);
    }
}

// The base class's own condition is tested first, and both must hold. With no scales the colour
// part counts as fulfilled.
bool SortScaleController::isComplete() {
    return ScaleController::isComplete() && areAllColorsSorted();
}

std::vector<WeightStack*> SortScaleController::getWeightStacks() const {
    std::vector<WeightStack*> out;
    for (Scale* scale : getScales())
        scale->getWeightStacks(out);
    return out;
}

bool SortScaleController::areAllColorsSorted() const {
    const std::vector<Scale*> all = getScales();
    return std::all_of(all.begin(), all.end(), [](const Scale* s) { return s->areAllColorsSorted(); });
}

// The order of the candidate list decides: the first stack that fits wins. With nothing focused
// that is the first one holding a weight, and if all are empty the tap does nothing.
void SortScaleController::handleTouch(engine::Vector2 position) {
    const std::vector<WeightStack*> stacks = WeightUtils::getWeightStacks(getSortedStacksForTouch(position));
    Weight* focused = focusedWeight.get();
    if (!focused) {
        for (WeightStack* stack : stacks)
            if (Weight* top = stack->peekWeight()) {
                setFocusedWeight(top);
                return;
            }
        return;
    }
    WeightStack* target = nullptr;
    for (WeightStack* stack : stacks) {
        Weight* top = stack->peekWeight();
        // The source stack fits too while the focused weight is on its top. If it comes first in
        // the list, target equals source and the tap just drops the focus.
        if (!top || sameColor(top->color, focused->color)) {
            target = stack;
            break;
        }
    }
    WeightStack* source = focused->stack.get();
    if (target && source && target != source) {
        // Only this path records a move for undo. It can return without clearing the focus because
        // move has already done so.
        actions.push_back(move(source, target));
        return;
    }
    clearFocusedWeight();
}

// Asking for the weight that is already focused does nothing: no vibration, no new hints and no
// call to the listeners.
void SortScaleController::setFocusedWeight(Weight* weight) {
    Weight* old = focusedWeight.get();
    if (weight == old) return;
    // The highlight covers the whole top run, so it is removed through the stack the old weight
    // belongs to now, not just from that weight.
    if (old)
        if (WeightStack* stack = old->stack.get())
            for (Weight* w : stack->peekWeights())
                w->setFocused(false);
    // Clears the marks of the previous focus before new ones are made; they would pile up
    // otherwise. The new focus must be stored before showTutorial, which reads it.
    hideTutorial();
    focusedWeight = weight;
    if (weight) {
        VibrationManager::vibrateSelection();
        if (WeightStack* stack = weight->stack.get())
            for (Weight* w : stack->peekWeights())
                w->setFocused(true);
        showTutorial();
    }
    // Listeners also hear about a cleared focus, with getFocusedWeight then returning null.
    weightFocusListeners.invoke();
}

SortScaleController::WeightMovedAction SortScaleController::move(WeightStack* from, WeightStack* to) {
    // peekWeights gives the top run, top first.
    return move(from, to, from ? from->peekWeights() : std::vector<Weight*>{});
}

// Takes the weights in the order given, so a run passed top first ends up reversed on the target.
// With a null stack nothing moves and the returned action lists no weights, but the focus is still
// cleared. Recording the action is left to the caller.
SortScaleController::WeightMovedAction SortScaleController::move(WeightStack* from, WeightStack* to,
                                                                 const std::vector<Weight*>& weights) {
    WeightMovedAction action{from, to, {}};
    if (from && to) {
        const float step = moveDelayStep();
        // Staggers the arrivals: three weights get delays of 0, one step and two steps.
        float delay = 0;
        for (Weight* weight : weights) {
            from->addLingeringWeight(weight);
            from->removeWeight(weight, false);
            to->addWeight(weight, true, delay);
            delay += step;
            action.movedWeights.emplace_back(weight);
        }
    }
    clearFocusedWeight();
    return action;
}

void SortScaleController::simulateMove(WeightStack* from, WeightStack* to) {
    // Clearing first makes the focusing below take full effect even when that weight was already
    // focused; setFocusedWeight would otherwise return at once.
    clearFocusedWeight();
    if (from) setFocusedWeight(from->peekWeight());
    move(from, to);
}

void SortScaleController::undoLastAction() {
    if (actions.empty()) return;
    clearFocusedWeight();
    // The action leaves the list before the weights go back, and the reverse move is not recorded,
    // so repeated undos walk steadily towards the start. Weights that no longer exist are skipped.
    WeightMovedAction action = std::move(actions.back());
    actions.pop_back();
    // The moved run stands reversed on the target; taking its weights back last-moved first restores the
    // source exactly as it stood.
    std::vector<Weight*> back;
    for (auto it = action.movedWeights.rbegin(); it != action.movedWeights.rend(); ++it)
        if (Weight* w = it->get()) back.push_back(w);
    move(action.to.get(), action.from.get(), back);
}

// Call once the other upward padding is set. Each call reserves another band, because the padding
// raised by one call becomes the floor of the next.
void SortScaleController::frameTallestStack(CameraMultiTargetDefinition& camera) const {
    // The framing looks straight ahead (no pitch), so heights on screen follow world heights.
    float framedTop = 0, framedBottom = 0;
    bool anyFramed = false;
    for (const auto& framed : camera.cameraGameObjects)
        if (const engine::GameObject* object = framed.get()) {
            const float y = object->transform().position().y;
            framedTop = anyFramed ? std::max(framedTop, y) : y;
            framedBottom = anyFramed ? std::min(framedBottom, y) : y;
            anyFramed = true;
        }
    if (!anyFramed) return;
    framedTop += camera.paddingUp;
    framedBottom -= camera.paddingDown;
    const float tallestTop = reachableTop(framedTop);
    // When the height decides the framing, the band covers its share of the padded height.
    const float neededHeight = (tallestTop - framedBottom) / (1 - kHudTopBandShare);
    const float raise = neededHeight - (framedTop - framedBottom);
    if (raise <= 0) return;
    camera.paddingUp += raise;
    camera.assignToCamera();
}

// An upper estimate: each stack is assumed to receive every weight of the commonest colour on top
// of what it holds, even if some of those are already in it. The tallest weight's height is used
// for all of them.
float SortScaleController::reachableTop(float floor) const {
    std::vector<std::pair<engine::Color, int>> perColor;
    float weightHeight = 0;
    for (WeightStack* stack : getWeightStacks())
        for (Weight* w : stack->getWeights()) {
            weightHeight = std::max(weightHeight,
                                    TransformUtils::getBoundsFromAllMeshRenderers(w->transform()).size().y);
            // Groups by sameColor, as the move rule does, so the count matches what can be piled
            // together. Weights on phantom stacks count here, though those stacks are left out of
            // the height below.
            auto known = std::find_if(perColor.begin(), perColor.end(),
                                      [&](const auto& entry) { return sameColor(entry.first, w->color); });
            if (known == perColor.end())
                perColor.emplace_back(w->color, 1);
            else
                ++known->second;
        }
    int commonest = 0;
    for (const auto& entry : perColor)
        commonest = std::max(commonest, entry.second);
    FeatureFlags* flags = FeatureFlags::Instance();
    if (flags && flags->weightCards.enabled()) weightHeight += WeightStack::kCardGap;

    // One weight more for a plate lifted by its tilting scale.
    float tallestTop = floor;
    for (WeightStack* stack : getWeightStacks()) {
        if (stack->isPhantom) continue;
        // A stack of 3 with 4 weights in the commonest colour counts 3 + 4 + 1 = 8 weights. At a
        // height of 1 each, it reaches 8 above its bottom.
        const int reachable = int(stack->getWeights().size()) + commonest + 1;
        tallestTop =
            std::max(tallestTop, stack->getStackBottomPosition().y + weightHeight * float(reachable));
    }
    return tallestTop;
}

bool SortScaleController::arrangeScalesForScreen(float aspect) {
    const std::vector<Scale*> all = getScales();
    // Written as a negation so that a NaN aspect is refused along with zero and negative ones.
    if (all.size() < 2 || !(aspect > 0)) return false;
    const CameraMultiTargetDefinition* camera =
        TransformUtils::find<CameraMultiTargetDefinition>(&transform(), 5, false);
    const float sides = camera ? camera->paddingLeft + camera->paddingRight : 0;
    const float above = camera ? camera->paddingUp : 0;
    const float below = camera ? camera->paddingDown : 0;

    // Widths from the plates' outer anchors: of the line as it stands, and of the widest scale alone.
    float lineMin = 0, lineMax = 0, widest = 0;
    bool anyPlate = false;
    for (Scale* scale : all) {
        const float centre = scale->transform().position().x;
        float reach = 0;
        for (bool left : {true, false})
            if (ScalePlate* plate = scale->getPlate(left))
                for (const engine::Transform* anchor : {plate->leftAnchor.get(), plate->rightAnchor.get()})
                    if (anchor) {
                        const float x = anchor->position().x;
                        lineMin = anyPlate ? std::min(lineMin, x) : x;
                        lineMax = anyPlate ? std::max(lineMax, x) : x;
                        anyPlate = true;
                        // Rows put each scale's centre at x = 0, so the width is twice the farther
                        // side: anchors at -2 and 3 from the centre need 6, not 5.
                        reach = std::max(reach, std::abs(x - centre));
                    }
        widest = std::max(widest, 2 * reach);
    }
    if (!anyPlate) return false;

    // The scales of the line stand where the group does; the heights count from there.
    const float base = transform().position().y;
    // Measured before any scale is moved. Afterwards the offset of the upper rows would count as
    // stack height.
    const float reach = std::max(reachableTop(base + above), base + above) - base;
    const float lineHeight = (reach + below) / (1 - kHudTopBandShare);
    const float rowSpacing = reach + kRowClearance;
    // Only the lowest row needs the padding below and the HUD allowance; each further row adds one
    // spacing.
    const float rowsHeight = lineHeight + rowSpacing * float(all.size() - 1);
    // How large a framing of that width and height shows: the smaller of its two fits.
    auto shownSize = [aspect](float width, float height) { return std::min(aspect / width, 1 / height); };
    // Take aspect 0.5, two scales, padded widths of 12 for the line and 5 for one scale, reach 8
    // and 2 below. The line's height is 10 / 0.82 = 12.2 and the rows' is 22.7. The line shows at
    // min(0.0417, 0.082) and the rows at min(0.1, 0.044), so the rows win. At aspect 0.75 the line
    // gets 0.0625 and stays. A tie also keeps the line.
    if (shownSize(widest + sides, rowsHeight) <= shownSize(lineMax - lineMin + sides, lineHeight))
        return false;
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->transform().setLocalPosition({0, rowSpacing * float(all.size() - 1 - i), 0});
    return true;
}

bool SortScaleController::arrangeScalesForScreen() {
    const engine::Camera* main = engine::Camera::main();
    return main && arrangeScalesForScreen(main->aspect());
}

void SortScaleController::addCameraPadding(const Padding& padding) {
    if (auto* camera = TransformUtils::find<CameraMultiTargetDefinition>(&transform(), 5, false)) {
        camera->addPadding(padding);
        camera->assignToCamera();
    }
}

void SortScaleController::showTutorial() {
    Weight* focused = focusedWeight.get();
    if (!allowShowingHintArrows || !focused) return;
    for (WeightStack* stack : getWeightStacks()) {
        Weight* top = stack->peekWeight();
        if (!top)
            showHintForStack(stack, true);
        else if (top == focused)
            continue;
        else if (sameColor(top->color, focused->color))
            showHintForStack(stack, true);
        else if (checkmarksForHints())
            showHintForStack(stack, false);
    }
}

void SortScaleController::hideTutorial() {
    // A mark may already be gone, for instance along with the stack it hangs on, so each handle is
    // resolved before it is destroyed.
    for (auto& arrow : hintArrows)
        if (Hint::WeightStackHintArrow* a = arrow.get()) engine::destroy(&a->gameObject());
    hintArrows.clear();
}

void SortScaleController::showHintForStack(WeightStack* stack, bool positive) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    if (!refs || !stack) return;
    const bool marks = checkmarksForHints();
    const BalanceScalePrefRefs::Template& which =
        !marks ? refs->weightStackHintArrow
               : (positive ? refs->weightStackHintCheckmark : refs->weightStackHintCross);
    engine::GameObject* prefab = which.get();
    if (!prefab) return;
    BalanceScaleLevel* owner = level.get();
    engine::GameObject* made = engine::instantiate(*prefab, owner ? &owner->transform() : nullptr);
    auto* arrow = made->getComponent<Hint::WeightStackHintArrow>();
    if (!arrow) return;
    arrow->stack = stack;
    made->transform().setParent(&stack->transform(), true);
    // Only arrows take the focused weight's colour; checkmarks and crosses keep the look of their
    // templates.
    if (!marks)
        if (Weight* focused = focusedWeight.get()) arrow->setColor(focused->color);
    // Registering the mark is what lets hideTutorial remove it at the next change of focus.
    hintArrows.emplace_back(arrow);
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleController)
