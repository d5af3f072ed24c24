/*
 * Applies one rendering change per behaviour, from a lifecycle callback or a registered operation.
 * A required reference that is tested and found empty is reported through missing(), which ends
 * the call. Writes to a chosen slot go through instanceAt(), while the two tree-wide effects
 * collect their renderers with renderersBelow() and hand the work to tweens that go on after
 * start() has returned. The ambient light and skybox behaviours write scene-wide settings instead,
 * so their start() saves the old value that onDisable() may put back.
 */
#include "game/util/MaterialSetters.h"

#include <bit>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_render/render_tweens.h"
#include "game/util/StandardShaderUtils.h"
#include "game/util/TransformUtils.h"

namespace {

// How many levels findAll may search; a renderer nested deeper is neither faded nor scaled.
constexpr int kSearchDepth = 5;

// Returns nothing, so a void callback can log and leave in one return statement. The last argument
// completes the sentence, as in "needs a renderer".
void missing(const engine::Behaviour& behaviour, const char* type, const char* what) {
    engine::Log::error(std::string(type) + " on " + behaviour.gameObject().name() + " needs " + what);
}

// The renderer's own instance in `slot`, or none (with a logged error) when the slot does not exist.
std::shared_ptr<engine::Material> instanceAt(engine::Renderer& renderer, int slot, const char* type) {
    // The range is tested before the cast to size_t below, which would turn -1 into a huge index.
    // With two materials, slots 0 and 1 pass and slot 2 is logged.
    if (slot < 0 || slot >= renderer.materialCount()) {
        engine::Log::error(std::string(type) + " on " + renderer.gameObject().name() + ": material slot " +
                           std::to_string(slot) + " does not exist");
        return nullptr;
    }
    // The entry itself may be null, so callers test the result even for a slot that exists; that
    // case is not logged.
    std::vector<std::shared_ptr<engine::Material>> instances = renderer.materials();
    return instances[size_t(slot)];
}

// The returned pointers own nothing. The callers walk the list at once inside start() and keep
// handles for whatever a tween callback needs later.
std::vector<engine::Renderer*> renderersBelow(engine::Transform* root) {
    std::vector<engine::Renderer*> renderers;
    TransformUtils::findAll(root, renderers, kSearchDepth);
    return renderers;
}

}  // namespace

// ---- AssignLayer, AssignMeshAtAwake

void AssignLayer::describe(engine::TypeBuilder<AssignLayer>& t) {
    t.field("target", &AssignLayer::target).field("layer", &AssignLayer::layer);
}

int AssignLayer::layerOfMask(int mask) {
    // The bit functions accept only unsigned types, and the cast lets bit 31, which is negative as
    // an int, count like the others. Mask 8 has one bit set and gives layer 3; masks 0 and 6 have
    // none and two set and give -1.
    const auto bits = static_cast<unsigned>(mask);
    return std::popcount(bits) == 1 ? std::countr_zero(bits) : -1;
}

void AssignLayer::start() {
    if (!target) return missing(*this, "AssignLayer", "a target");
    const int index = layerOfMask(layer);
    // Layer 0 is a valid result (mask 1), so only a negative index means failure.
    if (index < 0) {
        engine::Log::error("AssignLayer on " + gameObject().name() + ": the mask " + std::to_string(layer) +
                           " does not select exactly one layer");
        return;
    }
    TransformUtils::setLayerRecursively(target.get(), index);
}

void AssignMeshAtAwake::describe(engine::TypeBuilder<AssignMeshAtAwake>& t) {
    t.field("mesh", &AssignMeshAtAwake::mesh);
}

void AssignMeshAtAwake::awake() {
    engine::MeshFilter* filter = gameObject().getComponent<engine::MeshFilter>();
    if (!filter || !mesh) return missing(*this, "AssignMeshAtAwake", "a mesh and a MeshFilter on its object");
    // The filter gets a mesh of its own, so changes made through it do not reach the one held in
    // the mesh field.
    filter->setMesh(engine::Mesh::copyOf(*mesh));
}

// ---- Material setters

void SetRendererMaterial::describe(engine::TypeBuilder<SetRendererMaterial>& t) {
    t.field("material", &SetRendererMaterial::material)
        .field("renderer", &SetRendererMaterial::renderer)
        .field("materialIndex", &SetRendererMaterial::materialIndex);
}

void SetRendererMaterial::onEnable() {
    if (!renderer || !material) return missing(*this, "SetRendererMaterial", "a renderer and a material");
    // Slot 0 is exchanged in the shared list, so the renderer uses the assigned object itself and
    // not an instance of it. The list is read, changed in one place and written back whole, which
    // keeps the materials in the other slots.
    if (materialIndex == 0) {
        std::vector<std::shared_ptr<engine::Material>> slots = renderer->sharedMaterials();
        // A renderer without slots gets one first; otherwise slots[0] would be out of range.
        if (slots.empty()) slots.resize(1);
        slots[0] = material;
        renderer->setSharedMaterials(std::move(slots));
        return;
    }
    // Only values are copied, so the slot keeps its own instance and later edits to the assigned
    // material do not show here. An index out of range, negative ones included, is logged by
    // instanceAt.
    if (auto instance = instanceAt(*renderer, materialIndex, "SetRendererMaterial"))
        instance->copyPropertiesFromMaterial(*material);
}

void SetRendererMaterialColor::describe(engine::TypeBuilder<SetRendererMaterialColor>& t) {
    using Self = SetRendererMaterialColor;
    t.field("color", &Self::color)
        .field("renderer", &Self::renderer)
        .field("ignoreA", &Self::ignoreA)
        .field("ignoreR", &Self::ignoreR)
        .field("ignoreG", &Self::ignoreG)
        .field("ignoreB", &Self::ignoreB)
        .field("duration", &Self::duration);
}

void SetRendererMaterialColor::onEnable() {
    // The renderer found is stored in the field, so the next enable can use it without searching
    // again.
    if (!renderer) renderer = gameObject().getComponent<engine::Renderer>();
    if (!renderer) return missing(*this, "SetRendererMaterialColor", "a renderer");
    std::shared_ptr<engine::Material> instance = renderer->material();
    if (!instance) return missing(*this, "SetRendererMaterialColor", "a renderer with a material");
    // The present colour is read before anything is written, since ignored channels take their
    // value from it. With color (1, 0, 0, 1), ignoreA set and a present alpha of 0.4, the wanted
    // colour is (1, 0, 0, 0.4).
    const engine::Color current = instance->color();
    engine::Color wanted = color;
    if (ignoreR) wanted.r = current.r;
    if (ignoreG) wanted.g = current.g;
    if (ignoreB) wanted.b = current.b;
    if (ignoreA) wanted.a = current.a;
    // Zero or a negative duration applies the colour in this call; only a positive one starts a
    // tween.
    if (duration <= 0)
        instance->setColor(wanted);
    else
        engine::tween::materialColor(instance.get(), wanted, duration);
}

void SetRendererMaterialSprite::describe(engine::TypeBuilder<SetRendererMaterialSprite>& t) {
    t.field("sprite", &SetRendererMaterialSprite::sprite)
        .field("renderer", &SetRendererMaterialSprite::renderer);
}

// Empty references are logged, but a renderer that has no material is passed over silently.
void SetRendererMaterialSprite::onEnable() {
    if (!renderer || !sprite) return missing(*this, "SetRendererMaterialSprite", "a renderer and a sprite");
    if (std::shared_ptr<engine::Material> instance = renderer->material())
        instance->setMainTexture(sprite->texture());
}

void SetMaterialFloat::describe(engine::TypeBuilder<SetMaterialFloat>& t) {
    using Self = SetMaterialFloat;
    t.field("renderer", &Self::renderer)
        .field("materialIndex", &Self::materialIndex)
        .field("propertyName", &Self::propertyName)
        .field("value", &Self::value)
        .field("assignOnEnable", &Self::assignOnEnable)
        .operation("setValue", &Self::setValue);
}

void SetMaterialFloat::setValue(float v) {
    // Stored before the renderer is tested, so the value is kept even when this call fails. A
    // later enable with assignOnEnable then applies the last value passed in, not the one first
    // configured.
    value = v;
    if (!renderer) return missing(*this, "SetMaterialFloat", "a renderer");
    if (auto instance = instanceAt(*renderer, materialIndex, "SetMaterialFloat"))
        instance->setFloat(propertyName, v);
}

void SetMaterialFloat::onEnable() {
    if (assignOnEnable) setValue(value);
}

void SetMaterialOffset::describe(engine::TypeBuilder<SetMaterialOffset>& t) {
    t.field("renderer", &SetMaterialOffset::renderer).field("offset", &SetMaterialOffset::offset);
}

// Runs at start and not at enable, so changing the offset field afterwards has no effect by
// itself.
void SetMaterialOffset::start() {
    if (!renderer) return missing(*this, "SetMaterialOffset", "a renderer");
    if (std::shared_ptr<engine::Material> instance = renderer->material())
        instance->setMainTextureOffset(offset);
}

void SetMaskRenderQueue::describe(engine::TypeBuilder<SetMaskRenderQueue>& t) {
    t.field("queue", &SetMaskRenderQueue::queue).field("renderer", &SetMaskRenderQueue::renderer);
}

// Covers the instances in all slots, skipping empty ones, whereas MaskObject changes only the one
// that material() returns.
void SetMaskRenderQueue::awake() {
    if (!renderer) return missing(*this, "SetMaskRenderQueue", "a renderer");
    for (const std::shared_ptr<engine::Material>& instance : renderer->materials())
        if (instance) instance->setRenderQueue(queue);
}

// The mask queue 3002 lies above the 3000 that FindAndFadeAllMaterials gives to fading materials,
// so the mask is drawn after them. Keep that order if either constant changes.
void MaskObject::start() {
    engine::MeshRenderer* mesh = gameObject().getComponent<engine::MeshRenderer>();
    if (!mesh) return missing(*this, "MaskObject", "a MeshRenderer on its object");
    if (std::shared_ptr<engine::Material> instance = mesh->material()) instance->setRenderQueue(kMaskQueue);
}

// Takes the queue constant from MaskObject, so both kinds of mask stay at the same place in the
// drawing order.
void MaskSkinnedObject::start() {
    engine::SkinnedMeshRenderer* skinned = gameObject().getComponent<engine::SkinnedMeshRenderer>();
    if (!skinned) return missing(*this, "MaskSkinnedObject", "a SkinnedMeshRenderer on its object");
    if (std::shared_ptr<engine::Material> instance = skinned->material())
        instance->setRenderQueue(MaskObject::kMaskQueue);
}

// ---- Lights, lines and the scene

void SetLightIntensity::describe(engine::TypeBuilder<SetLightIntensity>& t) {
    t.field("intensity", &SetLightIntensity::intensity)
        .field("duration", &SetLightIntensity::duration)
        .field("light", &SetLightIntensity::light);
}

// Even a duration of zero goes through the tween; there is no direct write as in
// SetRendererMaterialColor.
void SetLightIntensity::onEnable() {
    if (!light) return missing(*this, "SetLightIntensity", "a light");
    engine::tween::intensity(light.get(), intensity, duration);
}

void SetLightingIntensity::describe(engine::TypeBuilder<SetLightingIntensity>& t) {
    t.field("intensity", &SetLightingIntensity::intensity)
        .field("restoreOnDisable", &SetLightingIntensity::restoreOnDisable);
}

void SetLightingIntensity::start() {
    wasSet = true;
    // The old value must be read before the new one is written, or onDisable would restore this
    // behaviour's own intensity.
    originalIntensity = engine::RenderSettings::ambientIntensity();
    engine::RenderSettings::setAmbientIntensity(intensity);
}

// Puts back what start() found, whatever has changed the setting since. Clearing wasSet limits
// this to one restore: a further disable without a new start() leaves the scene alone, and so does
// a disable before start() has run.
void SetLightingIntensity::onDisable() {
    if (wasSet && restoreOnDisable) engine::RenderSettings::setAmbientIntensity(originalIntensity);
    wasSet = false;
}

void SetLineRendererColor::describe(engine::TypeBuilder<SetLineRendererColor>& t) {
    t.field("lineRenderer", &SetLineRendererColor::lineRenderer)
        .field("colorGradient", &SetLineRendererColor::colorGradient);
}

void SetLineRendererColor::onEnable() {
    if (!lineRenderer) return missing(*this, "SetLineRendererColor", "a line renderer");
    lineRenderer->setColorGradient(colorGradient);
}

void SetSkyboxMaterial::describe(engine::TypeBuilder<SetSkyboxMaterial>& t) {
    t.field("material", &SetSkyboxMaterial::material)
        .field("restoreOnDisable", &SetSkyboxMaterial::restoreOnDisable);
}

// Saves before it writes, like SetLightingIntensity. The shared pointer in originalMaterial also
// keeps the old skybox alive while another one is in use.
void SetSkyboxMaterial::start() {
    wasSet = true;
    originalMaterial = engine::RenderSettings::skybox();
    engine::RenderSettings::setSkybox(material);
}

// wasSet is cleared even when restoring is switched off, so turning restoreOnDisable on later
// cannot bring back an old skybox at the next disable.
void SetSkyboxMaterial::onDisable() {
    if (wasSet && restoreOnDisable) engine::RenderSettings::setSkybox(originalMaterial);
    wasSet = false;
}

// ---- Fading and shrinking whole trees

void FindAndFadeAllMaterials::describe(engine::TypeBuilder<FindAndFadeAllMaterials>& t) {
    using Self = FindAndFadeAllMaterials;
    t.field("targetOpacity", &Self::targetOpacity)
        .field("autoAssignAppropriateBlendMode", &Self::autoAssignAppropriateBlendMode)
        .field("duration", &Self::duration)
        .field("optionalTargetTransform", &Self::optionalTargetTransform)
        .field("destroyOnCompletion", &Self::destroyOnCompletion)
        .field("disableObjectOnCompletion", &Self::disableObjectOnCompletion)
        .field("overrideInitialOpacity", &Self::overrideInitialOpacity);
}

// Handles each material of each renderer on its own: prepare the blend mode, set the starting
// alpha, start the fade and attach the completion step. That order matters, because the fade has
// to start from the prepared state.
void FindAndFadeAllMaterials::start() {
    engine::Transform* root = optionalTargetTransform ? optionalTargetTransform.get() : &transform();
    for (engine::Renderer* renderer : renderersBelow(root)) {
        // A handle and not a pointer, because the object may be destroyed before the fade ends;
        // the callback tests it.
        const engine::Handle<engine::GameObject> owner = &renderer->gameObject();
        for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
            if (!material) continue;
            if (autoAssignAppropriateBlendMode) {
                StandardShaderUtils::changeRenderMode(*material, StandardShaderUtils::BlendMode::Fade);
                // Set after the mode change, so that this queue is the one that stands.
                material->setRenderQueue(kFadeQueue);
            }
            // A negative value, the default of -1, keeps the present alpha. Zero is a real setting
            // and makes the material start fully transparent.
            if (overrideInitialOpacity >= 0) {
                engine::Color c = material->color();
                c.a = overrideInitialOpacity;
                material->setColor(c);
            }
            engine::TweenHandle fade = engine::tween::materialFade(material.get(), targetOpacity, duration);
            // Without automatic blend modes the fade is all this material gets; the sequence with
            // the completion step is not built.
            if (!autoAssignAppropriateBlendMode) continue;
            const engine::Handle<FindAndFadeAllMaterials> self = this;
            // The callback runs after start() has returned. Capturing the shared pointer keeps the
            // material alive until then, and the self handle shows whether this component still
            // exists before its fields are read.
            engine::Tweens::sequence().append(fade).appendCallback([self, owner, material] {
                if (!self) return;
                // Compared with a tolerance because the target is a float. A target of 1 ends in
                // Opaque mode, while 0.5 has to stay in Fade mode to remain see-through.
                if (engine::mathf::approximately(self->targetOpacity, 1)) {
                    StandardShaderUtils::changeRenderMode(*material, StandardShaderUtils::BlendMode::Opaque);
                    material->setRenderQueue(kOpaqueQueue);
                }
                if (self->disableObjectOnCompletion && owner) owner->setActive(false);
                if (self->destroyOnCompletion) engine::destroy(self.get());
            });
        }
    }
}

void FindAndScaleAllRenderers::describe(engine::TypeBuilder<FindAndScaleAllRenderers>& t) {
    using Self = FindAndScaleAllRenderers;
    t.field("targetScale", &Self::targetScale)
        .field("duration", &Self::duration)
        .field("optionalTargetTransform", &Self::optionalTargetTransform)
        .field("disableObjectOnCompletion", &Self::disableObjectOnCompletion);
}

// Scales each renderer's own transform, so nested renderers shrink twice over. With a targetScale
// of 0.5, a child renderer below a parent renderer ends at 0.5 locally but at 0.25 once the
// parent's scale is counted.
void FindAndScaleAllRenderers::start() {
    engine::Transform* root = optionalTargetTransform ? optionalTargetTransform.get() : &transform();
    for (engine::Renderer* renderer : renderersBelow(root)) {
        const engine::Handle<engine::GameObject> owner = &renderer->gameObject();
        // Copied now so that the callback needs nothing from this component, which may be gone
        // when the tween ends.
        const bool disable = disableObjectOnCompletion;
        engine::Tweens::sequence()
            .append(engine::tween::scale(&renderer->transform(), targetScale, duration))
            .appendCallback([owner, disable] {
                if (disable && owner) owner->setActive(false);
            });
    }
}

// ---- ScriptableRenderer

void ScriptableRenderer::describe(engine::TypeBuilder<ScriptableRenderer>& t) {
    using Self = ScriptableRenderer;
    t.operation("setMaterialColor", &Self::setMaterialColor)
        .operation("setEmissionColor", &Self::setEmissionColor)
        .operation("setEmissionColorWithDoubleIntensity", &Self::setEmissionColorWithDoubleIntensity)
        .operation("setEmissionColorWithTripleIntensity", &Self::setEmissionColorWithTripleIntensity);
}

void ScriptableRenderer::awake() {
    renderer = gameObject().getComponent<engine::Renderer>();
}

// Looks for the renderer again if awake() has not run yet or found none, so the setters do not
// depend on awake(). The pointer returned does not own the material; the setters use it at once
// and do not store it. Null means the error has been logged.
engine::Material* ScriptableRenderer::instance() {
    if (!renderer) renderer = gameObject().getComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->material().get() : nullptr;
    if (!material) missing(*this, "ScriptableRenderer", "a renderer with a material on its object");
    return material;
}

void ScriptableRenderer::setMaterialColor(engine::Color c) {
    if (engine::Material* m = instance()) m->setColor(c);
}

// Writes the emission property by name, where setMaterialColor writes the main colour. The two
// double and triple variants end up here too.
void ScriptableRenderer::setEmissionColor(engine::Color c) {
    if (engine::Material* m = instance()) m->setColor("_EmissionColor", c);
}

// The colour is scaled before it is passed on, so a red of 0.4 is written as 0.8.
void ScriptableRenderer::setEmissionColorWithDoubleIntensity(engine::Color c) {
    setEmissionColor(c * 2.0f);
}

// As above with a factor of three: a red of 0.3 is written as 0.9.
void ScriptableRenderer::setEmissionColorWithTripleIntensity(engine::Color c) {
    setEmissionColor(c * 3.0f);
}

// Not among the operations registered in describe(), unlike the four colour setters.
void ScriptableRenderer::setMaterialPropertyValue(const std::string& propertyName, float value) {
    if (engine::Material* m = instance()) m->setFloat(propertyName, value);
}

// Each class that declares PP_TYPE in the header has its matching line here; add one along with a
// new behaviour.
PP_TYPE_IMPL(AssignLayer)
PP_TYPE_IMPL(AssignMeshAtAwake)
PP_TYPE_IMPL(SetRendererMaterial)
PP_TYPE_IMPL(SetRendererMaterialColor)
PP_TYPE_IMPL(SetRendererMaterialSprite)
PP_TYPE_IMPL(SetMaterialFloat)
PP_TYPE_IMPL(SetMaterialOffset)
PP_TYPE_IMPL(SetMaskRenderQueue)
PP_TYPE_IMPL(MaskObject)
PP_TYPE_IMPL(MaskSkinnedObject)
PP_TYPE_IMPL(SetLightIntensity)
PP_TYPE_IMPL(SetLightingIntensity)
PP_TYPE_IMPL(SetLineRendererColor)
PP_TYPE_IMPL(SetSkyboxMaterial)
PP_TYPE_IMPL(FindAndFadeAllMaterials)
PP_TYPE_IMPL(FindAndScaleAllRenderers)
PP_TYPE_IMPL(ScriptableRenderer)
