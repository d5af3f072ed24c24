// A ground piece whose road band takes its thickness from the platform's height, and which can fade out
// and stop being solid for cars: faded, its colliders move to the "InvisibleToCar" layer and its renderers
// turn see-through (shader "Legacy Shaders/Transparent/Diffuse", alpha 0.4); fading in moves them back to
// "Default" at once, fades to opaque over 0.5 s and restores "Legacy Shaders/Diffuse" 1 s later. Works on
// the object and its active descendants down to 5 levels. fadeOut and fadeIn are raised by scene events.
//
// The object has a child "Road Creator" with the road mesh generator, and may have a "Ground Creator".
#pragma once

#include <memory>

#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/grid/roadmesh/RoadMeshCreator.h"

class Platform : public engine::Behaviour {
    PP_TYPE(Platform, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<Platform>& t);

    static constexpr const char* kOpaqueShader = "Legacy Shaders/Diffuse";
    static constexpr const char* kTransparentShader = "Legacy Shaders/Transparent/Diffuse";
    static constexpr float kFadedOpacity = 0.4f;
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kShaderRestoreDelay = 1.0f;

    int defaultLayer = 0;
    int invisibleToCarLayer = 0;
    bool shouldBeFadedOut = false;
    std::shared_ptr<engine::Material> roadMaterial;
    std::shared_ptr<engine::Material> undersideMaterial;
    std::shared_ptr<engine::Material> groundMaterial;
    float height = 0.0f;
    float lastUpdatedHeight = -1.0f;
    engine::Vector3 lastUpdatedPosition;

    // The generators on the children "Road Creator" and "Ground Creator", at most 2 levels down.
    RoadMeshCreator* getRoadCreator();
    RoadMeshCreator* getGroundCreator();
    // Rebuilds the road band with the platform's materials and a thickness of `height` (the platform's
    // world height when `height` is exactly 0).
    void refreshThicknessBasedOnHeight();
    // The level editor's step: rebuilds when the height or the position changed since the last rebuild.
    void updateInEditor();

    void fadeOut();
    void fadeIn();
    void doFadeOut();
    void evaluateOpacityShader();
    void setLayer(int layer);
    void setOpacity(float value);

  protected:
    void awake() override;
};
