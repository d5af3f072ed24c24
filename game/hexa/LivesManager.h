// The hexagon family's lives. Empty for now: the game manager holds it so the views and popups that count
// lives can find it.
#pragma once

#include "engine/scene/component.h"

namespace Hexa {

class LivesManager : public engine::Behaviour {
    PP_TYPE(LivesManager, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<LivesManager>&) {}
};

}  // namespace Hexa
