/*
 * Runs an animated effect attached to the main camera. createEffectInstance() clones a template
 * under the camera, start() tints the clone's renderers, and show() and hide() fire animator
 * triggers. hide() also schedules the object's destruction, so an instance serves for one
 * transition.
 */
#include "game/ui/WorldTransitionEffect.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/util/TransformUtils.h"

void WorldTransitionEffect::describe(engine::TypeBuilder<WorldTransitionEffect>& t) {
    t.field("colors", &WorldTransitionEffect::colors)
        .operation("show", &WorldTransitionEffect::show)
        .operation("hide", &WorldTransitionEffect::hide)
        .operation("hideWithDelay", &WorldTransitionEffect::hideWithDelay);
}

// Returns null without a main camera, when the clone cannot be made, or when it has no
// WorldTransitionEffect.
WorldTransitionEffect* WorldTransitionEffect::createEffectInstance(const engine::GameObject& effectTemplate) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::GameObject* instance = engine::instantiate(effectTemplate, &camera->transform());
    if (!instance) return nullptr;
    const engine::Transform& pose = effectTemplate.transform();
    // Gives the clone the template's local pose, now relative to the camera.
    instance->transform().setLocalPosition(pose.localPosition());
    instance->transform().setLocalRotation(pose.localRotation());
    instance->transform().setLocalScale(pose.localScale());
    return instance->getComponent<WorldTransitionEffect>();
}

void WorldTransitionEffect::start() {
    std::vector<engine::Renderer*> renderers;
    TransformUtils::findAll<engine::Renderer>(&transform(), renderers, 5, false);
    // Pairs renderers and colors by index and stops at the shorter list: with three renderers and
    // two colors, the third keeps its own.
    for (size_t i = 0; i < renderers.size() && i < colors.size(); ++i)
        if (auto material = renderers[i]->material()) material->setColor(colors[i]);
}

void WorldTransitionEffect::setTrigger(const char* trigger) {
    if (engine::Animator* animator = TransformUtils::find<engine::Animator>(&transform(), 5, false))
        animator->setTrigger(trigger);
}

void WorldTransitionEffect::show() {
    setTrigger("Show");
}

void WorldTransitionEffect::hide() {
    setTrigger("Hide");
    // The delay leaves the hide animation time to play; removal happens even when no animator was
    // found.
    engine::destroy(&gameObject(), kDestroyAfterHideSeconds);
}

// Returns at once; the wait runs in a task.
void WorldTransitionEffect::hideWithDelay(float delay) {
    startTask(doHideWithDelay(delay));
}

engine::Task WorldTransitionEffect::doHideWithDelay(float delay) {
    co_await engine::waitSeconds(delay);
    hide();
}

PP_TYPE_IMPL(WorldTransitionEffect)
