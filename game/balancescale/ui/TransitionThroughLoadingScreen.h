// Passes from the completion screen to the next level through the loading screen. transition() at once
// plays a circle-corner transition whose action shows the loading screen (a frame later), and starts the
// exit: after a time drawn uniformly from `duration` (counted from the call) a second circle-corner
// transition takes the loading screen away (a frame later) and runs onCompleted's task behind its cover.
// The second transition runs onCompleted even when the loading screen never came (and a loading screen
// whose turn comes after that is not shown). The component's
// object goes once onCompleted's task has ended.
#pragma once

#include <functional>

#include "engine/random/float_range.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/GameScreen.h"

namespace BalanceScale {

class GameLoadingUI;

class TransitionThroughLoadingScreen : public engine::Behaviour {
    PP_TYPE_NAMED(TransitionThroughLoadingScreen, engine::Behaviour,
                  "BalanceScale.TransitionThroughLoadingScreen")
  public:
    static inline const char* const kObjectName = "TransitionThroughLoadingScreen";

    // The task to run behind the loading screen; set by the creator before transition().
    std::function<engine::Task()> onCompleted;
    engine::Handle<GameLoadingUI> gameLoadingUi;
    // Seconds the loading screen stays, drawn once per transition().
    engine::FloatRange duration{1, 2.5f};
    // The time drawn by the last transition(); negative before.
    float exitDelay = -1;

    static void describe(engine::TypeBuilder<TransitionThroughLoadingScreen>& t);

    void transition();
    // The editor's preview: the same as transition().
    void generate() { transition(); }
    // Plays a new instance of the family's circle-corner transition around `action`; without one the
    // action's task runs on this component.
    void createTransition(GameTransition::Action action);

  private:
    engine::Task doExit(float delay);
    static engine::Task doShowLoadingScreen(engine::Handle<TransitionThroughLoadingScreen> self);
    static engine::Task doLeave(engine::Handle<TransitionThroughLoadingScreen> self);
    static engine::Task doRun(GameTransition::Action action);

    // Set once the second transition has covered the screen.
    bool leaving_ = false;
};

}  // namespace BalanceScale
