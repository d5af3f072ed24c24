// Holds a Bézier path component for the objects built along it: rebuilds the object's mesh collider and
// tells whether the path is a straight line along x or z.
#pragma once

#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class BezierPathHolder : public engine::Behaviour {
    PP_TYPE(BezierPathHolder, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<BezierPathHolder>& t) {
        t.field("bezierPath", &BezierPathHolder::bezierPath);
    }

    engine::Handle<engine::PathCreator> bezierPath;

    // Replaces every collider on the object by a mesh collider of the object's current mesh.
    void recreateMeshCollider();
    // The bounds of the path's points have no height and no extent along x or along z.
    bool isStraightPath() const;
};
