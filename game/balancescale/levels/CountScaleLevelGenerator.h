// Sets up a generated count level from its index: how many weights, which kinds and whether the spare
// box is offered grow with the index, and a generator seeded from the index makes every level repeat.
// A template of it sits in the registry; the count configurator places a copy under itself, sets the
// index and starts generate. Its developer buttons add sized weights or step through levels.
// Its authored numbers are checked before a level is made from them: an empty weight list, weights or a
// weight count out of range refuse the level with one error naming the template's file and the field.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/balancescale/CountWeightConfig.h"
#include "game/balancescale/WeightSize.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/util/DebugActionButtonHolder.h"

namespace engine {
class Transform;
}

namespace BalanceScale {

class BalanceScaleLevel;
class Weight;

class CountScaleLevelGenerator : public LevelStartAwareBehavior, public DebugActionButtonHolder {
    PP_TYPE_NAMED(CountScaleLevelGenerator, LevelStartAwareBehavior, "BalanceScale.CountScaleLevelGenerator")
  public:
    // 0: no seeding and no parameters from the level; otherwise added to the level index as the seed.
    int randomSeed = 0;
    int levelIndex = 0;
    int introduceNewWeightEveryXLevel = 5;
    int levelIndexToIntroducePhantom = 10;
    DebugActionButton test;
    DebugActionButton addSmall;
    DebugActionButton addMedium;
    DebugActionButton addBig;
    DebugActionButton removeSmall;
    DebugActionButton removeMedium;
    DebugActionButton removeBig;
    DebugActionButton generateLevel;
    DebugActionButton prevLevel;
    DebugActionButton nextLevel;
    DebugActionButton saveLevel;
    // The developer buttons' stack: the left plate's stacks, then the right plate's.
    int stackIndex = 0;
    engine::Handle<BalanceScaleLevel> level;
    // The weight kinds in order of introduction.
    std::vector<CountWeightConfig> allowedWeights;
    // Must be above 0 on the template; recomputed for each level.
    int weightCount = 4;
    bool allowPhantomSpace = false;
    // The developer weight-count check's level index.
    float logTest = 16;
    // The template it was made from (set by the count configurator), named in its errors.
    std::string sourcePath;

    static constexpr int kMaxWeight = 99;
    static constexpr int kMaxWeightCount = 64;

    static void describe(engine::TypeBuilder<CountScaleLevelGenerator>& t);

    void initialize() override;
    // Next frame: generateNewLevel.
    void generate();
    engine::Task doGenerateNewLevel();
    // The level's parameters from levelIndex, handed to the level's count configurator to build.
    void generateNewLevel();
    // A weight of that size class's value (2, 3 or 5) under `parent`, configured from the weight table;
    // none when there is no weight template or the table lacks the value.
    static Weight* createWeight(WeightSize weightSize, engine::Transform* parent);
    void handleDebugButtonPressed(const DebugActionButton& property) override;
    // The first problem of its authored numbers as "<field>: <what is wrong>", empty when levels can be
    // made from them.
    std::string problem() const;
    // sourcePath, or a stand-in name for a generator made in code.
    std::string fileName() const;

  private:
    void addDebugWeight(WeightSize size);
    bool everyWarned_ = false;
};

}  // namespace BalanceScale
