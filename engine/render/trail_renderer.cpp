/*
 * Keeps a time-stamped list of world positions for each trail and turns it into a line strip for
 * drawing. recordAll walks the current engine's trails, and record drops old points from the front
 * of points_ and adds the new position at the back. appendBatches then reads the list backwards,
 * from the object to the oldest point, and emits one batch. Points must stay in time order,
 * because expiry removes a run from the front.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// The current engine's (each one's component joins the list of the engine current when it is made).
EnabledList<TrailRenderer>& list() {
    return engineState<EnabledList<TrailRenderer>>();
}
const std::vector<TrailRenderer*>& registry() {
    return list().items;
}
}  // namespace

void TrailRenderer::describe(TypeBuilder<TrailRenderer>& t) {
    t.field("time", &TrailRenderer::time)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .field("emitting", &TrailRenderer::emitting)
        .field("autodestruct", &TrailRenderer::autodestruct)
        .field("style", &TrailRenderer::style);
}

TrailRenderer::TrailRenderer() {
    joinEnabledList(list(), this, listedIn_);
    RenderSystem::ensureInstalled();
}

TrailRenderer::~TrailRenderer() {
    // Leaves through the remembered list, since list() follows whichever engine is current by
    // then.
    leaveEnabledList(this, listedIn_);
}

// An index out of range gives zero, which can also be a real position; compare with
// positionCount() to tell them apart.
Vector3 TrailRenderer::getPosition(int index) const {
    if (index < 0 || index >= int(points_.size())) return Vector3::zero();
    return points_[size_t(index)].position;
}

std::vector<Vector3> TrailRenderer::getPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Point& p : points_)
        out.push_back(p.position);
    return out;
}

// Ignores emitting and minVertexDistance. The stamp uses the same clock as recordAll, which keeps
// the list in time order.
void TrailRenderer::addPosition(Vector3 position) {
    points_.push_back({position, Time::time()});
    hadPoints_ = true;
}

void TrailRenderer::clear() {
    points_.clear();
}

void TrailRenderer::record(float now) {
    // Finds the first point still alive; all before it go. With time = 5 and now = 12, points
    // stamped 6 and 6.9 are dropped and one stamped 7 stays.
    const auto expired =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= time; });
    points_.erase(points_.begin(), expired);
    // Idle for a whole lifetime: every point expired.
    if (autodestruct && hadPoints_ && points_.empty()) {
        if (!isDestroyRequested()) destroy(gameObject());
        return;
    }
    if (emitting) {
        const Vector3 here = transform().position();
        // Measured from the last recorded point, not the last frame, so slow movement adds up: at
        // 0.04 a frame and a minimum of 0.1, every third frame records.
        if (points_.empty() || (here - points_.back().position).magnitude() > minVertexDistance) {
            points_.push_back({here, now});
            hadPoints_ = true;
        }
    }
}

void TrailRenderer::recordAll() {
    const float now = Time::time();
    // A snapshot: recording may destroy objects (autodestruct), which removes them from the registry.
    const std::vector<TrailRenderer*> trails = registry();
    for (TrailRenderer* t : trails) {
        // An earlier trail's record may have removed this one, so the pointer is looked up before
        // it is dereferenced.
        if (std::find(registry().begin(), registry().end(), t) == registry().end()) continue;
        // Skipped trails do not age: their points expire at the next record after they are active
        // again.
        if (t->isDestroyRequested() || !t->isActiveAndEnabled()) continue;
        t->record(now);
    }
}

Bounds TrailRenderer::localBounds() const {
    // Starting from the object's position gives a valid box even with no points.
    Vector3 lo = transform().position(), hi = lo;
    for (const Point& p : points_) {
        lo = Vector3::min(lo, p.position);
        hi = Vector3::max(hi, p.position);
    }
    Bounds b = Bounds::fromMinMax(lo, hi);
    b.expand(std::max(style.startWidth(), style.endWidth()));
    return b;
}

void TrailRenderer::appendBatches(const RenderView& view, std::vector<GeometryBatch>& out) {
    // Newest first: the live head, then the recorded points back to the oldest.
    worldPoints_.clear();
    const Vector3 head = transform().position();
    // Once emitting stops, the strip ends at the newest recorded point and no longer follows the
    // object.
    if (emitting) worldPoints_.push_back(head);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (worldPoints_.empty() || !(it->position == worldPoints_.back()))
            worldPoints_.push_back(it->position);
    if (worldPoints_.size() < 2) return;
    fractions_.assign(worldPoints_.size(), 0.0f);
    float total = 0;
    // Running lengths become fractions of the whole: segments of 1 and 3 give 0, 1, 4 and then 0,
    // 0.25, 1.
    for (size_t i = 1; i < worldPoints_.size(); ++i) {
        total += (worldPoints_[i] - worldPoints_[i - 1]).magnitude();
        fractions_[i] = total;
    }
    for (float& f : fractions_)
        f = total > 0 ? f / total : 0.0f;
    buildLineStrip(worldPoints_, fractions_, false, style, view, transform().forward(), meshPositions_,
                   meshColors_, meshUv_, meshIndices_);
    GeometryBatch b;
    b.renderer = this;
    // The batch points at this trail's own buffers, which the next appendBatches call overwrites.
    b.positions = &meshPositions_;
    b.colors = &meshColors_;
    b.uv = &meshUv_;
    b.indices = &meshIndices_;
    const auto mat = sharedMaterial();
    b.material = mat ? mat.get() : defaultLineMaterial().get();
    b.cullBackFaces = false;
    b.sortingOrder = sortingOrder;
    b.sortCenter = head;
    out.push_back(b);
}

}  // namespace engine

PP_TYPE_IMPL(engine::TrailRenderer)
