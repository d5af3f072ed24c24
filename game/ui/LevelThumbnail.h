// The picture a level shows on the level-selection screen; data for the templates.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

// Holds values only and overrides no engine callback, so what appears on screen, and when, is up
// to the code that reads these fields. An untouched component has no sprite, white for both
// colours and no delay.
class LevelThumbnail : public engine::Behaviour {
    PP_TYPE(LevelThumbnail, engine::Behaviour)
  public:
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::white();
    engine::Color bgColor = engine::Color::white();
    float delayBeforeShowing = 0;

    static void describe(engine::TypeBuilder<LevelThumbnail>& t) {
        t.field("sprite", &LevelThumbnail::sprite)
            .field("color", &LevelThumbnail::color)
            .field("bgColor", &LevelThumbnail::bgColor)
            .field("delayBeforeShowing", &LevelThumbnail::delayBeforeShowing);
    }
};
