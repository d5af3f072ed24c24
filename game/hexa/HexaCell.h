// One hexagonal tile of a stack: its mesh takes the colour's material and both icons its surface picture.
#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class HexaCell : public engine::Behaviour {
    PP_TYPE(HexaCell, engine::Behaviour)
  public:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    // The surface picture's renderers (quads drawing the sprite's texture).
    engine::Handle<engine::MeshRenderer> icon1;
    engine::Handle<engine::MeshRenderer> icon2;

    static void describe(engine::TypeBuilder<HexaCell>& t);

    // Takes the look of entry colorID of the game manager's colour table; an entry outside the table
    // leaves the look as it is.
    void initCell(int colorID);
};

}  // namespace Hexa
