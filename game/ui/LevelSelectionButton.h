// One level's button on the level-selection screen: a focus frame for the current level and a lock for
// levels not reached yet.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LevelSelectionButton : public engine::Behaviour {
    PP_TYPE(LevelSelectionButton, engine::Behaviour)
  public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> focus;
    engine::Handle<engine::Image> lockImage;
    engine::Handle<engine::Text> text;

    static void describe(engine::TypeBuilder<LevelSelectionButton>& t);

    // Shows the focus frame exactly when `focused`.
    void setFocused(bool focused);
    // Shows the lock exactly when `locked`.
    void setLocked(bool locked);
};
