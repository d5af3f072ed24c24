// Gives its object's MeshFilter a flat hexagonal prism (corners at +-x, flat sides facing +-z) standing on
// y 0, its top edge bevelled by `bevel`, shared by every prism of the same size. Drawn only: colliders are
// the object's own.
#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Hexa {

class HexagonPrism : public engine::Behaviour {
    PP_TYPE(HexagonPrism, engine::Behaviour)
  public:
    float radius = 0.5f;  // centre to corner
    float height = 0.2f;  // from y 0 up
    float bevel = 0.0f;   // the slanted band round the top, inwards and down

    static void describe(engine::TypeBuilder<HexagonPrism>& t);
    static std::shared_ptr<engine::Mesh> mesh(float radius, float height, float bevel = 0.0f);

  protected:
    void awake() override;
};

}  // namespace Hexa
