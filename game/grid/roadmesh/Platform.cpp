/*
 * Fades a platform in and out, switches the layer of its colliders, and rebuilds its road band
 * when height or position changes. The fade methods share shouldBeFadedOut: fadeOut() and fadeIn()
 * flip it before anything else, and the shader choice reads it. Renderers and colliders are looked
 * up anew on each call. awake() has to run before a fade, since it resolves the two layer numbers.
 */
#include "game/grid/roadmesh/Platform.h"

#include <algorithm>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"
#include "engine/tween_render/render_tweens.h"
#include "game/util/TransformUtils.h"

namespace {
constexpr int kSubtreeDepth = 5;
constexpr int kCreatorDepth = 2;

std::vector<engine::MeshRenderer*> activeRenderers(engine::Transform& root) {
    std::vector<engine::MeshRenderer*> renderers;
    TransformUtils::findAll<engine::MeshRenderer>(&root, renderers, kSubtreeDepth);
    return renderers;
}

// The renderer's own material copies, the main one included, each once.
std::vector<std::shared_ptr<engine::Material>> materialInstances(engine::MeshRenderer& renderer) {
    // A material used in two slots would otherwise get two fade tweens at once.
    std::vector<std::shared_ptr<engine::Material>> out;
    for (std::shared_ptr<engine::Material>& m : renderer.materials())
        if (m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(std::move(m));
    if (std::shared_ptr<engine::Material> main = renderer.material();
        main && std::find(out.begin(), out.end(), main) == out.end())
        out.push_back(std::move(main));
    return out;
}
}  // namespace

void Platform::describe(engine::TypeBuilder<Platform>& t) {
    t.field("shouldBeFadedOut", &Platform::shouldBeFadedOut)
        .field("roadMaterial", &Platform::roadMaterial)
        .field("undersideMaterial", &Platform::undersideMaterial)
        .field("groundMaterial", &Platform::groundMaterial)
        .field("height", &Platform::height)
        .operation("fadeOut", &Platform::fadeOut)
        .operation("fadeIn", &Platform::fadeIn)
        .operation("doFadeOut", &Platform::doFadeOut);
}

void Platform::awake() {
    defaultLayer = engine::Layers::nameToLayer("Default");
    invisibleToCarLayer = engine::Layers::nameToLayer("InvisibleToCar");
}

RoadMeshCreator* Platform::getRoadCreator() {
    return TransformUtils::find<RoadMeshCreator>(&transform(), "Road Creator", kCreatorDepth);
}

RoadMeshCreator* Platform::getGroundCreator() {
    return TransformUtils::find<RoadMeshCreator>(&transform(), "Ground Creator", kCreatorDepth);
}

void Platform::refreshThicknessBasedOnHeight() {
    RoadMeshCreator* creator = getRoadCreator();
    if (!creator) {
        engine::Log::error("Platform has no \"Road Creator\" child", this);
        return;
    }
    // A null material makes the creator's assignMaterials() return early, so the renderer keeps
    // the materials it has.
    creator->roadMaterial = roadMaterial;
    creator->undersideMaterial = undersideMaterial;
    creator->thickness = height == 0.0f ? transform().position().y : height;
    creator->transform().setLocalPosition(engine::Vector3::zero());
    creator->triggerUpdate();
}

void Platform::updateInEditor() {
    const engine::Vector3 position = transform().position();
    // The limit is on the squared distance, so moves shorter than about 0.00001 units are ignored.
    // With the default height of 0, the initial lastUpdatedHeight of -1 makes the first call
    // rebuild.
    if (height == lastUpdatedHeight && (position - lastUpdatedPosition).sqrMagnitude() < 9.9999994e-11f)
        return;
    engine::Log::info("Updating platform", this);
    // Recorded before the rebuild, so a missing "Road Creator" is logged once per change and not
    // on each step.
    lastUpdatedHeight = height;
    lastUpdatedPosition = position;
    refreshThicknessBasedOnHeight();
}

void Platform::fadeOut() {
    if (shouldBeFadedOut) return;
    shouldBeFadedOut = true;
    // Runs after the flag is set, because the flag selects the shader, and before the alpha fade,
    // which needs the transparent shader to show.
    evaluateOpacityShader();
    setLayer(invisibleToCarLayer);
    setOpacity(kFadedOpacity);
}

void Platform::doFadeOut() {
    // Starts the fade again without touching shader or layer; does nothing while the platform is
    // faded in.
    if (shouldBeFadedOut) setOpacity(kFadedOpacity);
}

void Platform::fadeIn() {
    if (!shouldBeFadedOut) return;
    shouldBeFadedOut = false;
    setLayer(defaultLayer);
    setOpacity(1.0f);
    // The 1 s delay outlasts the 0.5 s fade, so the shader does not turn opaque midway. The flag
    // is read when the callback runs: after fadeIn() at 0 s and fadeOut() at 0.4 s, the callback
    // at 1 s picks the transparent shader again.
    invoke([this] { evaluateOpacityShader(); }, kShaderRestoreDelay);
}

void Platform::evaluateOpacityShader() {
    const engine::Shader& shader = engine::Shader::get(shouldBeFadedOut ? kTransparentShader : kOpaqueShader);
    for (engine::MeshRenderer* renderer : activeRenderers(transform()))
        for (const std::shared_ptr<engine::Material>& material : materialInstances(*renderer))
            material->setShader(shader);
}

void Platform::setLayer(int layer) {
    std::vector<engine::Collider*> colliders;
    TransformUtils::findAll<engine::Collider>(&transform(), colliders, kSubtreeDepth);
    // Only objects that carry a collider change layer; those with just a renderer keep theirs.
    for (engine::Collider* collider : colliders)
        collider->gameObject().setLayer(layer);
}

void Platform::setOpacity(float value) {
    for (engine::MeshRenderer* renderer : activeRenderers(transform()))
        for (const std::shared_ptr<engine::Material>& material : materialInstances(*renderer))
            engine::tween::materialFade(material, value, kFadeDuration);
}

PP_TYPE_IMPL(Platform)
