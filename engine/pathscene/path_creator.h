// The Bézier path component: holds a BezierPath on a scene object and hands out its VertexPath, built in
// world space through the object's transform. The vertex path is rebuilt on request after the Bézier
// path changed (its version()), the transform moved or the accuracy changed; pathUpdated is raised each
// time it is rebuilt after a change.
//
// In content the path is given by its anchors: "anchors" (at least two), "isClosed", "space" ("xyz", "xy"
// or "xz") and "autoControlLength", with "vertexPathMaxAngleError" and "vertexPathMinVertexSpacing". A
// component without a path (fewer than two anchors) answers hasPath() false; bezierPath() and path() then
// throw std::logic_error rather than hand out an empty path.
#pragma once

#include <optional>
#include <vector>

#include "engine/bezier/bezier_path.h"
#include "engine/bezier/vertex_path.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

class PathCreator : public Behaviour {
    PP_TYPE(PathCreator, Behaviour)
  public:
    static void describe(TypeBuilder<PathCreator>& t);
    PathCreator() = default;

    bool hasPath() const { return bezier_.has_value(); }
    BezierPath& bezierPath();
    const BezierPath& bezierPath() const;
    void setBezierPath(BezierPath path);

    // Gives the component a starting path when it has none: three anchors along the object's x axis, 2 units
    // apart (in the xz plane when in2DMode is set).
    void initializeEditorData(bool in2DMode = false);

    float vertexPathMaxAngleError = VertexPath::kDefaultMaxAngleError;
    float vertexPathMinVertexSpacing = VertexPath::kDefaultMinVertexSpacing;
    void setVertexPathAccuracy(float maxAngleError, float minVertexSpacing);

    // The current vertex path (rebuilt first when stale).
    const VertexPath& path() const;

    Event<> pathUpdated;

    void onFieldsChanged() override;

  private:
    std::optional<BezierPath> bezier_;
    mutable std::optional<VertexPath> vertex_;
    mutable uint32_t builtVersion_ = 0;
    mutable uint64_t builtTransform_ = 0;
    mutable float builtAngle_ = -1, builtSpacing_ = -1;
    mutable const BezierPath* builtFrom_ = nullptr;

    // Content form of the path.
    std::vector<Vector3> anchors_;
    bool isClosed_ = false;
    PathSpace space_ = PathSpace::xyz;
    float autoControlLength_ = BezierPath::kDefaultAutoControlLength;
};

}  // namespace engine

PP_ENUM(engine::PathSpace, {engine::PathSpace::xyz, "xyz"}, {engine::PathSpace::xy, "xy"},
        {engine::PathSpace::xz, "xz"})
