// Builds or finds a balance level's scales, stacks and weights when the level starts. The two kinds
// (count and sort) each select their own level sequence as the active one when they configure, so that
// the game manager's bookkeeping applies to the kind just played.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include "engine/random/random.h"
#include "engine/task/task.h"
#include "game/balancescale/CountScaleController.h"
#include "game/balancescale/CountWeightConfig.h"
#include "game/balancescale/ScaleController.h"
#include "game/balancescale/SortScaleController.h"
#include "game/balancescale/levels/CountScaleLevelGenerator.h"
#include "game/balancescale/levels/SortLevelDraw.h"
#include "game/balancescale/solvers/CountScaleSolution.h"
#include "game/util/ReleaseFlag.h"

namespace BalanceScale {

class BalanceScaleLevel;
class SortScaleHint;
class Weight;

class LevelConfigurator : public engine::Behaviour {
    PP_TYPE_NAMED(LevelConfigurator, engine::Behaviour, "BalanceScale.LevelConfigurator")
  public:
    engine::Handle<BalanceScaleLevel> level;
    // The level's controller: the first found within five levels below the level.
    engine::Handle<ScaleController> scaleController;

    // Finds the level and its controller.
    virtual void configure();
    // The tutorial's hint; none here.
    virtual SortScaleHint* showHint() { return nullptr; }
    // One frame after the level started: tutorials.
    virtual void startLevel() {}
    // Removes the sort hint found within five levels below the configurator.
    virtual void hideHint();
    // The puzzle was solved.
    virtual void handleCompleted() {}
};

class CountLevelConfigurator : public LevelConfigurator {
    PP_TYPE_NAMED(CountLevelConfigurator, LevelConfigurator, "BalanceScale.CountLevelConfigurator")
  public:
    static constexpr int kGenerationRetries = 5;

    engine::Handle<CountScaleController> countScaleController;
    // The copy of the registry's generator template, on generated levels.
    engine::Handle<CountScaleLevelGenerator> levelGenerator;
    // What the last generation made: the start, the balanced target and the moves between.
    std::optional<CountScaleSolution> solution;

    // Generated levels hand over to the registry's generator; other levels use the template's count
    // controller, or an empty standard scale without one.
    void configure() override;
    // Replaces the count controller with a fresh copy of the registry's count scale under the level.
    void recreateNewController();
    // Hangs a count plate on either hook of the controller's scale and offers the hint button.
    void initializeScale();
    // The hint button: the count autosolver on this object (added when absent) plays one move.
    void handleHintButton();
    // Once per level: the hint button goes.
    void handleCompleted() override;
    // Rebuilds the level from these values; the spare box comes exactly when allowPhantomSpace is set.
    void regenerateLevel(const std::vector<CountWeightConfig>& allowedWeightSet, int weightCount,
                         bool allowPhantomSpace, engine::Random* random);
    // Over three frames: a generated solution and an empty scale, the spare box when wanted or when the
    // solution uses the side, then the weights of its start.
    engine::Task doRegenerateLevel(std::vector<CountWeightConfig> allowedWeights, int weightCount,
                                   bool allowPhantomSpace, bool forceShowPhantomBox,
                                   std::optional<engine::Random> random);
    // A weight of the kind, made from the registry's count-weight template under this object.
    Weight* createWeight(const CountWeightConfig& config);

  private:
    bool completed_ = false;
};

class SortLevelConfigurator : public LevelConfigurator {
    PP_TYPE_NAMED(SortLevelConfigurator, LevelConfigurator, "BalanceScale.SortLevelConfigurator")
  public:
    std::shared_ptr<ReleaseFlag> hintTextReleaseFlag;
    engine::Handle<SortScaleController> sortScaleController;

    // Levels within the hand-made set use their asset (unless the template holds a sort controller);
    // later ones are generated from a generator seeded with the level index.
    void configure() override;
    // A child "Hint" guiding through the solver's next move: hand and, on level 1, bubbles.
    SortScaleHint* showHint() override;
    void startLevel() override;
    void hideHint() override;
    // Once per level: the hint button goes.
    void handleCompleted() override;
    // Draws the counts with `random` (the process-wide generator when none), then generates.
    void regenerateLevel(SortLevelCounts& drawn, engine::Random* random);
    void regenerateLevel(int weightStackCount, int colorCount, int weightCountPerStack,
                         engine::Random* random);
    // Builds the scale group for the stack count and fills it, with the level template's generators.
    void doRegenerateLevel(int weightStackCount, int colorCount, int weightCountPerStack,
                           engine::Random* random);
    // The hint button: the sort autosolver on this object (added when absent) plays one move; the button
    // stays available.
    void handleHintButton();

  private:
    void showHintText(const std::string& text);
    void releaseHintText();
    // Every 0.5 s while enabled: once `done` holds, the text becomes `next` (unless the puzzle is complete).
    engine::Task doMonitorForNextHint(bool (SortLevelConfigurator::*done)() const, std::string next);
    bool hasFocusedWeight() const;
    bool areAllColorsSorted() const;
    bool completed_ = false;
};

}  // namespace BalanceScale
