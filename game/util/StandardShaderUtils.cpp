/*
 * Looks up a complete set of render settings for the mode, then writes it to the material in one
 * pass.
 */
#include "game/util/StandardShaderUtils.h"

namespace {

struct ModeSettings {
    int srcBlend;
    int dstBlend;
    int zWrite;
    const char* keyword;  // the one alpha keyword turned on, or none
    int renderQueue;
};

constexpr const char* kAlphaKeywords[] = {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"};

}  // namespace

void StandardShaderUtils::changeRenderMode(engine::Material& material, BlendMode blendMode) {
    ModeSettings s{};
    switch (blendMode) {
        case BlendMode::Opaque:
            s = {kBlendOne, kBlendZero, 1, nullptr, -1};
            break;
        case BlendMode::Cutout:
            s = {kBlendOne, kBlendZero, 1, "_ALPHATEST_ON", 2450};
            break;
        case BlendMode::Fade:
            // Fade weights the source by its alpha, while Transparent takes it at full weight: at
            // alpha 0.25 the source counts 0.25 here and 1 there, and the background 0.75 in both.
            s = {kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 0, "_ALPHABLEND_ON", 3000};
            break;
        case BlendMode::Transparent:
            s = {kBlendOne, kBlendOneMinusSrcAlpha, 0, "_ALPHAPREMULTIPLY_ON", 3000};
            break;
        default:
            // Leaves before the first write, so the material is never half changed.
            return;
    }
    material.setInt("_SrcBlend", s.srcBlend);
    material.setInt("_DstBlend", s.dstBlend);
    material.setInt("_ZWrite", s.zWrite);
    // Clears the keyword of an earlier mode, so at most one of the three stays on.
    for (const char* keyword : kAlphaKeywords)
        material.disableKeyword(keyword);
    if (s.keyword) material.enableKeyword(s.keyword);
    material.setRenderQueue(s.renderQueue);
}
