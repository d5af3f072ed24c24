/*
 * Chooses the settings of a count level and asks the level's count configurator to regenerate with
 * them. A call to generate waits a frame and then takes the same path as the level buttons: check
 * the settings, derive the count, the kinds and the random source from the level index and seed,
 * then regenerate. A bad setting or a missing configurator is logged and ends the attempt. Other
 * debug buttons put single weights on one stack of the scale.
 */
#include "game/balancescale/levels/CountScaleLevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScaleLevel.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/balancescale/PredefinedWeight.h"
#include "game/balancescale/Scale.h"
#include "game/balancescale/WeightStack.h"
#include "game/balancescale/levels/CountLevelGeneration.h"

namespace BalanceScale {

void CountScaleLevelGenerator::describe(engine::TypeBuilder<CountScaleLevelGenerator>& t) {
    t.field("randomSeed", &CountScaleLevelGenerator::randomSeed)
        .field("levelIndex", &CountScaleLevelGenerator::levelIndex)
        .field("introduceNewWeightEveryXLevel", &CountScaleLevelGenerator::introduceNewWeightEveryXLevel)
        .field("levelIndexToIntroducePhantom", &CountScaleLevelGenerator::levelIndexToIntroducePhantom)
        .field("stackIndex", &CountScaleLevelGenerator::stackIndex)
        .field("allowedWeights", &CountScaleLevelGenerator::allowedWeights)
        .field("weightCount", &CountScaleLevelGenerator::weightCount)
        .field("allowPhantomSpace", &CountScaleLevelGenerator::allowPhantomSpace)
        .field("logTest", &CountScaleLevelGenerator::logTest);
}

void CountScaleLevelGenerator::initialize() {
    level = BalanceScaleLevel::enclosing(&transform());
}

void CountScaleLevelGenerator::generate() {
    startTask(doGenerateNewLevel());
}

engine::Task CountScaleLevelGenerator::doGenerateNewLevel() {
    co_await engine::nextFrame();
    generateNewLevel();
}

// Returns the first problem found, or an empty string when there is none. Kinds are named by
// position from 0, as in allowedWeights/2/weight for the third.
std::string CountScaleLevelGenerator::problem() const {
    if (allowedWeights.empty()) return "allowedWeights: the list of weight kinds is empty";
    for (size_t i = 0; i < allowedWeights.size(); ++i) {
        const int w = allowedWeights[i].weight;
        if (w < 1 || w > kMaxWeight)
            return "allowedWeights/" + std::to_string(i) + "/weight: " + std::to_string(w) +
                   " is out of range (1 to " + std::to_string(kMaxWeight) + ")";
    }
    if (weightCount < 1 || weightCount > kMaxWeightCount)
        return "weightCount: " + std::to_string(weightCount) + " is out of range (1 to " +
               std::to_string(kMaxWeightCount) + ")";
    return {};
}

std::string CountScaleLevelGenerator::fileName() const {
    return sourcePath.empty() ? std::string("(count level generator made in code)") : sourcePath;
}

void CountScaleLevelGenerator::generateNewLevel() {
    const int n = std::max(1, levelIndex);
    // Checked before anything is changed, so a refused level keeps its fields. The weightCount
    // tested is the one left from before, not the one worked out below.
    if (const std::string found = problem(); !found.empty()) {
        engine::Log::error(fileName() + ": " + found + "; count level " + std::to_string(n) + " is refused",
                           this);
        return;
    }
    // Without a seed the level has four weights, draws from all kinds and keeps allowPhantomSpace
    // as set; the level index plays no part.
    weightCount = 4;
    std::optional<engine::Random> seeded;
    std::vector<CountWeightConfig> kinds = allowedWeights;
    if (randomSeed != 0) {
        // Widened to 64 bits before adding, so large values can't overflow an int. The same level
        // and seed start the same sequence; level 7 with seed 100 starts from 107.
        seeded.emplace(uint64_t(int64_t(n) + int64_t(randomSeed)));
        if (introduceNewWeightEveryXLevel <= 0 && !everyWarned_) {
            everyWarned_ = true;
            engine::Log::warning("CountScaleLevelGenerator: introduceNewWeightEveryXLevel is " +
                                     std::to_string(introduceNewWeightEveryXLevel) +
                                     "; the level keeps the first kinds",
                                 this);
        }
        const CountLevelParameters p = CountLevelGeneration::parametersForLevel(
            n, introduceNewWeightEveryXLevel, levelIndexToIntroducePhantom, int(allowedWeights.size()));
        allowPhantomSpace = p.allowPhantomSpace;
        weightCount = p.weightCount;
        // The count never exceeds the list's length, so this only drops kinds from the end.
        kinds.resize(size_t(p.kindCount));
    }
    if (!level) level = BalanceScaleLevel::enclosing(&transform());
    BalanceScaleLevel* owner = level.get();
    // A missing level, a missing configurator and one of another type all end as null here.
    auto* configurator = dynamic_cast<CountLevelConfigurator*>(owner ? owner->configurator.get() : nullptr);
    if (!configurator) {
        engine::Log::warning("CountScaleLevelGenerator: the level has no count configurator", this);
        return;
    }
    // The generator is a local, so the pointer passed is good only during this call; null stands
    // for no seed.
    configurator->regenerateLevel(kinds, weightCount, allowPhantomSpace, seeded ? &*seeded : nullptr);
}

// Returns a configured weight or null. A copy without the component, or one that fails to
// configure, is destroyed here, so no half-made weight stays in the scene.
Weight* CountScaleLevelGenerator::createWeight(WeightSize weightSize, engine::Transform* parent) {
    BalanceScalePrefRefs* refs = BalanceScalePrefRefs::Instance();
    engine::GameObject* prefab = refs ? refs->predefinedWeight.get() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::instantiate(*prefab, parent);
    auto* weight = made ? made->getComponent<PredefinedWeight>() : nullptr;
    if (!weight) {
        if (made) engine::destroyImmediate(made);
        return nullptr;
    }
    weight->size = weightSize;
    weight->weight = weightSize == WeightSize::Small ? 2 : weightSize == WeightSize::Medium ? 3 : 5;
    if (!weight->configure()) {
        engine::destroyImmediate(made);
        return nullptr;
    }
    return weight;
}

void CountScaleLevelGenerator::addDebugWeight(WeightSize size) {
    // The chain gives null from the first missing link on, and the stack is found before a weight
    // is made, so a bad index leaves nothing to clean up.
    BalanceScaleLevel* owner = level ? level.get() : BalanceScaleLevel::enclosing(&transform());
    LevelConfigurator* configurator = owner ? owner->configurator.get() : nullptr;
    ScaleController* controller = configurator ? configurator->scaleController.get() : nullptr;
    Scale* scale = controller ? controller->getScale() : nullptr;
    WeightStack* stack = scale ? scale->getWeightStackByIndex(stackIndex) : nullptr;
    if (!stack) {
        engine::Log::warning("CountScaleLevelGenerator: no stack at index " + std::to_string(stackIndex),
                             this);
        return;
    }
    if (Weight* weight = createWeight(size, &transform())) {
        stack->addWeight(weight, false, 0);
        scale->refreshTilt(true);
    }
}

void CountScaleLevelGenerator::handleDebugButtonPressed(const DebugActionButton& property) {
    // Buttons are told apart by address, so the argument must be this object's own member, not a
    // copy.
    if (&property == &test) {
        const float ln = std::log(logTest);
        engine::Log::info("Log " + std::to_string(logTest) + ": " + std::to_string(ln));
        // For a logTest of 10, ln is 2.30, which rounds to 2 and gives 6. The count lasts until
        // the next accepted generation sets its own.
        weightCount = 4 + int(std::nearbyint(ln));
        engine::Log::info("Weight count for level " + std::to_string(logTest) + ": " +
                          std::to_string(weightCount));
    } else if (&property == &addSmall) {
        addDebugWeight(WeightSize::Small);
    } else if (&property == &addMedium) {
        addDebugWeight(WeightSize::Medium);
    } else if (&property == &addBig) {
        addDebugWeight(WeightSize::Big);
    } else if (&property == &generateLevel) {
        generateNewLevel();
    } else if (&property == &nextLevel) {
        ++levelIndex;
        generateNewLevel();
    } else if (&property == &prevLevel) {
        // Stops at 1. With a nonzero seed, going back to a level seeds it with the same number
        // again.
        levelIndex = std::max(1, levelIndex - 1);
        generateNewLevel();
    }
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::CountScaleLevelGenerator)
