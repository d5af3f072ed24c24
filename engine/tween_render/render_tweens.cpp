/*
 * Turns materials, lights and cameras into tweens by pairing a getter and a setter over the same
 * captured pointer. Material calls resolve to a Material first, then go through colorTo or
 * alphaTo, which build the accessors for the chosen property; light and camera calls pass lambdas
 * on public fields straight to Tweens::to. A null pointer returns through Tweens::missingTarget
 * before any lambda is built.
 */
#include "engine/tween_render/render_tweens.h"

#include <string>
#include <utility>

namespace engine::tween {
namespace {

// Returns an owning string because the accessors run long after the call, when the characters
// behind the caller's string_view may be gone.
std::string propertyName(std::string_view property) {
    return property.empty() ? std::string("_Color") : std::string(property);
}

// Accessors of one colour property. M is a raw Material* (the tween's target is the material itself) or
// a shared_ptr that keeps a renderer's instance alive for as long as the tween holds it.
template <class M>
auto colorGetter(M m, std::string name) {
    return [m, name = std::move(name)] { return m->getColor(name); };
}
template <class M>
auto colorSetter(M m, std::string name) {
    // Only the captured pointer is const inside the lambda, not the material it points to, so
    // setColor can be called for both kinds of M.
    return [m, name = std::move(name)](Color c) { m->setColor(name, c); };
}

// Target and m are separate because they can differ: target is the object the tween is bound to, m
// is what gets read and written. The Renderer forms pass the renderer and its material.
template <class M>
TweenHandle colorTo(const Object* target, M m, Color end, float d, std::string_view property) {
    // Passed by value twice, so getter and setter each own a copy of the name.
    const std::string name = propertyName(property);
    return Tweens::to(target, colorGetter(m, name), colorSetter(m, name), end, d);
}
// Uses the same whole-colour accessors as colorTo; toAlpha takes a single float as the end.
template <class M>
TweenHandle alphaTo(const Object* target, M m, float end, float d, std::string_view property) {
    const std::string name = propertyName(property);
    return Tweens::toAlpha(target, colorGetter(m, name), colorSetter(m, name), end, d);
}

}  // namespace

TweenHandle materialColor(Material* m, Color end, float d, std::string_view property) {
    if (!m) return Tweens::missingTarget("materialColor");
    return colorTo(m, m, end, d, property);
}
TweenHandle materialColor(Renderer* r, Color end, float d, std::string_view property) {
    // The material is looked up once, when the tween is created, and not again on each write. A
    // null renderer and one without a material both leave m null and share the return below.
    std::shared_ptr<Material> m = r ? r->material() : nullptr;
    if (!m) return Tweens::missingTarget("materialColor");
    return colorTo(r, std::move(m), end, d, property);
}

TweenHandle materialFade(Material* m, float end, float d, std::string_view property) {
    if (!m) return Tweens::missingTarget("materialFade");
    return alphaTo(m, m, end, d, property);
}
TweenHandle materialFade(Renderer* r, float end, float d, std::string_view property) {
    std::shared_ptr<Material> m = r ? r->material() : nullptr;
    if (!m) return Tweens::missingTarget("materialFade");
    return alphaTo(r, std::move(m), end, d, property);
}

TweenHandle color(Light* light, Color end, float d) {
    if (!light) return Tweens::missingTarget("color");
    return Tweens::to(
        light, [light] { return light->color; }, [light](Color c) { light->color = c; }, end, d);
}
TweenHandle intensity(Light* light, float end, float d) {
    if (!light) return Tweens::missingTarget("intensity");
    return Tweens::to(
        light, [light] { return light->intensity; }, [light](float v) { light->intensity = v; }, end, d);
}

TweenHandle fieldOfView(Camera* camera, float end, float d) {
    if (!camera) return Tweens::missingTarget("fieldOfView");
    return Tweens::to(
        camera, [camera] { return camera->fieldOfView; }, [camera](float v) { camera->fieldOfView = v; }, end,
        d);
}
TweenHandle orthoSize(Camera* camera, float end, float d) {
    if (!camera) return Tweens::missingTarget("orthoSize");
    return Tweens::to(
        camera, [camera] { return camera->orthographicSize; },
        [camera](float v) { camera->orthographicSize = v; }, end, d);
}
TweenHandle backgroundColor(Camera* camera, Color end, float d) {
    if (!camera) return Tweens::missingTarget("backgroundColor");
    return Tweens::to(
        camera, [camera] { return camera->backgroundColor; },
        [camera](Color c) { camera->backgroundColor = c; }, end, d);
}

}  // namespace engine::tween
