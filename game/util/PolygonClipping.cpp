/*
 * Converts outlines to Clipper paths, intersects them and copies the solution back into the
 * caller's own point type; the area is computed here without the library.
 */
#include "game/util/PolygonClipping.h"

#include <clipper.hpp>

namespace polygon_clipping {

namespace {

ClipperLib::Path toClipper(const ClipPath& path) {
    ClipperLib::Path out;
    out.reserve(path.size());
    for (const ClipPoint& p : path)
        out.emplace_back(ClipperLib::cInt(p.x), ClipperLib::cInt(p.y));
    return out;
}

}  // namespace

double area(const ClipPath& path) {
    size_t count = path.size();
    if (count < 3) return 0;
    double sum = 0;
    // j trails i and starts at the last point, so the closing edge is counted. For (0,0), (2,0),
    // (2,2), (0,2) the sum is -8 and the area 4. Coordinates become doubles before the arithmetic,
    // which keeps large ones from overflowing int64_t.
    for (size_t i = 0, j = count - 1; i < count; j = i++)
        sum += (double(path[j].x) + double(path[i].x)) * (double(path[j].y) - double(path[i].y));
    return -sum * 0.5;
}

std::vector<ClipPath> intersect(const std::vector<ClipPath>& subject, const std::vector<ClipPath>& clip) {
    ClipperLib::Clipper clipper;
    for (const ClipPath& path : subject)
        clipper.AddPath(toClipper(path), ClipperLib::ptSubject, true);
    for (const ClipPath& path : clip)
        clipper.AddPath(toClipper(path), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    // With even-odd fill, a path nested inside another of the same set cuts a hole, whatever its
    // direction.
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    std::vector<ClipPath> result;
    result.reserve(solution.size());
    for (const ClipperLib::Path& path : solution) {
        ClipPath& out = result.emplace_back();
        out.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path)
            out.push_back({int64_t(p.X), int64_t(p.Y)});
    }
    return result;
}

}  // namespace polygon_clipping
