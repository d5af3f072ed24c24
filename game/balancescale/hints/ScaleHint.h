// A two-tap guide through the next good move of a balance level: a hand (and, when asked, a bobbing
// bubble "Tap to select") over the weight to pick up, then, once it is focused, "Tap to move here" over
// the place to put it. The subclasses ask their level's autosolver for the move. The hint plans again
// after every weight movement and focus change, waits while weights still fly, and has the landed stack
// praise the player when the expected weight arrives where it was meant to go. One activation task runs at
// a time; the bubble and the hand go away with the hint.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/balancescale/hints/HintBubble.h"

class ReleaseFlag;
class TextSpeechBubble;

namespace engine {
class Transform;
}

namespace BalanceScale {

class BalanceScaleLevel;
class ScaleController;

class ScaleHint : public engine::Behaviour {
    PP_TYPE_NAMED(ScaleHint, engine::Behaviour, "BalanceScale.ScaleHint")
  public:
    static constexpr float kActivationDelay = 0.5f;
    static constexpr float kMovingWeightsPoll = 0.25f;
    static constexpr float kNoMoveRetryDelay = 0.5f;
    static constexpr float kBubbleDelay = 0.15f;
    static constexpr float kAffirmationDelay = 0.25f;
    static constexpr const char* kTapToSelect = "Tap to select";
    static constexpr const char* kTapToMoveHere = "Tap to move here";
    static constexpr const char* kBubbleObjectName = kHintBubbleObjectName;

    engine::Handle<TextSpeechBubble> currentText;
    engine::Handle<engine::Transform> from;
    engine::Handle<engine::Transform> to;
    bool isAwaitingFocus = false;
    bool listenerInitialized = false;
    engine::TaskHandle showBubbleTask;
    engine::TaskHandle activateTask;
    // Releasing it destroys the hand shown now.
    std::shared_ptr<ReleaseFlag> handPointer;
    engine::Handle<BalanceScaleLevel> level;
    bool showHand = true;
    bool showBubble = false;

    static void describe(engine::TypeBuilder<ScaleHint>& t);

    // While the game runs: activate.
    virtual void generate();
    // Stops the running activation and plans anew.
    void activate();
    void hideText();
    void showTextOver(engine::Transform* target, const std::string& message);
    void showHandPointer(engine::Transform* target);
    void handleExpectedFocusAcquired();
    void handleUnexpectedFocusAcquired() { activate(); }
    ScaleController* getScaleController() const;
    // Any weight of the controller's scales still in flight.
    bool areWeightsMoving() const;

    virtual engine::Transform* getTapToSelectTarget() { return from.get(); }
    virtual engine::Transform* getTapToMoveTarget() { return to.get(); }
    virtual void handleScaleFocusChanged() { hideText(); }
    virtual void handleScaleWeightMoved();

  protected:
    void awake() override;
    void onDestroy() override;
    // Fills `from` and `to`, or clears both when there is no move.
    virtual engine::Task doGetFromTo() = 0;
    BalanceScaleLevel* findLevel();

  private:
    engine::Task doActivate();
    engine::Task doShowTextOver(engine::Handle<engine::Transform> target, std::string message);
};

}  // namespace BalanceScale
