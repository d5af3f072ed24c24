// Lights for the software renderer's per-vertex lighting: directional lights shine along their
// transform's forward; point and spot lights fall off to zero at their range (spot lights only inside
// half their spot angle). Intensity scales the colour. Only enabled lights on active objects shine.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
    PP_TYPE(Light, Behaviour)
  public:
    static void describe(TypeBuilder<Light>& t);
    Light();
    ~Light() override;

    // Named lightType because type() is the run-time type; the content field is "type".
    LightType lightType = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    int cullingMask = -1;

    // Every live light of the current engine, in creation order (not filtered by state).
    static const std::vector<Light*>& all();

  private:
    EnabledList<Light>* listedIn_ = nullptr;
};

}  // namespace engine

PP_ENUM(engine::LightType, {engine::LightType::Spot, "Spot"}, {engine::LightType::Directional, "Directional"},
        {engine::LightType::Point, "Point"}, {engine::LightType::Area, "Area"})
PP_ENUM(engine::LightShadows, {engine::LightShadows::None, "None"}, {engine::LightShadows::Hard, "Hard"},
        {engine::LightShadows::Soft, "Soft"})
