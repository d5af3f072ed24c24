/*
 * Builds a fence from a path of grid cells by walking an offset polyline. createBarrier() clears
 * the old pieces, getPathPoints() turns waypoints into world points, and points that continue in
 * one direction are merged into a run, which createLine() cuts and createLineHelper() places piece
 * by piece. Without waypoints or a grid the old pieces are still removed and nothing replaces
 * them.
 */
#include "game/roadsort/board/PathBarrier.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/ColorTypeHelper.h"

namespace RoadSort {

namespace {

const engine::Vector3 kUp{0, 1, 0};

// A near-zero vector gives zero instead of a division by almost nothing. createBarrier() also uses
// a zero vector to mean that no direction is known yet.
engine::Vector3 unitOrZero(engine::Vector3 v) {
    const float length = v.magnitude();
    return length < 1e-5f ? engine::Vector3{} : v / length;
}

}  // namespace

void PathBarrierView::setColor(engine::Color c) {
    for (const auto& handle : colorCodedRenderers)
        if (engine::Renderer* renderer = handle.get()) renderer->material()->setColor(c);
}

const Jam::Grid* PathBarrier::grid() const {
    const GridPathProvider* provider = pathProvider.get();
    const RoadSortBoard* board = provider ? provider->board.get() : nullptr;
    return board ? board->grid.get() : nullptr;
}

std::vector<engine::Vector3> PathBarrier::getPathPoints(std::vector<IntVec2> waypoints, bool extendToEdges,
                                                        float edgePadding, float sidePadding) const {
    std::vector<engine::Vector3> points;
    const Jam::Grid* g = grid();
    if (!g || waypoints.empty()) return points;
    auto centre = [g](IntVec2 cell) { return g->getWorldCellPosition(cell, true, true); };
    if (waypoints.size() == 1) return {centre(waypoints[0])};
    const float c = g->totalCellSize();
    // With a cell size of 1 and a padding of 0.2, the ends reach 1 * (0.5 - 0.2) = 0.3 past the
    // end cells' centres.
    const float extension = c * (0.5f - edgePadding);
    for (size_t i = 1; i < waypoints.size(); ++i) {
        engine::Vector3 p = centre(waypoints[i]);
        const engine::Vector3 d = unitOrZero(p - centre(waypoints[i - 1]));
        // For d = (0, 0, 1) the cross product is (-1, 0, 0), so a positive sidePadding shifts the
        // points toward negative x, by c * sidePadding.
        const engine::Vector3 side = engine::Vector3::cross(d, kUp) * c * sidePadding;
        if (i == 1) {
            const engine::Vector3 p0 = centre(waypoints[0]);
            if (extendToEdges) points.push_back(p0 - d * extension + side);
            points.push_back(p0 + side);
        } else {
            // The step across two waypoints changes both coordinates only if the path bends
            // between them: (0,0), (0,1), (1,1) gives (1,1), while the straight (0,0), (0,1),
            // (0,2) gives (0,2).
            const IntVec2 turn = waypoints[i] - waypoints[i - 2];
            // The path turned at waypoint i - 1: the corner point takes both sides' offsets.
            if (turn.x != 0 && turn.y != 0) points.back() = points.back() + side;
        }
        if (i + 1 == waypoints.size() && extendToEdges) p = p + d * extension;
        points.push_back(p + side);
    }
    return points;
}

engine::GameObject* PathBarrier::newPiece() {
    const engine::GameObject* prefab = linePrefab.get();
    if (!prefab) return nullptr;
    engine::GameObject* piece = engine::instantiate(*prefab, &transform());
    if (piece) piece->setActive(true);
    return piece;
}

void PathBarrier::createLineHelper(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal) {
    engine::GameObject* piece = newPiece();
    if (!piece) return;
    engine::Quaternion rotation = engine::Quaternion::lookRotation(normal, kUp);
    // A negative offset puts the fence on the other side of the path, so the piece is turned half
    // round to face the opposite way.
    if (sideOffset < 0.0f) rotation = rotation * engine::Quaternion::angleAxis(180.0f, kUp);
    piece->transform().setRotation(rotation);
    piece->transform().setPosition((from + to) * 0.5f);
    if (auto* view = piece->getComponent<PathBarrierView>())
        view->setColor(Common::ColorTypeHelper::getColor(color));
    piece->transform().setLocalScale({1, 1, (to - from).magnitude()});
}

void PathBarrier::createLine(engine::Vector3 from, engine::Vector3 to, engine::Vector3 normal) {
    const float minimum = limitScale.minimum;
    float maximum = limitScale.maximum;
    const bool uncut =
        engine::mathf::approximately(minimum, 0.0f) && engine::mathf::approximately(maximum, 0.0f);
    // Without a positive maximum no piece could shorten the run: it stays one piece.
    if (uncut || !(maximum > 0.0f)) {
        createLineHelper(from, to, normal);
        return;
    }
    const float length = (to - from).magnitude();
    // Raising the piece length caps the count: a run of 50 with a maximum of 0.01 is cut into
    // pieces of 50 / 1000 = 0.05.
    maximum = std::max(maximum, length / float(kMaxPiecesPerRun));
    const engine::Vector3 u = length <= 1e-5f ? engine::Vector3{} : (to - from) / length;
    float remaining = length;
    engine::Vector3 offset;
    while (remaining > 0.0f && !engine::mathf::approximately(remaining, 0.0f)) {
        // The final piece takes the whole rest once that is at most minimum + maximum, which
        // avoids a tiny leftover. With limits 0.25 and 1, a run of 2.2 gives 1 and 1.2, and a run
        // of 2.5 gives 1, 1 and 0.5.
        const float t = remaining > minimum + maximum ? maximum : remaining;
        if (t > minimum) {
            createLineHelper(from + offset, from + offset + u * t, normal);
            offset = offset + u * t;
        }
        remaining -= t;
    }
}

void PathBarrier::createBarrier() {
    // The children are collected before any is destroyed, because immediate destruction would
    // change the child list while it is being indexed.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform().childCount(); ++i)
        children.push_back(transform().getChild(i));
    for (engine::Transform* child : children)
        engine::destroyImmediate(&child->gameObject());

    const GridPathProvider* provider = pathProvider.get();
    const std::vector<IntVec2>* waypoints = provider ? provider->waypoints() : nullptr;
    const Jam::Grid* g = grid();
    if (!waypoints || !g) return;
    const std::vector<engine::Vector3> points = getPathPoints(*waypoints, true, kEdgePadding, sideOffset);
    if (points.empty()) return;
    const float c = g->totalCellSize();

    if (points.size() == 1) {
        // The barrier itself moves onto the cell, so the four pieces can be placed around it in
        // local space.
        transform().setPosition(points[0]);
        for (engine::Vector3 direction : {engine::Vector3{0, 0, 1}, engine::Vector3{0, 0, -1},
                                          engine::Vector3{1, 0, 0}, engine::Vector3{-1, 0, 0}}) {
            engine::GameObject* piece = newPiece();
            if (!piece) return;
            piece->transform().setLocalRotation(engine::Quaternion::lookRotation(direction, kUp));
            piece->transform().setLocalPosition(engine::Vector3::cross(direction, kUp) * c * sideOffset);
            piece->transform().setLocalScale({1, 1, kSingleCellPieceLength});
        }
        return;
    }

    auto closure = [this](engine::Vector3 at, engine::Vector3 dir) {
        const engine::Vector3 end = at - engine::Vector3::cross(dir, kUp) * (2.0f * sideOffset);
        createLine(at, end, unitOrZero(end - at));
    };
    engine::Vector3 segStart = points[0];
    engine::Vector3 prev = points[0];
    engine::Vector3 lastDir;
    bool backPending = true;
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vector3 q = points[i];
        const bool last = i + 1 == points.size();
        engine::Vector3 dir = unitOrZero(q - segStart);
        // Until a direction is known, only the closure at the start is laid, at most once, and a
        // run is drawn only if this is also the last point.
        if (lastDir == engine::Vector3{}) {
            if (backPending && drawBack) {
                if (!engine::mathf::approximately(sideOffset, 0.0f)) closure(segStart, dir);
                backPending = false;
            }
            if (last) {
                createLine(segStart, q, dir);
                segStart = q;
            }
        } else {
            // The direction is unchanged within a small tolerance, so the run goes on from
            // segStart and is drawn only when it ends: three points in line make one run, not two.
            if ((dir - lastDir).sqrMagnitude() < 1e-10f) {
                dir = lastDir;
                if (last) {
                    createLine(segStart, q, lastDir);
                    segStart = q;
                }
            } else {
                // At a bend the finished run stops at the previous point and the next one starts
                // there. The direction is taken again from that corner, since the one above was
                // measured from the old segStart.
                createLine(segStart, prev, lastDir);
                dir = unitOrZero(q - prev);
                if (last) {
                    createLine(prev, q, dir);
                    segStart = q;
                } else {
                    segStart = prev;
                }
            }
            if (drawFront && last) closure(q, dir);
        }
        prev = q;
        lastDir = dir;
    }
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathBarrierView)
PP_TYPE_IMPL(RoadSort::PathBarrier)
