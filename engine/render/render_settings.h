// Scene-wide lighting, fog and sky. Process-wide; reset() restores the defaults below (tests).
//
// Ambient light (ambientLight x ambientIntensity) is added to every lit surface. Fog blends surfaces
// towards fogColor by their distance along the camera's view: Linear from fogStartDistance (none) to
// fogEndDistance (full), Exponential 1 - exp(-density * d), ExponentialSquared 1 - exp(-(density * d)^2).
// A camera that clears with the sky fills with skyColor(): the skybox material's "_Tint" / "_SkyTint"
// / main colour when a skybox material is set, else skyboxColor.
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"

namespace engine {

class Material;
class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

class RenderSettings {
  public:
    static Color ambientLight();  // (0.212, 0.227, 0.259)
    static void setAmbientLight(Color c);
    static float ambientIntensity();  // 1
    static void setAmbientIntensity(float v);
    static AmbientMode ambientMode();  // Skybox
    static void setAmbientMode(AmbientMode m);
    static Color ambientSkyColor();
    static void setAmbientSkyColor(Color c);
    static Color ambientEquatorColor();
    static void setAmbientEquatorColor(Color c);
    static Color ambientGroundColor();
    static void setAmbientGroundColor(Color c);

    static bool fog();  // false
    static void setFog(bool on);
    static Color fogColor();  // (0.5, 0.5, 0.5)
    static void setFogColor(Color c);
    static FogMode fogMode();  // ExponentialSquared
    static void setFogMode(FogMode m);
    static float fogDensity();  // 0.01
    static void setFogDensity(float d);
    static float fogStartDistance();  // 0
    static void setFogStartDistance(float d);
    static float fogEndDistance();  // 300
    static void setFogEndDistance(float d);
    // How much fog covers a surface at view distance d (0 none, 1 full); 0 while fog is off.
    static float fogFactor(float distance);
    // The fog as one value, read once where the settings live (the engine's thread) and then usable on
    // any thread, as the raster workers do.
    struct Fog {
        bool on = false;
        Color color;
        FogMode mode = FogMode::ExponentialSquared;
        float density = 0.01f;
        float start = 0;
        float end = 300;
        // How much of the fog colour covers a point at `distance` along the view, in [0, 1].
        float factor(float distance) const;
    };
    static Fog fogSettings();

    static const std::shared_ptr<Material>& skybox();  // none
    static void setSkybox(std::shared_ptr<Material> material);
    static Color skyboxColor();  // (0.47, 0.62, 0.80), a light sky blue
    static void setSkyboxColor(Color c);
    static Color skyColor();

    static float reflectionIntensity();  // 1
    static void setReflectionIntensity(float v);
    // The main directional light, when set.
    static Light* sun();
    static void setSun(Light* light);

    static void reset();
};

}  // namespace engine

PP_ENUM(engine::FogMode, {engine::FogMode::Linear, "Linear"}, {engine::FogMode::Exponential, "Exponential"},
        {engine::FogMode::ExponentialSquared, "ExponentialSquared"})
PP_ENUM(engine::AmbientMode, {engine::AmbientMode::Skybox, "Skybox"},
        {engine::AmbientMode::Trilight, "Trilight"}, {engine::AmbientMode::Flat, "Flat"},
        {engine::AmbientMode::Custom, "Custom"})
