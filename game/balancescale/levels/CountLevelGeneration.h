// How a count level is made, on plain value lists: draw values of the allowed kinds that split into two
// equal halves, optionally one spare value more, then scatter them over the plates so that solving takes
// more than a few moves. Also the level parameters that grow with the level index. Nothing here touches
// the scene; a generator of none means the shared one.
#pragma once

#include <optional>
#include <vector>

#include "engine/random/random.h"
#include "game/balancescale/CountWeightConfig.h"
#include "game/balancescale/solvers/CountScaleSolution.h"

namespace BalanceScale {

// What a generated count level asks for at one level index.
struct CountLevelParameters {
    int weightCount = 4;
    // How many of the allowed kinds, from the first, the level draws from.
    int kindCount = 0;
    bool allowPhantomSpace = false;
};

class CountLevelGeneration {
  public:
    static constexpr float kMaxImbalanceRatio = 0.25f;
    // Balanced draws tried before a generation attempt gives up; each failure draws one value more.
    static constexpr int kBalanceTries = 4;
    // A start this short (in moves) is perturbed by random moves, at most kMaxPerturbations times.
    static constexpr int kLowMoveCount = 3;
    static constexpr int kMaxPerturbations = 10;
    static constexpr int kFirstKindCount = 3;

    // weightCount = 4 + ceil(ln n) (single precision); one more kind every `introduceEvery` levels from 3
    // (never more than `availableKinds`; no more than 3 when `introduceEvery` is 0 or less); the spare box
    // from `phantomLevel` on.
    static CountLevelParameters parametersForLevel(int levelIndex, int introduceEvery, int phantomLevel,
                                                   int availableKinds);
    static int weightCountForLevel(int levelIndex);

    // `weightCount` values of the allowed kinds whose two halves weigh the same, the left half first;
    // none (warned "Couldn't find balance") when no draw of up to kBalanceTries splits.
    static std::optional<std::vector<int>> generateBalancedWeights(
        const std::vector<CountWeightConfig>& allowedWeightSet, int weightCount, engine::Random* random);
    // Balanced values (plus one spare with allowPhantomSpace) scattered and solved; retried up to
    // `retryCount` times. None when every attempt failed.
    static std::optional<CountScaleSolution> generateLevel(
        const std::vector<CountWeightConfig>& allowedWeights, int weightCount, bool allowPhantomSpace,
        engine::Random* random, int retryCount);
    // Scatters the values over left, right and side and solves; a solution of kLowMoveCount moves or
    // fewer is replaced by a longer one found through single random moves, tried at most
    // kMaxPerturbations times. None when the scattered values have no solution.
    static std::optional<CountScaleSolution> jumbleBalancedWeights(const std::vector<int>& balancedWeights,
                                                                   engine::Random* random);
};

}  // namespace BalanceScale
