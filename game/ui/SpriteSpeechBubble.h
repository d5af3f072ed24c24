// Makes its object show a picture bubble: each time it is enabled it waits delayBeforeShowing and asks the
// scene's bubble host for one; each time it is disabled it removes its object's bubbles (slowly). A show
// still pending when it is disabled still comes up.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class Camera;
}

class SpriteSpeechBubble : public engine::Behaviour {
    PP_TYPE(SpriteSpeechBubble, engine::Behaviour)
  public:
    float delayBeforeShowing = 0;
    std::shared_ptr<engine::Sprite> sprite;
    float width = 0;
    float height = 0;
    engine::Color color = engine::Color::white();
    engine::Handle<engine::Camera> optionalCamera;  // none: the main camera

    static void describe(engine::TypeBuilder<SpriteSpeechBubble>& t);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task doShow();
};
