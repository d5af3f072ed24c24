// A vehicle's flashing lights: one material slot of a renderer fades from its own colour to toColor and
// back, duration seconds each way, for as long as the lights live (the emission colour instead of the
// main one when `emission` is set).
#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace RoadSort {

class CarFlashingLights : public engine::Behaviour {
    PP_TYPE_NAMED(CarFlashingLights, engine::Behaviour, "RoadSort.CarFlashingLights")
  public:
    static void describe(engine::TypeBuilder<CarFlashingLights>& t);

    engine::Handle<engine::Renderer> renderer;
    int materialIndex = 0;
    engine::Color toColor{0.1f, 0.1f, 0.1f, 0.1f};
    float duration = 1.0f;
    bool emission = false;

    // The colour `seconds` after the lights first ran: from → toColor over a duration, then back.
    engine::Color colorAt(float seconds) const;

  protected:
    void start() override;
    void update() override;

  private:
    std::shared_ptr<engine::Material> light_;
    engine::Color from_;
    float elapsed_ = 0.0f;
};

}  // namespace RoadSort
