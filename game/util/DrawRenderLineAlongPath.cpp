/*
 * Copies a path's vertices into a line renderer on request, and separately measures the offset
 * between the ends of a path. The two use different sources: generate reads the path creator
 * afresh on each call, while the offset comes from the path stored by start.
 */
#include "game/util/DrawRenderLineAlongPath.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/pathscene/path_creator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"

void DrawRenderLineAlongPath::describe(engine::TypeBuilder<DrawRenderLineAlongPath>& t) {
    using Self = DrawRenderLineAlongPath;
    t.field("lineRenderer", &Self::lineRenderer)
        .field("pathCreator", &Self::pathCreator)
        .operation("generate", &Self::generate);
}

void DrawRenderLineAlongPath::start() {
    // Without a creator or a path, the member stays empty and getDeltaBetweenStartAndEnd returns
    // zero.
    if (pathCreator && pathCreator->hasPath()) path = pathCreator->path();
}

void DrawRenderLineAlongPath::generate() {
    if (!lineRenderer || !pathCreator || !pathCreator->hasPath()) {
        engine::Log::error("DrawRenderLineAlongPath on " + gameObject().name() +
                           " needs a lineRenderer and a pathCreator with a path");
        return;
    }
    const engine::VertexPath& current = pathCreator->path();
    const auto vertices = current.points();
    lineRenderer->setPositions(std::vector<engine::Vector3>(vertices.begin(), vertices.end()));
}

engine::Vector3 DrawRenderLineAlongPath::getDeltaBetweenStartAndEnd() const {
    if (!path) return {};
    // End minus start: a path from (1, 0, 0) to (4, 0, 2) gives (3, 0, 2).
    return path->getPointAtTime(1, engine::EndOfPathInstruction::Stop) -
           path->getPointAtTime(0, engine::EndOfPathInstruction::Stop);
}

PP_TYPE_IMPL(DrawRenderLineAlongPath)
