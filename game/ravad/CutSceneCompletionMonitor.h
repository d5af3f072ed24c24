// Moves the cut scene it sits under on once its requirement reads 1 and a confirming reading agrees: it
// polls every 0.25 s (at the end of the frame), then confirms floor(delay / 10) times (at least once) at
// 0.1 s steps; a failed confirmation goes back to polling. Polling stops for good when the monitor is
// found inactive or disabled. Waits run on scaled game time.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/CutScene.h"
#include "game/core/ProgressProvider.h"

class CutSceneCompletionMonitor : public engine::Behaviour {
    PP_TYPE(CutSceneCompletionMonitor, engine::Behaviour)
  public:
    static constexpr float kPollSeconds = 0.25f;
    static constexpr float kConfirmSeconds = 0.1f;

    engine::Handle<ProgressProvider> progressProvider;
    engine::Handle<CutScene> cutScene;
    float delay = 1.5f;

    static void describe(engine::TypeBuilder<CutSceneCompletionMonitor>& t);

    // The requirement reads 1 (or within a millionth of it) or more.
    bool isComplete();
    // Advances the cut scene now.
    void notifyLevelComplete();
    // How many confirming readings follow the first one: floor(delay / 10), at least 1.
    int confirmationCount() const;

  protected:
    void start() override;

  private:
    engine::Task monitor();
};
