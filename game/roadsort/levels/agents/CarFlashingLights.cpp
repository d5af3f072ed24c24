/*
 * Fades one material slot between two colours in a loop. start finds the material and reads its
 * own colour, update adds up frame time and writes whatever colorAt gives for it. If start finds
 * no material, update does nothing.
 */
#include "game/roadsort/levels/agents/CarFlashingLights.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/time/time.h"

namespace RoadSort {

namespace {

constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kMainColor = "_Color";

}  // namespace

void CarFlashingLights::describe(engine::TypeBuilder<CarFlashingLights>& t) {
    t.field("renderer", &CarFlashingLights::renderer)
        .field("materialIndex", &CarFlashingLights::materialIndex)
        .field("toColor", &CarFlashingLights::toColor)
        .field("duration", &CarFlashingLights::duration)
        .field("emission", &CarFlashingLights::emission);
}

engine::Color CarFlashingLights::colorAt(float seconds) const {
    // An authored duration that is not a positive number holds the lights at their own colour.
    if (!(duration > 0.0f) || !std::isfinite(duration) || !std::isfinite(seconds)) return from_;
    // One cycle is two durations long. With duration 1 and 3.25 seconds, the phase is 1.25, past
    // the first half, so the colour is a quarter of the way back from toColor. Negative times
    // count as 0.
    const float phase = std::fmod(std::max(seconds, 0.0f), 2.0f * duration);
    return phase < duration ? engine::Color::lerp(from_, toColor, phase / duration)
                            : engine::Color::lerp(toColor, from_, (phase - duration) / duration);
}

void CarFlashingLights::start() {
    engine::Renderer* r = renderer.get();
    if (!r || materialIndex < 0) return;
    std::vector<std::shared_ptr<engine::Material>> materials = r->materials();
    if (size_t(materialIndex) >= materials.size()) return;
    light_ = materials[size_t(materialIndex)];
    // The starting colour must come from the same property update writes, or the fade would begin
    // from an unrelated colour.
    if (light_) from_ = light_->getColor(emission ? kEmissionColor : kMainColor);
}

void CarFlashingLights::update() {
    if (!light_) return;
    elapsed_ += engine::Time::deltaTime();
    light_->setColor(emission ? kEmissionColor : kMainColor, colorAt(elapsed_));
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::CarFlashingLights)
