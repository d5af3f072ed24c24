// The screen shown when no level of the game's level structure can be loaded: a full-screen panel with a
// centred label saying so, drawn over everything, so that broken level content shows what happened
// instead of an empty frame. It is built in code, since the content it would come from may be what broke.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Text;
}

class NoPlayableLevelScreen : public engine::Behaviour {
    PP_TYPE(NoPlayableLevelScreen, engine::Behaviour)
  public:
    static inline const std::string kMessage = "No level can be loaded";

    engine::Handle<engine::Text> label;

    // Builds the screen in the active scene, or hands back the one already shown.
    static NoPlayableLevelScreen* show();
};
