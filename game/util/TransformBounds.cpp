// The bounds helpers of TransformUtils, apart from the searches because they reach the renderers.
#include "engine/render/renderer.h"
#include "game/util/TransformUtils.h"

namespace {

template <class R>
engine::Bounds unionOfBounds(const engine::Transform& transform) {
    bool any = false;
    engine::Bounds result;
    // The argument true brings in renderers on inactive objects.
    for (R* renderer : transform.gameObject().getComponentsInChildren<R>(true)) {
        const engine::Bounds b = renderer->bounds();
        if (any) {
            result.encapsulate(b);
        } else {
            // The first box replaces the default one; growing that instead would stretch the union
            // to the origin. A lone renderer spanning 10 to 12 on x stays 10 to 12, not 0 to 12.
            result = b;
            any = true;
        }
    }
    return result;
}

}  // namespace

engine::Bounds TransformUtils::getBounds(const engine::Transform& transform) {
    // Rotation is ignored; a scale of 2 reaches 1 either side.
    return engine::Bounds::fromCenterSize(transform.position(), transform.lossyScale());
}

engine::Bounds TransformUtils::getBoundsFromMeshRenderers(const engine::Transform& transform) {
    return unionOfBounds<engine::MeshRenderer>(transform);
}

engine::Bounds TransformUtils::getBoundsFromRenderers(const engine::Transform& transform) {
    return unionOfBounds<engine::Renderer>(transform);
}
