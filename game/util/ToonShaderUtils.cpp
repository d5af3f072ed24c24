/*
 * Reads and writes two outline properties on the renderers found under a transform. Both setters
 * pass a small lambda to one shared walk, which applies it to the material copies each renderer
 * owns. The getter uses the same search but reads the first renderer's shared material.
 */
#include "game/util/ToonShaderUtils.h"

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr const char* kOutlineWidth = "_OutlineWidth";
constexpr const char* kOutlineColor = "_OutlineColor";

std::vector<engine::Renderer*> renderersUnder(engine::Transform* transform) {
    std::vector<engine::Renderer*> renderers;
    // The search dereferences the transform at once, so callers must not pass null.
    TransformUtils::findAll(transform, renderers, ToonShaderUtils::kSearchDepth, true);
    return renderers;
}

// Every own material copy of the renderers found that do not draw text.
template <class Set>
void setOnOwnMaterials(engine::Transform* transform, const Set& set) {
    for (engine::Renderer* renderer : renderersUnder(transform)) {
        // Only the renderer's own object is tested, so renderers below a text object are still
        // changed.
        if (renderer->getComponent<engine::TextGraphic>()) continue;
        for (const auto& material : renderer->materials())
            if (material) set(*material);
    }
}

}  // namespace

float ToonShaderUtils::getHybridToonShaderOutlineWidth(engine::Transform* transform) {
    const std::vector<engine::Renderer*> renderers = renderersUnder(transform);
    if (renderers.empty()) return 0;
    const auto material = renderers.front()->sharedMaterial();
    // A missing material also reads as 0, indistinguishable from a real width of 0.
    return material ? material->getFloat(kOutlineWidth) : 0;
}

void ToonShaderUtils::setHybridToonShaderOutlineWidth(engine::Transform* transform, float width) {
    setOnOwnMaterials(transform, [width](engine::Material& m) { m.setFloat(kOutlineWidth, width); });
}

void ToonShaderUtils::setHybridToonShaderOutlineColor(engine::Transform* transform, engine::Color color) {
    setOnOwnMaterials(transform, [color](engine::Material& m) { m.setColor(kOutlineColor, color); });
}
