// A bar image that draws a progress provider's value as its fill amount: full at progress 1, emptying as
// progress falls.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}
class ProgressProvider;

class LevelProgressBar : public engine::Behaviour {
    PP_TYPE(LevelProgressBar, engine::Behaviour)
  public:
    engine::Handle<ProgressProvider> progressProvider;
    // Drawn in its own fill mode (radial or horizontal).
    engine::Handle<engine::Image> progressBarFill;

    static void describe(engine::TypeBuilder<LevelProgressBar>& t);

  protected:
    void update() override;
};
