/*
 * Builds a count puzzle from plain numbers in two stages: draw values until a balanced split
 * exists, then scatter them and ask the solver for the moves. Failure travels up as an empty
 * optional. The drawing stage is the one that gets repeated; values that scatter into a start
 * without a solution yield none at once.
 */
#include "game/balancescale/levels/CountLevelGeneration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "game/balancescale/WeightUtils.h"
#include "game/balancescale/solvers/CountScaleUtils.h"
#include "game/util/RandomUtils.h"

namespace BalanceScale {

namespace {

std::string joined(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(list[i]);
    }
    return out;
}

// The list must not be empty; generateBalancedWeights turns an empty one away before drawing.
int drawValue(const std::vector<CountWeightConfig>& allowed, engine::Random* random) {
    return allowed[size_t(RandomUtils::getRange(0, int(allowed.size()), random))].weight;
}

}  // namespace

// The index must be at least 1, since the logarithm of 0 has no int value. Level 1 gives 4, level
// 2 gives 4 + ceil(0.69) = 5, and level 20 gives 4 + ceil(2.996) = 7.
int CountLevelGeneration::weightCountForLevel(int levelIndex) {
    // Single precision on purpose: the level sizes follow its rounding.
    return 4 + int(std::ceil(std::log(float(levelIndex))));
}

CountLevelParameters CountLevelGeneration::parametersForLevel(int levelIndex, int introduceEvery,
                                                              int phantomLevel, int availableKinds) {
    CountLevelParameters p;
    p.allowPhantomSpace = levelIndex >= phantomLevel;
    p.weightCount = weightCountForLevel(std::max(1, levelIndex));
    // Whole division makes the steps: level 12 with a new kind every 5 levels gives 12 / 5 + 3 = 5
    // kinds. The cap below lets a caller cut its list to this length.
    const int kinds = introduceEvery > 0 ? levelIndex / introduceEvery + kFirstKindCount : kFirstKindCount;
    p.kindCount = std::clamp(kinds, 0, std::max(0, availableKinds));
    return p;
}

std::optional<std::vector<int>> CountLevelGeneration::generateBalancedWeights(
    const std::vector<CountWeightConfig>& allowedWeightSet, int weightCount, engine::Random* random) {
    if (allowedWeightSet.empty() || weightCount <= 0) return std::nullopt;
    std::vector<int> values;
    values.reserve(size_t(weightCount) + kBalanceTries);
    for (int i = 0; i < weightCount; ++i)
        values.push_back(drawValue(allowedWeightSet, random));
    // With a weightCount of 4, lists of 4, 5, 6 and 7 values are tested, so a split may rest on
    // more values than asked for.
    for (int attempt = 0; attempt < kBalanceTries; ++attempt) {
        if (std::optional<CountScaleUtils::Split> split = CountScaleUtils::findBalancedSubsets(values)) {
            engine::Log::info("Found left: " + joined(split->first) + ", right: " + joined(split->second));
            std::vector<int> out = std::move(split->first);
            out.insert(out.end(), split->second.begin(), split->second.end());
            return out;
        }
        values.push_back(drawValue(allowedWeightSet, random));
    }
    engine::Log::warning("Couldn't find balance");
    return std::nullopt;
}

std::optional<CountScaleSolution> CountLevelGeneration::generateLevel(
    const std::vector<CountWeightConfig>& allowedWeights, int weightCount, bool allowPhantomSpace,
    engine::Random* random, int retryCount) {
    std::optional<std::vector<int>> values = generateBalancedWeights(allowedWeights, weightCount, random);
    while (!values) {
        if (retryCount <= 0) return std::nullopt;
        engine::Log::warning("Retry generation of balanced weights");
        --retryCount;
        values = generateBalancedWeights(allowedWeights, weightCount, random);
    }
    // Drawn after the balance was found, so the spare isn't counted in either half.
    if (allowPhantomSpace) values->push_back(drawValue(allowedWeights, random));
    return jumbleBalancedWeights(*values, random);
}

std::optional<CountScaleSolution> CountLevelGeneration::jumbleBalancedWeights(
    const std::vector<int>& balancedWeights, engine::Random* random) {
    CountScaleUtils::Jumbled lists =
        CountScaleUtils::jumbleWeights(balancedWeights, kMaxImbalanceRatio, random);
    std::optional<CountScaleSolution> solution =
        CountScaleUtils::getSolutionMoves(lists.left, lists.right, lists.side);
    if (!solution) return std::nullopt;
    engine::Log::info("Number of moves: " + std::to_string(solution->moves.size()));
    // Random moves pile up on the same lists, whether or not the solution was replaced. A solution
    // of 2 moves replaced by one of 3 is still low and the loop goes on; one of 4 ends it.
    for (int i = 0; i < kMaxPerturbations && int(solution->moves.size()) <= kLowMoveCount; ++i) {
        engine::Log::info("Number of moves is very low! " + std::to_string(solution->moves.size()));
        WeightUtils::makeOneRandomMove(lists.left, lists.right, 0, random);
        std::optional<CountScaleSolution> other =
            CountScaleUtils::getSolutionMoves(lists.left, lists.right, lists.side);
        // Only a strictly longer solution wins, so the move count never drops.
        if (other && other->moves.size() > solution->moves.size()) {
            engine::Log::info("Swapping solution with one demanding more moves! " +
                              std::to_string(other->moves.size()));
            solution = std::move(other);
        }
    }
    return solution;
}

}  // namespace BalanceScale
