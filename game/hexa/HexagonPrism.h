// Gives its object's MeshFilter a flat hexagonal prism (corners at +-x, flat sides facing +-z), shared by
// every prism of the same size.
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

    static void describe(engine::TypeBuilder<HexagonPrism>& t);
    static std::shared_ptr<engine::Mesh> mesh(float radius, float height);

  protected:
    void awake() override;
};

}  // namespace Hexa
