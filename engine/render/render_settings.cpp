/*
 * Holds the ambient light, fog, sky, reflection and sun settings in one state object that the
 * accessors reach through s(). Setters store what they get without checking it, so fog values out
 * of the usual range are dealt with in Fog::factor. Code that shades on several threads takes a
 * copy with fogSettings() first and then no longer touches the shared state.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/engine_state.h"

namespace engine {

namespace {
// The engine's: what its scenes' lighting set.
struct RenderSettingsState {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    float ambientIntensity = 1;
    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientSky{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquator{0.114f, 0.125f, 0.133f, 1};
    Color ambientGround{0.047f, 0.043f, 0.035f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;
    std::shared_ptr<Material> skybox;
    Color skyboxColor{0.47f, 0.62f, 0.80f, 1};
    float reflectionIntensity = 1;
    Handle<Light> sun;
};
RenderSettingsState& s() {
    return engineState<RenderSettingsState>();
}
}  // namespace

Color RenderSettings::ambientLight() {
    return s().ambientLight;
}
void RenderSettings::setAmbientLight(Color c) {
    s().ambientLight = c;
}
float RenderSettings::ambientIntensity() {
    return s().ambientIntensity;
}
void RenderSettings::setAmbientIntensity(float v) {
    s().ambientIntensity = v;
}
AmbientMode RenderSettings::ambientMode() {
    return s().ambientMode;
}
void RenderSettings::setAmbientMode(AmbientMode m) {
    s().ambientMode = m;
}
Color RenderSettings::ambientSkyColor() {
    return s().ambientSky;
}
void RenderSettings::setAmbientSkyColor(Color c) {
    s().ambientSky = c;
}
Color RenderSettings::ambientEquatorColor() {
    return s().ambientEquator;
}
void RenderSettings::setAmbientEquatorColor(Color c) {
    s().ambientEquator = c;
}
Color RenderSettings::ambientGroundColor() {
    return s().ambientGround;
}
void RenderSettings::setAmbientGroundColor(Color c) {
    s().ambientGround = c;
}

bool RenderSettings::fog() {
    return s().fog;
}
void RenderSettings::setFog(bool on) {
    s().fog = on;
}
Color RenderSettings::fogColor() {
    return s().fogColor;
}
void RenderSettings::setFogColor(Color c) {
    s().fogColor = c;
}
FogMode RenderSettings::fogMode() {
    return s().fogMode;
}
void RenderSettings::setFogMode(FogMode m) {
    s().fogMode = m;
}
float RenderSettings::fogDensity() {
    return s().fogDensity;
}
void RenderSettings::setFogDensity(float d) {
    s().fogDensity = d;
}
float RenderSettings::fogStartDistance() {
    return s().fogStart;
}
void RenderSettings::setFogStartDistance(float d) {
    s().fogStart = d;
}
float RenderSettings::fogEndDistance() {
    return s().fogEnd;
}
void RenderSettings::setFogEndDistance(float d) {
    s().fogEnd = d;
}

RenderSettings::Fog RenderSettings::fogSettings() {
    const RenderSettingsState& st = s();
    // The order has to match the members of Fog. Density, start and end are all floats, so
    // swapping them would still compile.
    return {st.fog, st.fogColor, st.fogMode, st.fogDensity, st.fogStart, st.fogEnd};
}

float RenderSettings::fogFactor(float distance) {
    return fogSettings().factor(distance);
}

float RenderSettings::Fog::factor(float distance) const {
    if (!on) return 0.0f;
    // Points behind the camera count as distance 0. With 0.0f as the first argument, std::max also
    // turns a NaN distance into 0.
    distance = std::max(0.0f, distance);
    float f = 0.0f;
    switch (mode) {
        case FogMode::Linear: {
            const float span = end - start;
            // With start 0 and end 300, distance 75 gives 0.25. When end is not beyond start the
            // division is skipped and the fog becomes a step: none before end, full from end on.
            f = span > 0 ? (distance - start) / span : (distance >= end ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            f = 1.0f - std::exp(-density * distance);
            break;
        case FogMode::ExponentialSquared: {
            const float x = density * distance;
            // Density 0.01 at distance 50 gives x = 0.5 and 1 - exp(-0.25), about 0.22, where
            // Exponential gives about 0.39.
            f = 1.0f - std::exp(-x * x);
            break;
        }
    }
    // A negative density can make exp overflow and leave minus infinity, which the finite check
    // turns into 0; smaller negative results are clamped to 0.
    return std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
}

const std::shared_ptr<Material>& RenderSettings::skybox() {
    return s().skybox;
}
void RenderSettings::setSkybox(std::shared_ptr<Material> material) {
    s().skybox = std::move(material);
}
Color RenderSettings::skyboxColor() {
    return s().skyboxColor;
}
void RenderSettings::setSkyboxColor(Color c) {
    s().skyboxColor = c;
}

Color RenderSettings::skyColor() {
    const auto& sky = s().skybox;
    if (!sky) return s().skyboxColor;
    // The first property that exists with alpha above 0 wins, so a "_Tint" with alpha 0 falls
    // through to "_SkyTint" and then "_Color".
    for (const char* name : {"_Tint", "_SkyTint", "_Color"})
        if (sky->hasProperty(name) && sky->getColor(name).a > 0) return sky->getColor(name);
    return s().skyboxColor;
}

float RenderSettings::reflectionIntensity() {
    return s().reflectionIntensity;
}
void RenderSettings::setReflectionIntensity(float v) {
    s().reflectionIntensity = v;
}
Light* RenderSettings::sun() {
    return s().sun.get();
}
void RenderSettings::setSun(Light* light) {
    s().sun = Handle<Light>(light);
}

void RenderSettings::reset() {
    // Replacing the whole state also drops the skybox material and the sun.
    s() = RenderSettingsState{};
}

}  // namespace engine
