// Switches a standard-shader material between opaque, cut-out, fading and transparent rendering: blend
// factors, depth writing, the alpha keywords and the render queue.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/field_codec.h"

class StandardShaderUtils {
  public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    // The engine's blend-factor codes.
    static constexpr int kBlendOne = 1;
    static constexpr int kBlendZero = 0;
    static constexpr int kBlendSrcAlpha = 5;
    static constexpr int kBlendOneMinusSrcAlpha = 10;

    // Any value outside the four modes changes nothing.
    static void changeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode);
};

PP_ENUM(StandardShaderUtils::BlendMode, {StandardShaderUtils::BlendMode::Opaque, "Opaque"},
        {StandardShaderUtils::BlendMode::Cutout, "Cutout"}, {StandardShaderUtils::BlendMode::Fade, "Fade"},
        {StandardShaderUtils::BlendMode::Transparent, "Transparent"})
