// A cloud that streaks across a cloud transition: when it starts it waits `delay`, then slides from where
// it was laid out to past the left edge and jumps back, ten times.
#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class RectTransform;
}

class FastMovingTransitionCloud : public engine::Behaviour {
    PP_TYPE(FastMovingTransitionCloud, engine::Behaviour)
  public:
    static constexpr int kRepeats = 10;

    engine::Vector2 startAnchoredPosition;
    engine::Vector3 startScale;
    engine::Handle<engine::RectTransform> rt;
    bool initialized = false;
    float delay = 0;
    float durationScale = 1;

    static void describe(engine::TypeBuilder<FastMovingTransitionCloud>& t);

  protected:
    void start() override;

  private:
    engine::Task doStart();
};
