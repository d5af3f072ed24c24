// Tween shortcuts on rendering objects: a material's colour (the main "_Color" or any named colour
// property) and its alpha, a light's colour and intensity, and a camera's field of view, orthographic
// size and background colour. (Each family of engine objects has its shortcuts in a module of its own;
// see engine/tween_ui/ui_tweens.h.)
//
// Each tween is bound to the object it animates (its target): it is checked alive before every read and
// write whatever the safe mode, ends silently once that object is destroyed, and is found by
// Tweens::kill(object). A null target logs "Tween: <shortcut> has no target" and gives an empty handle.
//
// Materials: the Material forms animate that material, wherever it is used, and end when it is freed or
// destroyed. The Renderer forms animate the renderer's own material instance (Renderer::material(),
// made on first use, so other renderers sharing the material are left alone), are bound to the renderer,
// and keep animating that instance even if the renderer's slot is assigned another material meanwhile. A
// renderer without a material counts as no target. An empty property name means the main colour; a
// named property the material does not have reads as transparent black and is set by the tween.
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace engine::tween {

TweenHandle materialColor(Material* material, Color end, float duration, std::string_view property = "");
TweenHandle materialColor(Renderer* renderer, Color end, float duration, std::string_view property = "");
inline TweenHandle materialColor(const std::shared_ptr<Material>& material, Color end, float duration,
                                 std::string_view property = "") {
    return materialColor(material.get(), end, duration, property);
}
// The alpha of the colour property alone; red, green and blue stay free.
TweenHandle materialFade(Material* material, float end, float duration, std::string_view property = "");
TweenHandle materialFade(Renderer* renderer, float end, float duration, std::string_view property = "");
inline TweenHandle materialFade(const std::shared_ptr<Material>& material, float end, float duration,
                                std::string_view property = "") {
    return materialFade(material.get(), end, duration, property);
}

TweenHandle color(Light* light, Color end, float duration);
TweenHandle intensity(Light* light, float end, float duration);

// Vertical, in degrees.
TweenHandle fieldOfView(Camera* camera, float end, float duration);
TweenHandle orthoSize(Camera* camera, float end, float duration);
TweenHandle backgroundColor(Camera* camera, Color end, float duration);

}  // namespace engine::tween
