/*
 * Turns the content fields, or a BezierPath given in code, into bezier_ and derives vertex_ from
 * it on demand. The setters only store values or drop the cache; path() does the rebuilding,
 * comparing the versions and accuracy noted at the last build with the current ones. The cache
 * members are mutable so that this can happen in a const call.
 */
#include "engine/pathscene/path_creator.h"

#include <stdexcept>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

void PathCreator::describe(TypeBuilder<PathCreator>& t) {
    t.field("anchors", &PathCreator::anchors_)
        .field("isClosed", &PathCreator::isClosed_)
        .field("space", &PathCreator::space_)
        .field("autoControlLength", &PathCreator::autoControlLength_)
        .field("vertexPathMaxAngleError", &PathCreator::vertexPathMaxAngleError)
        .field("vertexPathMinVertexSpacing", &PathCreator::vertexPathMinVertexSpacing);
}

// An empty anchor list clears the path silently, while a single anchor also logs an error. Paths
// set in code are not written back to anchors_, so this call replaces or clears them.
void PathCreator::onFieldsChanged() {
    if (anchors_.size() < 2) {
        if (!anchors_.empty()) Log::error("PathCreator: a path needs at least two anchors", this);
        bezier_.reset();
        vertex_.reset();
        return;
    }
    BezierPath path(anchors_, isClosed_, space_);
    path.setAutoControlLength(autoControlLength_);
    setBezierPath(std::move(path));
}

BezierPath& PathCreator::bezierPath() {
    if (!bezier_) throw std::logic_error("PathCreator \"" + name() + "\" has no path");
    return *bezier_;
}

const BezierPath& PathCreator::bezierPath() const {
    if (!bezier_) throw std::logic_error("PathCreator \"" + name() + "\" has no path");
    return *bezier_;
}

void PathCreator::setBezierPath(BezierPath path) {
    bezier_ = std::move(path);
    // The new path sits at the same address inside the optional and may carry an equal version
    // number, so the cache is dropped explicitly.
    vertex_.reset();
    builtFrom_ = nullptr;
}

void PathCreator::initializeEditorData(bool in2DMode) {
    if (bezier_) return;
    setBezierPath(
        BezierPath({{-2, 0, 0}, {0, 0, 2}, {2, 0, 0}}, false, in2DMode ? PathSpace::xz : PathSpace::xyz));
}

void PathCreator::setVertexPathAccuracy(float maxAngleError, float minVertexSpacing) {
    vertexPathMaxAngleError = maxAngleError;
    vertexPathMinVertexSpacing = minVertexSpacing;
}

const VertexPath& PathCreator::path() const {
    const BezierPath& bezier = bezierPath();
    const Transform& t = transform();
    const bool stale = !vertex_ || builtFrom_ != &bezier || builtVersion_ != bezier.version() ||
                       builtTransform_ != t.version() || builtAngle_ != vertexPathMaxAngleError ||
                       builtSpacing_ != vertexPathMinVertexSpacing;
    if (!stale) return *vertex_;
    const bool rebuilt = vertex_.has_value();
    vertex_.emplace(bezier, t.localToWorldMatrix(), vertexPathMaxAngleError, vertexPathMinVertexSpacing);
    builtFrom_ = &bezier;
    builtVersion_ = bezier.version();
    builtTransform_ = t.version();
    builtAngle_ = vertexPathMaxAngleError;
    builtSpacing_ = vertexPathMinVertexSpacing;
    // Raised after the built values are stored, so a listener calling path() gets the finished
    // path instead of starting another rebuild.
    if (rebuilt) const_cast<PathCreator*>(this)->pathUpdated.invoke();
    return *vertex_;
}

}  // namespace engine

PP_TYPE_IMPL(engine::PathCreator)
