// The older sort hint, complete in itself (not a ScaleHint): it guides through the same two taps with the
// same waits, texts and bubbles, but works on the sort group set on it (`scaleGroup`) rather than the
// level's controller, keeps the move as the two stacks, shows each stack's own hand, and has the moved
// weight itself praise the player a quarter second after it lands where it was meant to go. The game
// never creates one; it starts when its generate is called.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

class ReleaseFlag;
class TextSpeechBubble;

namespace engine {
class Transform;
}

namespace BalanceScale {

class BalanceScaleLevel;
class SortScaleAutosolver;
class SortScaleController;
class Weight;
class WeightStack;

class SortScaleHintOld : public engine::Behaviour {
    PP_TYPE_NAMED(SortScaleHintOld, engine::Behaviour, "BalanceScale.SortScaleHintOld")
  public:
    engine::Handle<SortScaleController> scaleGroup;
    engine::Handle<SortScaleAutosolver> autosolver;
    engine::Handle<TextSpeechBubble> currentText;
    engine::Handle<WeightStack> from;
    engine::Handle<WeightStack> to;
    bool isAwaitingFocus = false;
    bool listenerInitialized = false;
    engine::Handle<Weight> expectedWeightToMove;
    engine::TaskHandle showBubbleTask;
    engine::TaskHandle activateTask;
    // Releasing it removes the hand shown now.
    std::shared_ptr<ReleaseFlag> handPointer;
    engine::Handle<BalanceScaleLevel> level;
    bool showHand = true;
    bool showBubble = false;

    static void describe(engine::TypeBuilder<SortScaleHintOld>& t);

    // While the game runs: activate.
    void generate();
    // Stops the running activation and plans anew.
    void activate();
    void hideText();
    void showTextOver(engine::Transform* target, const std::string& message);
    // The stack's own hand; none without a stack or with showHand off.
    void showHandPointer(WeightStack* stack);
    void handleExpectedFocusAcquired();
    // Any weight of the group's scales still in flight.
    bool areWeightsMoving() const;
    void handleScaleFocusChanged();
    void handleScaleWeightMoved();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    BalanceScaleLevel* findLevel();
    engine::Task doActivate();
    engine::Task doShowTextOver(engine::Handle<engine::Transform> target, std::string message);
    engine::Task doShowAffirmation(engine::Handle<Weight> weight);
};

}  // namespace BalanceScale
