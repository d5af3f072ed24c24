// The rule keeper of one balance level: it owns the level's scales, turns touches into focus changes and
// weight moves, re-checks completion one frame after every weight movement and finishes the level when
// the puzzle is solved.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"

namespace BalanceScale {

class BalanceScaleLevel;
class Scale;
class Weight;
class WeightStack;
struct StackedWeight;

class ScaleController : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(ScaleController, LevelStartAwareBehavior, "BalanceScale.ScaleController")
  public:
    // Successive weights of one move leave this much apart.
    static constexpr float kMoveDelayStep = 0.15f;
    static constexpr float kCardMoveDelayStep = 0.05f;

    engine::Handle<BalanceScaleLevel> level;
    engine::Event<> weightFocusListeners;
    engine::Event<> weightMovedListeners;
    bool allowCompletion = true;

    static void describe(engine::TypeBuilder<ScaleController>& t);

    void initialize() override;
    virtual std::vector<Scale*> getScales() const = 0;
    virtual Scale* getScale() const;
    virtual void handleCompleted();
    virtual void handleScaleWeightMoved();
    virtual void undoLastAction() {}
    virtual void handleTouch(engine::Vector2 position) = 0;
    // Writes the level as it stands now back into its content (developer tool).
    virtual void saveLevel() {}
    virtual bool isComplete();
    virtual Weight* getFocusedWeight() const = 0;
    // Only a touch-down counts, and none after the level finished.
    void handleTouchToggled(bool touchdown);

  protected:
    void onDestroy() override;
    // The touch candidates of every plate of every scale, nearest first.
    std::vector<StackedWeight> getSortedStacksForTouch(engine::Vector2 position) const;
    // The delay between the weights of one move.
    static float moveDelayStep();

  private:
    engine::Task doAssessCompletion();

    std::vector<engine::Connection> scaleConnections_;
    engine::Connection touchConnection_;
};

}  // namespace BalanceScale
