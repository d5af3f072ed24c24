// The texts over the hexagon board: the level number, the goal count against the goal, and the coins the
// counters show. Refreshed every frame from the game manager and the board generator.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/text.h"

namespace Hexa {

class HexaBoardHud : public engine::Behaviour {
    PP_TYPE(HexaBoardHud, engine::Behaviour)
  public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> goalText;
    engine::Handle<engine::Text> coinText;

    static void describe(engine::TypeBuilder<HexaBoardHud>& t);

  protected:
    void lateUpdate() override;
};

}  // namespace Hexa
