// Small behaviours of level content that set one rendering property when they wake, start or are enabled,
// or when an event calls them: an object tree's layer, a mesh, a material or its colour, texture, offset,
// float property or render queue, a light's or the scene's lighting intensity, a line's colours and the
// skybox; two fade or shrink every renderer below an object. They work on the renderer's own material
// instances, so materials shared with other objects stay as they were.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/gradient.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Light;
class LineRenderer;
class Material;
class Mesh;
class Renderer;
class Sprite;
class Transform;
}  // namespace engine

// At start puts `target` and everything below it on the layer that the `layer` mask selects (its one set
// bit); a mask selecting no layer or several is refused with a logged error.
class AssignLayer : public engine::Behaviour {
    PP_TYPE(AssignLayer, engine::Behaviour)
  public:
    engine::Handle<engine::Transform> target;
    int layer = 0;
    static void describe(engine::TypeBuilder<AssignLayer>& t);
    // The layer a mask selects, or -1 unless exactly one of its bits is set.
    static int layerOfMask(int mask);

  protected:
    void start() override;
};

// At wake gives the mesh filter on its object a copy of `mesh`.
class AssignMeshAtAwake : public engine::Behaviour {
    PP_TYPE(AssignMeshAtAwake, engine::Behaviour)
  public:
    std::shared_ptr<engine::Mesh> mesh;
    static void describe(engine::TypeBuilder<AssignMeshAtAwake>& t);

  protected:
    void awake() override;
};

// At enable: slot 0 gets `material` itself; another slot's own instance copies its property values.
class SetRendererMaterial : public engine::Behaviour {
    PP_TYPE(SetRendererMaterial, engine::Behaviour)
  public:
    std::shared_ptr<engine::Material> material;
    engine::Handle<engine::Renderer> renderer;
    int materialIndex = 0;
    static void describe(engine::TypeBuilder<SetRendererMaterial>& t);

  protected:
    void onEnable() override;
};

// At enable sets (or, with a duration, tweens) the main colour of the renderer's instance to `color`,
// keeping each channel whose ignore flag is set. The renderer defaults to the one on its own object.
class SetRendererMaterialColor : public engine::Behaviour {
    PP_TYPE(SetRendererMaterialColor, engine::Behaviour)
  public:
    engine::Color color;
    engine::Handle<engine::Renderer> renderer;
    bool ignoreA = false;
    bool ignoreR = false;
    bool ignoreG = false;
    bool ignoreB = false;
    float duration = 0;
    static void describe(engine::TypeBuilder<SetRendererMaterialColor>& t);

  protected:
    void onEnable() override;
};

// At enable the main texture of the renderer's instance becomes the texture holding `sprite`.
class SetRendererMaterialSprite : public engine::Behaviour {
    PP_TYPE(SetRendererMaterialSprite, engine::Behaviour)
  public:
    std::shared_ptr<engine::Sprite> sprite;
    engine::Handle<engine::Renderer> renderer;
    static void describe(engine::TypeBuilder<SetRendererMaterialSprite>& t);

  protected:
    void onEnable() override;
};

// setValue(v) sets the float `propertyName` of the instance in slot `materialIndex`; at enable with
// `assignOnEnable` it sets `value`.
class SetMaterialFloat : public engine::Behaviour {
    PP_TYPE(SetMaterialFloat, engine::Behaviour)
  public:
    engine::Handle<engine::Renderer> renderer;
    int materialIndex = 0;
    std::string propertyName;
    float value = 0;
    bool assignOnEnable = false;
    static void describe(engine::TypeBuilder<SetMaterialFloat>& t);
    void setValue(float v);

  protected:
    void onEnable() override;
};

// At start sets the main texture offset of the renderer's instance.
class SetMaterialOffset : public engine::Behaviour {
    PP_TYPE(SetMaterialOffset, engine::Behaviour)
  public:
    engine::Handle<engine::Renderer> renderer;
    engine::Vector2 offset;
    static void describe(engine::TypeBuilder<SetMaterialOffset>& t);

  protected:
    void start() override;
};

// At wake gives every material instance of `renderer` the render queue `queue`.
class SetMaskRenderQueue : public engine::Behaviour {
    PP_TYPE(SetMaskRenderQueue, engine::Behaviour)
  public:
    int queue = 3000;
    engine::Handle<engine::Renderer> renderer;
    static void describe(engine::TypeBuilder<SetMaskRenderQueue>& t);

  protected:
    void awake() override;
};

// At start the instance of the mesh renderer on its object draws at queue 3002, after the ordinary
// transparent queue.
class MaskObject : public engine::Behaviour {
    PP_TYPE(MaskObject, engine::Behaviour)
  public:
    static constexpr int kMaskQueue = 3002;

  protected:
    void start() override;
};

// The same for the skinned mesh renderer on its object.
class MaskSkinnedObject : public engine::Behaviour {
    PP_TYPE(MaskSkinnedObject, engine::Behaviour)
  protected:
    void start() override;
};

// At enable tweens the intensity of `light` to `intensity` over `duration`.
class SetLightIntensity : public engine::Behaviour {
    PP_TYPE(SetLightIntensity, engine::Behaviour)
  public:
    float intensity = 0;
    float duration = 0;
    engine::Handle<engine::Light> light;
    static void describe(engine::TypeBuilder<SetLightIntensity>& t);

  protected:
    void onEnable() override;
};

// At start (once) sets the scene's ambient intensity, remembering the old one; at disable puts it back
// with `restoreOnDisable`.
class SetLightingIntensity : public engine::Behaviour {
    PP_TYPE(SetLightingIntensity, engine::Behaviour)
  public:
    float intensity = 0;
    bool restoreOnDisable = true;
    float originalIntensity = 0;
    bool wasSet = false;
    static void describe(engine::TypeBuilder<SetLightingIntensity>& t);

  protected:
    void start() override;
    void onDisable() override;
};

// At enable the line's colour gradient becomes `colorGradient`.
class SetLineRendererColor : public engine::Behaviour {
    PP_TYPE(SetLineRendererColor, engine::Behaviour)
  public:
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Gradient colorGradient;
    static void describe(engine::TypeBuilder<SetLineRendererColor>& t);

  protected:
    void onEnable() override;
};

// At start (once) sets the scene's skybox, remembering the old one; at disable puts it back with
// `restoreOnDisable`.
class SetSkyboxMaterial : public engine::Behaviour {
    PP_TYPE(SetSkyboxMaterial, engine::Behaviour)
  public:
    std::shared_ptr<engine::Material> material;
    bool restoreOnDisable = true;
    std::shared_ptr<engine::Material> originalMaterial;
    bool wasSet = false;
    static void describe(engine::TypeBuilder<SetSkyboxMaterial>& t);

  protected:
    void start() override;
    void onDisable() override;
};

// At start fades the alpha of every material instance of the renderers below the target (5 levels, active
// objects) to `targetOpacity` over `duration`. With `autoAssignAppropriateBlendMode` each material is
// switched to Fade at queue 3000 first and, when its fade ends, back to Opaque at queue 2000 if the target
// is 1; the completion step (run per material) may also deactivate the renderer's object and destroy this
// component.
class FindAndFadeAllMaterials : public engine::Behaviour {
    PP_TYPE(FindAndFadeAllMaterials, engine::Behaviour)
  public:
    static constexpr int kFadeQueue = 3000;
    static constexpr int kOpaqueQueue = 2000;

    float targetOpacity = 0;
    bool autoAssignAppropriateBlendMode = true;
    float duration = 0.5f;
    engine::Handle<engine::Transform> optionalTargetTransform;
    bool destroyOnCompletion = false;
    bool disableObjectOnCompletion = false;
    float overrideInitialOpacity = -1;
    static void describe(engine::TypeBuilder<FindAndFadeAllMaterials>& t);

  protected:
    void start() override;
};

// At start tweens the local scale of every renderer below the target to `targetScale` over `duration`,
// optionally deactivating each renderer's object at the end.
class FindAndScaleAllRenderers : public engine::Behaviour {
    PP_TYPE(FindAndScaleAllRenderers, engine::Behaviour)
  public:
    float targetScale = 0;
    float duration = 0.5f;
    engine::Handle<engine::Transform> optionalTargetTransform;
    bool disableObjectOnCompletion = false;
    static void describe(engine::TypeBuilder<FindAndScaleAllRenderers>& t);

  protected:
    void start() override;
};

// Colour setters for events, acting on the instance of the renderer on its own object.
class ScriptableRenderer : public engine::Behaviour {
    PP_TYPE(ScriptableRenderer, engine::Behaviour)
  public:
    engine::Handle<engine::Renderer> renderer;
    static void describe(engine::TypeBuilder<ScriptableRenderer>& t);

    void setMaterialColor(engine::Color c);
    void setEmissionColor(engine::Color c);
    void setEmissionColorWithDoubleIntensity(engine::Color c);
    void setEmissionColorWithTripleIntensity(engine::Color c);
    void setMaterialPropertyValue(const std::string& propertyName, float value);

  protected:
    void awake() override;

  private:
    engine::Material* instance();
};
