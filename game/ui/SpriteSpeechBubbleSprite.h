// A bubble showing a picture of a given size on a background 50 larger each way, tinted with `color`
// together with its tail.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class Image;
}

class SpriteSpeechBubbleSprite : public OverheadSpeechSprite {
    PP_TYPE(SpriteSpeechBubbleSprite, OverheadSpeechSprite)
  public:
    static constexpr float kBackgroundMargin = 50;

    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Image> fg;
    engine::Handle<engine::Image> tail;
    std::shared_ptr<engine::Sprite> sprite;
    float width = 0;
    float height = 0;
    engine::Color color = engine::Color::white();

    static void describe(engine::TypeBuilder<SpriteSpeechBubbleSprite>& t);

  protected:
    void start() override;
};
