/*
 * Connects the scene to the two plain-value searches. readPosition copies the scales and lists
 * their stacks in the same walk, and that list turns the flat indices a search answers with back
 * into scene stacks. doAutosolve chooses the controller, awaits doGetBestMove and plays what it
 * left in `from` and `to`; a direct caller of doGetBestMove sets scaleController first. SearchMark
 * holds the shared searching flag for the whole task, and stillSearched rereads the scene before
 * an answer that took several frames is used.
 */
#include "game/balancescale/solvers/SortScaleAutosolver.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/ScalePlate.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/Weight.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/solvers/SortPermutationSearch.h"

namespace BalanceScale {

namespace {

// Clears the searching mark when the search ends, also when its task is stopped or an error passes.
struct SearchMark {
    // A share of its own keeps the flag alive for the destructor even if the component goes first.
    std::shared_ptr<bool> flag;
    explicit SearchMark(std::shared_ptr<bool> f) : flag(std::move(f)) { *flag = true; }
    ~SearchMark() { *flag = false; }
    // A copy would clear the flag on its own destruction while the search still runs.
    SearchMark(const SearchMark&) = delete;
    SearchMark& operator=(const SearchMark&) = delete;
};

// Colours compare by their numbers, which each reading gives out in order of first appearance. So
// the pattern counts, not the shade: red, blue, red and green, red, green both read as 0, 1, 0.
bool samePosition(const SortScalePosition& a, const SortScalePosition& b) {
    if (a.scales.size() != b.scales.size()) return false;
    // Sizes are compared before elements at both levels, which keeps the indices into y in range.
    auto sameStacks = [](const std::vector<SortStackValues>& x, const std::vector<SortStackValues>& y) {
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i) {
            if (x[i].size() != y[i].size()) return false;
            for (size_t k = 0; k < x[i].size(); ++k)
                if (x[i][k].color != y[i][k].color || x[i][k].value != y[i][k].value) return false;
        }
        return true;
    };
    for (size_t i = 0; i < a.scales.size(); ++i)
        if (a.scales[i].phantomStackCount != b.scales[i].phantomStackCount ||
            !sameStacks(a.scales[i].left, b.scales[i].left) ||
            !sameStacks(a.scales[i].right, b.scales[i].right))
            return false;
    return true;
}

// Three outcomes: no weight leaves the search free, a weight on a listed stack gives its index
// (the third stack gives 2), and a weight on no listed stack gives -1, which still counts as a
// preference and so is not the same as none.
SortPreference preferenceFor(const engine::Handle<Weight>& preferred,
                             const std::vector<WeightStack*>& stacks) {
    Weight* weight = preferred.get();
    if (!weight) return SortPreference::none();
    WeightStack* own = weight->stack.get();
    const auto at = std::find(stacks.begin(), stacks.end(), own);
    return SortPreference::onStack(own && at != stacks.end() ? int(at - stacks.begin()) : -1);
}

}  // namespace

bool SortScaleAutosolver::stillSearched(const SortScalePosition& position,
                                        const std::vector<engine::Handle<WeightStack>>& stacks) {
    // The answer is for the position searched; one changed meanwhile gets none.
    ScaleController* now = scaleController.get();
    // Filled by readPosition on the left of the ||, before std::equal reads it. Both tests are
    // needed: equal values may sit in other stacks, and the same stacks may hold other weights. A
    // different number of stacks also fails std::equal.
    std::vector<WeightStack*> nowStacks;
    if (!now || !samePosition(readPosition(*now, &nowStacks), position) ||
        !std::equal(stacks.begin(), stacks.end(), nowStacks.begin(), nowStacks.end(),
                    [](const engine::Handle<WeightStack>& h, WeightStack* s) { return h.get() == s; })) {
        engine::Log::info("The scales changed during the search; no move", this);
        return false;
    }
    return true;
}

void SortScaleAutosolver::describe(engine::TypeBuilder<SortScaleAutosolver>& t) {
    t.field("scaleController", &SortScaleAutosolver::scaleController)
        .field("maxIterationsPerFrame", &SortScaleAutosolver::maxIterationsPerFrame);
}

// Colour numbers run across all scales of one reading, so a colour on two scales keeps one number.
// `stacks` may be null; otherwise it is appended to, not cleared, so callers pass an empty list.
SortScalePosition SortScaleAutosolver::readPosition(const ScaleController& controller,
                                                    std::vector<WeightStack*>* stacks) {
    SortScalePosition position;
    std::vector<engine::Color> palette;
    auto colorNumber = [&](engine::Color c) {
        for (size_t i = 0; i < palette.size(); ++i)
            if (WeightStack::sameColor(palette[i], c)) return int(i);
        palette.push_back(c);
        return int(palette.size()) - 1;
    };
    for (Scale* scale : controller.getScales()) {
        SortScaleValues values;
        values.phantomStackCount = scale->phantomStackCount;
        // Left before right must match SortScalePosition::flatStacks, or a move's indices would
        // name the wrong stacks. A missing plate adds nothing to the values or to the pointer
        // list, so the two stay aligned.
        for (bool left : {true, false}) {
            ScalePlate* plate = scale->getPlate(left);
            if (!plate) continue;
            for (WeightStack* stack : plate->getWeightStacks()) {
                SortStackValues weights;
                for (Weight* w : stack->getWeights())
                    weights.push_back({colorNumber(w->color), w->weight});
                (left ? values.left : values.right).push_back(std::move(weights));
                if (stacks) stacks->push_back(stack);
            }
        }
        position.scales.push_back(std::move(values));
    }
    return position;
}

void SortScaleAutosolver::autosolveNextMove() {
    startTask(doAutosolve());
}

engine::Task SortScaleAutosolver::doAutosolve() {
    // Tested before scaleController is touched, since a running search reads that handle again in
    // stillSearched.
    if (isSearching()) co_return;
    BalanceScaleLevel* level = BalanceScaleLevel::enclosing(&transform());
    LevelConfigurator* configurator = level ? level->configurator.get() : nullptr;
    auto* sort =
        dynamic_cast<SortScaleController*>(configurator ? configurator->scaleController.get() : nullptr);
    scaleController = sort;
    if (!sort) co_return;
    co_await doGetBestMove(engine::Handle<Weight>(sort->getFocusedWeight()));
    WeightStack* source = from.get();
    WeightStack* target = to.get();
    // The search may have spanned frames, so the raw `sort` pointer is used only when the handle
    // still yields the same controller.
    if (source && target && scaleController.get() == sort) sort->simulateMove(source, target);
}

engine::Task SortScaleAutosolver::doGetBestMove(engine::Handle<Weight> preferredWeight) {
    if (isSearching()) {
        engine::Log::info("Autosolver is already searching; request ignored", this);
        co_return;
    }
    // Lives in the coroutine's frame, so it stays set across every wait and is released at each
    // co_return below.
    SearchMark mark(searching_);
    iterationIndex = 0;
    totalIterationCount = 0;
    // Reset ahead of the early returns, so a search without an answer cannot leave the previous
    // move to be played.
    from = nullptr;
    to = nullptr;
    lastColorSearch = {};
    lastPermutationsMade = lastPermutationsKept = 0;
    ScaleController* controller = scaleController.get();
    if (!controller) co_return;

    std::vector<WeightStack*> stackPointers;
    const SortScalePosition position = readPosition(*controller, &stackPointers);
    // Handles, not the raw pointers, are kept over the frame waits, because stacks may be
    // destroyed meanwhile.
    const std::vector<engine::Handle<WeightStack>> stacks(stackPointers.begin(), stackPointers.end());
    const SortPreference preference = preferenceFor(preferredWeight, stackPointers);

    // Both searches are spread over frames, `maxIterationsPerFrame` + 1 nodes or steps a frame.
    const long budget = long(std::max(0, maxIterationsPerFrame)) + 1;
    // Without a frame wait nothing else had a chance to change the scales, so the colour answer
    // then skips the recheck.
    bool sliced = false;
    {
        // The inner block frees this search before the balancing one is built; only its result
        // stays, in lastColorSearch.
        SortColorSearch colorSearch(position, preference);
        while (!colorSearch.run(budget)) {
            sliced = true;
            ++totalIterationCount;
            co_await engine::nextFrame();
        }
        lastColorSearch = colorSearch.result();
    }
    const SortColorSearch::Result& found = lastColorSearch;
    iterationIndex = found.iterations;
    if (found.completeCount == 0) engine::Log::info("Couldn't find solutions, returning incomplete", this);
    // Incomplete moves count only when there is no complete one: 0 complete and 3 incomplete log 3
    // moves.
    const int moves = found.completeCount > 0 ? found.completeCount : found.incompleteCount;
    engine::Log::info("Moves: " + std::to_string(moves) +
                          " Incomplete : " + std::to_string(found.incompleteCount) +
                          " Iterations: " + std::to_string(found.iterations),
                      this);
    // Ends the task even when the preference or a changed position leaves no usable move; the
    // balancing search is not a fallback for those cases.
    if (found.foundAny()) {
        if (found.move.valid() && (!sliced || stillSearched(position, stacks))) {
            from = stacks[size_t(found.move.from)];
            to = stacks[size_t(found.move.to)];
        }
        co_return;
    }

    // Every stack holds one colour and nothing moves: look for a balancing assignment.
    SortPermutationSearch search(position, preference);
    // The counters start again for this phase; the colour search's figures remain in
    // lastColorSearch.
    iterationIndex = 0;
    totalIterationCount = 0;
    while (!search.run(budget)) {
        ++totalIterationCount;
        engine::Log::info("iteration " + std::to_string(totalIterationCount), this);
        iterationIndex = 0;
        co_await engine::nextFrame();
    }
    // The steps of the last slice: with a budget of 1001, 2500 steps run as 1001, 1001 and 498,
    // leaving 498 here and 2 in totalIterationCount.
    iterationIndex = int(search.stepsTaken() % budget);
    lastPermutationsMade = search.permutationsMade();
    lastPermutationsKept = search.permutationsKept();
    const SortMove move = search.result();
    if (!move.valid()) co_return;
    // Checked even if the loop above never waited, since the colour search before it may have.
    if (!stillSearched(position, stacks)) co_return;
    from = stacks[size_t(move.from)];
    to = stacks[size_t(move.to)];
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::SortScaleAutosolver)
