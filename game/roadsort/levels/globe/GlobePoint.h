// A city marker on the globe: it sits `distanceFromGlobe` above the surface, looking outward, with a flag
// planted once (it drops in from a unit further out and settles with a small turn) and the city's name,
// which pops in and always faces the camera. The confetti and checkmark effects of the registry play
// under it.
#pragma once

#include <string>

#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/roadsort/levels/globe/Globe.h"

namespace RoadSort {

class GlobePoint : public engine::Behaviour {
    PP_TYPE_NAMED(GlobePoint, engine::Behaviour, "RoadSort.GlobePoint")
  public:
    // The prefix of a marker's object name, before the city's name.
    static constexpr const char* kNamePrefix = "City-";
    static constexpr float kShrunkTextScale = 0.5f;

    engine::Handle<Globe> globe;
    float distanceFromGlobe = 0;
    // The flag model, hidden until planted.
    engine::Handle<engine::Transform> flag;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Camera> camera;
    Globe::City city;
    bool didShowText = false;
    bool didPlantFlag = false;
    bool textShrunk = false;
    engine::Vector3 originalTextSize = engine::Vector3::one();
    engine::Vector3 originalFlagSize = engine::Vector3::one();

    static void describe(engine::TypeBuilder<GlobePoint>& t) {
        t.field("distanceFromGlobe", &GlobePoint::distanceFromGlobe)
            .field("flag", &GlobePoint::flag)
            .field("text", &GlobePoint::text);
    }

    // Moves the marker onto the surface below it and turns it to look outward.
    void orientToClosestPointOnGlobe();
    // Once; later calls do nothing.
    void plantFlag();
    void showText(const std::string& message);
    void showTextAfterDelay(const std::string& message, float delay);
    // Shows the city's name unless it shows already; whether it did.
    bool showCityNameText();
    void hideCityNameText();
    void setCityNameShrunk(bool shrunk);
    void setFlagVisible(bool visible);
    void showConfettiEffect();
    void showCheckmarkEffect();

  protected:
    void awake() override;
    void lateUpdate() override;

  private:
    engine::Task doShowTextAfterDelay(std::string message, float delay);
    void spawnEffect(engine::GameObject* prefab);
};

// Marks the checkmark effect's template; no behaviour of its own.
class GlobeCheckmarkEffect : public engine::Behaviour {
    PP_TYPE_NAMED(GlobeCheckmarkEffect, engine::Behaviour, "RoadSort.GlobeCheckmarkEffect")
};

}  // namespace RoadSort
