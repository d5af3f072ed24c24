#include "engine/render/light.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine_state.h"

#include <algorithm>

namespace engine {

namespace {
// The current engine's (each one's component joins the list of the engine current when it is made).
EnabledList<Light>& list() {
    return engineState<EnabledList<Light>>();
}
const std::vector<Light*>& registry() {
    return list().items;
}
}  // namespace

void Light::describe(TypeBuilder<Light>& t) {
    t.field("type", &Light::lightType)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength)
        .field("cullingMask", &Light::cullingMask);
}

Light::Light() {
    joinEnabledList(list(), this, listedIn_);
}

Light::~Light() {
    leaveEnabledList(this, listedIn_);
}

const std::vector<Light*>& Light::all() {
    return registry();
}

}  // namespace engine

PP_TYPE_IMPL(engine::Light)
