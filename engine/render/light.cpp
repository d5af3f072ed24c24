#include "engine/render/light.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& registry() {
    static std::vector<Light*> r;
    return r;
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
    registrySlot_ = registry().size();
    registry().push_back(this);
}

Light::~Light() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Light*>& Light::all() {
    return registry();
}

}  // namespace engine
