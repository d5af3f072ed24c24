#include "engine/physics/shape_ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

enum class Piece { Miss, Inside, Hit };

// The first point where the ray enters a box of half extents `half` about the origin (local space).
Piece enterBox(const btVector3& o, const btVector3& d, const btVector3& half, float& t, btVector3& n) {
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -half[i] || o[i] > half[i]) return Piece::Miss;
            continue;
        }
        float a = (-half[i] - o[i]) / d[i], b = (half[i] - o[i]) / d[i];
        // A ray running up the axis enters through the face on the negative side.
        const float s = d[i] > 0 ? -1.0f : 1.0f;
        if (a > b) std::swap(a, b);
        if (a > tNear) {
            tNear = a;
            axis = i;
            side = s;
        }
        tFar = std::min(tFar, b);
        if (tNear > tFar) return Piece::Miss;
    }
    if (tFar < 0) return Piece::Miss;
    if (axis < 0 || tNear < 0) return Piece::Inside;
    t = tNear;
    n.setValue(0, 0, 0);
    n[axis] = side;
    return Piece::Hit;
}

Piece enterSphere(const btVector3& o, const btVector3& d, const btVector3& centre, float r, float& t,
                  btVector3& n) {
    const btVector3 oc = o - centre;
    const float c = oc.dot(oc) - r * r;
    if (c <= 0) return Piece::Inside;
    const float b = oc.dot(d);
    const float h = b * b - c;
    if (h < 0 || b > 0) return Piece::Miss;  // b > 0 with the origin outside: moving away
    t = -b - std::sqrt(h);
    n = (o + d * t - centre) / r;
    return Piece::Hit;
}

// A segment from pa to pb swept by a sphere of radius r.
Piece enterCapsule(const btVector3& o, const btVector3& d, const btVector3& pa, const btVector3& pb, float r,
                   float& t, btVector3& n) {
    const btVector3 ba = pb - pa, oa = o - pa;
    const float baba = ba.dot(ba);
    if (baba <= 0) return enterSphere(o, d, pa, r, t, n);
    const float baoa = ba.dot(oa);
    const btVector3 nearest = pa + ba * std::clamp(baoa / baba, 0.0f, 1.0f);
    if ((o - nearest).length2() <= r * r) return Piece::Inside;
    const float bard = ba.dot(d);
    const float a = baba - bard * bard;
    const btVector3* cap;
    if (a > 1e-7f * baba) {
        // The infinite cylinder first: missing it misses the end spheres too.
        const float b = baba * d.dot(oa) - baoa * bard;
        const float c = baba * oa.dot(oa) - baoa * baoa - r * r * baba;
        const float h = b * b - a * c;
        if (h < 0) return Piece::Miss;
        const float tc = (-b - std::sqrt(h)) / a;
        const float y = baoa + tc * bard;
        if (y > 0 && y < baba) {
            if (tc < 0) return Piece::Miss;
            t = tc;
            n = (o + d * tc - (pa + ba * (y / baba))) / r;
            return Piece::Hit;
        }
        cap = y <= 0 ? &pa : &pb;
    } else {
        // Along the axis: the end met first.
        cap = bard > 0 ? &pa : &pb;
    }
    return enterSphere(o, d, *cap, r, t, n);
}

// The inner box `core` rounded by r: the union of three boxes, each grown by r along one axis, and
// twelve capsules along the inner box's edges. The ray enters it where it first enters one of them.
Piece enterRoundedBox(const btVector3& o, const btVector3& d, const btVector3& core, float r, float& t,
                      btVector3& n) {
    if (r <= 0) return enterBox(o, d, core, t, n);
    const btVector3 outer = core + btVector3(r, r, r);
    // Most rays enter through the flat part of a face: done.
    Piece first = enterBox(o, d, outer, t, n);
    if (first == Piece::Miss) return first;
    if (first == Piece::Hit) {
        const btVector3 p = o + d * t;
        bool flat = true;
        for (int i = 0; i < 3; ++i)
            if (n[i] == 0 && std::fabs(p[i]) > core[i]) flat = false;
        if (flat) return first;
    }
    bool any = false;
    float best = std::numeric_limits<float>::infinity();
    btVector3 bestNormal(0, 0, 0);
    auto take = [&](Piece piece, float pt, const btVector3& pn) {
        if (piece == Piece::Inside) return false;
        if (piece == Piece::Hit && pt < best) {
            best = pt;
            bestNormal = pn;
            any = true;
        }
        return true;
    };
    float pt;
    btVector3 pn;
    for (int axis = 0; axis < 3; ++axis) {
        btVector3 half = core;
        half[axis] += r;
        const Piece piece = enterBox(o, d, half, pt, pn);
        if (!take(piece, pt, pn)) return Piece::Miss;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int j = (axis + 1) % 3, k = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            btVector3 pa, pb;
            pa[axis] = -core[axis];
            pb[axis] = core[axis];
            pa[j] = pb[j] = (corner & 1) ? core[j] : -core[j];
            pa[k] = pb[k] = (corner & 2) ? core[k] : -core[k];
            const Piece piece = enterCapsule(o, d, pa, pb, r, pt, pn);
            if (!take(piece, pt, pn)) return Piece::Miss;
        }
    }
    if (!any) return Piece::Miss;
    t = best;
    n = bestNormal;
    return Piece::Hit;
}

}  // namespace

ShapeRay rayAgainstShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                         const btVector3& direction, float& distance, btVector3& normal) {
    const int type = shape.getShapeType();
    if (type != SPHERE_SHAPE_PROXYTYPE && type != BOX_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE)
        return ShapeRay::NoFormula;
    if (shape.getLocalScaling() != btVector3(1, 1, 1)) return ShapeRay::NoFormula;
    const btMatrix3x3 toLocal = pose.getBasis().transpose();
    const btVector3 o = toLocal * (origin - pose.getOrigin());
    const btVector3 d = toLocal * direction;
    float t = 0;
    btVector3 n(0, 0, 0);
    Piece piece;
    if (type == SPHERE_SHAPE_PROXYTYPE) {
        piece =
            enterSphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), t, n);
    } else if (type == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        piece = enterRoundedBox(o, d, box.getHalfExtentsWithoutMargin(), box.getMargin(), t, n);
    } else {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 end(0, 0, 0);
        end[capsule.getUpAxis()] = capsule.getHalfHeight();
        piece = enterCapsule(o, d, -end, end, capsule.getRadius(), t, n);
    }
    if (piece != Piece::Hit) return ShapeRay::Miss;
    distance = t;
    normal = pose.getBasis() * n;
    const float length = normal.length();
    if (length > 0) normal /= length;
    return ShapeRay::Hit;
}

}  // namespace engine::detail
