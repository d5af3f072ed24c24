/*
 * Exposes the generator's settings by name and provides two helpers that work on the path and the
 * road generator passed to them, not on those settings.
 */
#include "game/grid/roadmesh/PlatformSteps.h"

void PlatformSteps::describe(engine::TypeBuilder<PlatformSteps>& t) {
    t.field("roadMaterial", &PlatformSteps::roadMaterial)
        .field("undersideMaterial", &PlatformSteps::undersideMaterial)
        .field("roadWidth", &PlatformSteps::roadWidth)
        .field("roadHeight", &PlatformSteps::roadHeight)
        .field("stepGapHeight", &PlatformSteps::stepGapHeight)
        .field("platformLengthMin", &PlatformSteps::platformLengthMin)
        .field("platformLengthMax", &PlatformSteps::platformLengthMax)
        .field("flattenSurface", &PlatformSteps::flattenSurface)
        .field("surfaceDefinition", &PlatformSteps::surfaceDefinition);
}

void PlatformSteps::movePathPoint(engine::PathCreator& path, int index, engine::Vector3 by) {
    engine::BezierPath& bezier = path.bezierPath();
    // The shift is relative: a point at (1, 0, 2) moved by (0, 1, 0) lands on (1, 1, 2).
    bezier.movePoint(index, bezier.getPoint(index) + by);
}

engine::Task PlatformSteps::doDisableAutoUpdate(engine::Handle<RoadMeshCreator> roadMeshCreator) {
    co_await engine::waitSeconds(4.0f);
    // Looked up only after the wait, since the creator may have been destroyed during those 4 s.
    if (RoadMeshCreator* creator = roadMeshCreator.get()) creator->autoUpdate = false;
}

PP_TYPE_IMPL(PlatformSteps)
