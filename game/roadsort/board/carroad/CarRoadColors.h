// How the car-road views take their entrance's colour: doors in the colour itself, arches and arrows a
// little darker.
#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace RoadSort::CarRoadColors {

// Red, green and blue each lowered by 0.2 (not clamped), alpha kept.
inline engine::Color darkened(engine::Color color) {
    return {color.r - 0.2f, color.g - 0.2f, color.b - 0.2f, color.a};
}

// Gives the renderer a material of its own in the colour.
inline void tint(engine::MeshRenderer& renderer, engine::Color color) {
    auto material = engine::Material::create("Standard", "Car Road");
    material->setColor(color);
    renderer.setSharedMaterials({material});
}

}  // namespace RoadSort::CarRoadColors
