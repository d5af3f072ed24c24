// Every balance level: it sets the physics gravity when it first runs, has the active level sequence
// attach its configurator when it starts (count or sort), starts the configurator's tutorial a frame
// later, and on success plays the celebration, then takes the HUD away one second later, before the
// completion screen.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/balancescale/LevelConfigurator.h"
#include "game/core/Level.h"

namespace BalanceScale {

class BalanceScaleLevelUI;

class BalanceScaleLevel : public Level {
    PP_TYPE_NAMED(BalanceScaleLevel, Level, "BalanceScale.BalanceScaleLevel")
  public:
    static constexpr float kDefaultGravity = -9.81f;
    static constexpr float kHudLingerSeconds = 1.0f;

    // Signed gravity along the world up axis.
    float gravity = kDefaultGravity;
    engine::Handle<LevelConfigurator> configurator;

    static void describe(engine::TypeBuilder<BalanceScaleLevel>& t);

    void startLevel() override;
    void showLevelCompletionUi() override;
    void showConfetti() override;

    // The HUD when it is the family's; none otherwise (a HUD of another type is logged once, naming the
    // level, and callers skip their HUD calls).
    BalanceScaleLevelUI* getUi();
    // The level above `transform`, else the game manager's current level when it is a balance level.
    static BalanceScaleLevel* enclosing(engine::Transform* transform);
    // The controller's save, when the configurator has one.
    void saveLevel();
    void configureCountLevel();
    void configureSortLevel();
    bool canShowUndo() const { return true; }

  protected:
    void start() override;

  private:
    template <class T>
    void attachConfigurator();
    engine::Task doStartLevel();
    engine::Task doShowLevelCompletion();

    bool wrongHudReported_ = false;
};

}  // namespace BalanceScale
