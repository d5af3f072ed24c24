// Placed in a level that ends by itself: when it starts, the loaded level is given a no-op completion
// handler; after one frame and `delay` seconds the level finishes with success (its complete hook runs
// first, an exception from it is logged), the level-completed event goes out and the game advances to the
// next level behind a message transition (when `message` is set) or the plain game transition.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/task/task.h"

class FadeThroughAndGoToNextLevelImmediately : public engine::Behaviour {
    PP_TYPE(FadeThroughAndGoToNextLevelImmediately, engine::Behaviour)
  public:
    float delay = 0;
    float duration = 0;
    std::string message;

    static void describe(engine::TypeBuilder<FadeThroughAndGoToNextLevelImmediately>& t);

  protected:
    void start() override;

  private:
    engine::Task doFadeThrough();
};
