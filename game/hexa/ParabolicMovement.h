// A developer view of the flight arc: in a developer build, Space flies each listed transform to hexa2
// along the arc (1 s each, 0.15 s apart), turning it half a turn about z on the way.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class ParabolicMovement : public engine::Behaviour {
    PP_TYPE(ParabolicMovement, engine::Behaviour)
  public:
    static constexpr float kHeight = 2.5f;
    static constexpr float kSeconds = 1.f;
    static constexpr float kStagger = 0.15f;
    static constexpr int kPoints = 10;

    std::vector<engine::Handle<engine::Transform>> hexaList;
    engine::Handle<engine::Transform> hexa2;

    static void describe(engine::TypeBuilder<ParabolicMovement>& t);

    // The flight itself (what Space starts).
    void fly();

  protected:
    void update() override;
};

}  // namespace Hexa
