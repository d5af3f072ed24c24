#include "game/util/ToonShaderUtils.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

void ToonShaderUtils::setHybridToonShaderOutlineColor(engine::Transform* transform, engine::Color color) {
    if (!transform) return;
    // The engine's renderers draw meshes and lines only; text is drawn on canvases, never by a renderer.
    for (engine::Renderer* renderer : transform->gameObject().getComponentsInChildren<engine::Renderer>(true))
        for (auto& material : renderer->materials())
            if (material) material->setColor(kOutlineColorProperty, color);
}
