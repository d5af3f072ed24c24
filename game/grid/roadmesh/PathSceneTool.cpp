/*
 * Passes the component's destruction on to onDestroyed and exposes its two settings by name.
 */
#include "game/grid/roadmesh/PathSceneTool.h"

void PathSceneTool::describe(engine::TypeBuilder<PathSceneTool>& t) {
    t.field("bezierPath", &PathSceneTool::bezierPath).field("autoUpdate", &PathSceneTool::autoUpdate);
}

void PathSceneTool::onDestroy() {
    if (onDestroyed) onDestroyed();
}

PP_TYPE_IMPL(PathSceneTool)
