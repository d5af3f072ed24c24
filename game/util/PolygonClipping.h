// Polygon intersection on integer outlines, through the Clipper library (kept out of this header).
#pragma once

#include <cstdint>
#include <vector>

struct ClipPoint {
    int64_t x = 0, y = 0;
};
using ClipPath = std::vector<ClipPoint>;

namespace polygon_clipping {

// Signed area by the shoelace formula: positive for anticlockwise paths (y up), 0 below three points.
double area(const ClipPath& path);
// The intersection of the subject and clip paths (all closed), even-odd fill for both.
std::vector<ClipPath> intersect(const std::vector<ClipPath>& subject, const std::vector<ClipPath>& clip);

}  // namespace polygon_clipping
