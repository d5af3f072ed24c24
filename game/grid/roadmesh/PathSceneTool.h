// Base of the components that build something along a Bézier path component and rebuild it on request.
// triggerUpdate() is the only way the game rebuilds: callers set the settings first, then call it.
#pragma once

#include <functional>

#include "engine/bezier/vertex_path.h"
#include "engine/pathscene/path_creator.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class PathSceneTool : public engine::Behaviour {
    PP_TYPE(PathSceneTool, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<PathSceneTool>& t);

    // Raised when the component is destroyed, when set.
    std::function<void()> onDestroyed;
    engine::Handle<engine::PathCreator> bezierPath;
    // Kept for level authoring; nothing in the game reads it.
    bool autoUpdate = true;

    void triggerUpdate() { pathUpdated(); }
    // The vertex path of bezierPath.
    const engine::VertexPath& path() const { return bezierPath->path(); }

  protected:
    virtual void pathUpdated() = 0;
    void onDestroy() override;
};
