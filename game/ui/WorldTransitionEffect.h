// A 3D effect placed in front of the main camera that screens show and hide around a change: its
// animator plays "Show" and "Hide", and hiding destroys it 1.5 s later. When it starts it colours its
// renderers, the i-th with colors[i] (renderers beyond the list keep theirs).
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace engine {
class GameObject;
}

class WorldTransitionEffect : public engine::Behaviour {
    PP_TYPE(WorldTransitionEffect, engine::Behaviour)
  public:
    static constexpr float kDestroyAfterHideSeconds = 1.5f;

    std::vector<engine::Color> colors;

    static void describe(engine::TypeBuilder<WorldTransitionEffect>& t);

    // A copy of the template under the main camera, with the template's local pose; none without a
    // camera or an effect on the template.
    static WorldTransitionEffect* createEffectInstance(const engine::GameObject& effectTemplate);

    void show();
    void hide();
    void hideWithDelay(float delay);

  protected:
    void start() override;

  private:
    void setTrigger(const char* trigger);
    engine::Task doHideWithDelay(float delay);
};
