/*
 * Stores mesh data and keeps its arrays consistent with each other. Setters that take arrays check
 * the whole input before storing it, and on bad input they log through refuse() and return false.
 * Because triangle indices are checked on entry and setVertices() protects the ones in use,
 * recalculateNormals() can index vertices without checking again. Successful changes raise the
 * version, either directly through changed() or through recalculateBounds().
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

// The version is not copied, so the copy counts its own changes from 0.
Mesh::Mesh(const Mesh& source)
    : SharedAsset(),
      vertices_(source.vertices_),
      normals_(source.normals_),
      uv_(source.uv_),
      colors_(source.colors_),
      subMeshes_(source.subMeshes_),
      blendShapes_(source.blendShapes_),
      bounds_(source.bounds_) {
    name_ = source.name();
}

// Returns false so that a setter can log and fail in one return statement.
bool Mesh::refuse(const std::string& why) const {
    Log::error("Mesh '" + name() + "': " + why, this);
    return false;
}

// Gives -1 when there are no triangles, which lets setVertices() accept any count then, including
// an empty array.
int Mesh::maxIndex() const {
    int m = -1;
    for (auto& sub : subMeshes_)
        for (int i : sub)
            m = std::max(m, i);
    return m;
}

bool Mesh::setVertices(std::vector<Vector3> vertices) {
    // Indices start at 0, so a highest index of 3 needs at least 4 vertices: 4 pass and 3 are
    // refused.
    if (int(vertices.size()) <= maxIndex())
        return refuse("the vertex array has fewer vertices than the triangles refer to");
    // Must be worked out before the move below replaces the old array. With an equal count the
    // normals, colours and blend shapes stay as they were, so moved vertices may need
    // recalculateNormals(). The bounds are not updated here in either case.
    const bool sameCount = vertices.size() == vertices_.size();
    vertices_ = std::move(vertices);
    // Per-vertex arrays of another length no longer fit.
    if (!sameCount) {
        if (!normals_.empty()) normals_.clear();
        if (!uv_.empty()) uv_.clear();
        if (!colors_.empty()) colors_.clear();
        blendShapes_.clear();
    }
    changed();
    return true;
}

bool Mesh::setNormals(std::vector<Vector3> normals) {
    // An empty array passes the check and removes the normals. The uv and colour setters follow
    // the same rule.
    if (!normals.empty() && normals.size() != vertices_.size())
        return refuse("the normal array must have as many entries as there are vertices");
    normals_ = std::move(normals);
    changed();
    return true;
}

bool Mesh::setUV(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size())
        return refuse("the uv array must have as many entries as there are vertices");
    uv_ = std::move(uv);
    changed();
    return true;
}

bool Mesh::setColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != vertices_.size())
        return refuse("the colour array must have as many entries as there are vertices");
    colors_ = std::move(colors);
    changed();
    return true;
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> out;
    out.reserve(colors_.size());
    for (const Color& c : colors_)
        out.push_back(Color32::fromColor(c));
    return out;
}

bool Mesh::setColors32(const std::vector<Color32>& colors) {
    std::vector<Color> converted;
    converted.reserve(colors.size());
    for (Color32 c : colors)
        converted.push_back(c.toColor());
    // The count check is left to setColors(), so a wrong length is refused there and the old
    // colours stay.
    return setColors(std::move(converted));
}

void Mesh::setSubMeshCount(int count) {
    // A negative count is treated as 0, because converting it to size_t would ask for an enormous
    // size.
    subMeshes_.resize(size_t(std::max(0, count)));
    changed();
}

// The borders between sub-meshes are lost in the joined list, so passing it back to setTriangles()
// without an index merges them into one.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (auto& sub : subMeshes_)
        all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

bool Mesh::setTriangles(std::vector<int> triangles) {
    const int n = int(vertices_.size());
    if (triangles.size() % 3 != 0) return refuse("the triangle index count must be a multiple of 3");
    for (int i : triangles)
        if (i < 0 || i >= n) return refuse("some triangle indices refer to vertices that do not exist");
    subMeshes_.assign(1, std::move(triangles));
    // Also raises the version, so no separate changed() is needed.
    recalculateBounds();
    return true;
}

const std::vector<int>& Mesh::getTriangles(int subMesh) const {
    // The result is a reference, so a missing sub-mesh needs an empty list that outlives the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= int(subMeshes_.size())) return none;
    return subMeshes_[size_t(subMesh)];
}

// The sub-mesh must already exist, so call setSubMeshCount() first. Passing false for
// calculateBounds keeps bounds given through setBounds(). Either way the version rises once.
bool Mesh::setTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds) {
    if (subMesh < 0 || subMesh >= int(subMeshes_.size()))
        return refuse("sub-mesh index " + std::to_string(subMesh) + " is out of range");
    const int n = int(vertices_.size());
    if (triangles.size() % 3 != 0) return refuse("the triangle index count must be a multiple of 3");
    for (int i : triangles)
        if (i < 0 || i >= n) return refuse("some triangle indices refer to vertices that do not exist");
    subMeshes_[size_t(subMesh)] = std::move(triangles);
    if (calculateBounds)
        recalculateBounds();
    else
        changed();
    return true;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
    } else {
        // Starting from the first vertex rather than from zero keeps the origin out of the box: x
        // values of 5 and 7 give 5..7, not 0..7. Vertices that no triangle uses count as well.
        Vector3 lo = vertices_[0], hi = vertices_[0];
        for (const Vector3& v : vertices_) {
            lo = Vector3::min(lo, v);
            hi = Vector3::max(hi, v);
        }
        bounds_ = Bounds::fromMinMax(lo, hi);
    }
    changed();
}

// The cross products are summed without normalising them first. Their length is twice the
// triangle's area, so larger triangles pull a shared normal further their way. For a = (0,0,0), b
// = (0,1,0), c = (1,0,0) the product is (0,0,-1), towards a viewer who looks along +z and sees the
// corners run clockwise.
void Mesh::recalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (auto& sub : subMeshes_) {
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const int a = sub[t], b = sub[t + 1], c = sub[t + 2];
            // Clockwise front faces in a left-handed world: cross(b - a, c - a) points out of the front.
            const Vector3 n = Vector3::cross(vertices_[size_t(b)] - vertices_[size_t(a)],
                                             vertices_[size_t(c)] - vertices_[size_t(a)]);
            sums[size_t(a)] += n;
            sums[size_t(b)] += n;
            sums[size_t(c)] += n;
        }
    }
    for (Vector3& n : sums)
        n = n.normalized();
    normals_ = std::move(sums);
    changed();
}

// Dropping the triangles is what lets the next setVertices() accept any count. No sub-meshes
// remain, so setTriangles() with an index needs setSubMeshCount() first, while the version without
// one creates its own.
void Mesh::clear(bool) {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.clear();
    blendShapes_.clear();
    bounds_ = Bounds{};
    changed();
}

std::string Mesh::getBlendShapeName(int index) const {
    if (index < 0 || index >= int(blendShapes_.size())) return {};
    return blendShapes_[size_t(index)].name;
}

// The first match is the only one, because addBlendShapeFrame() extends an existing shape instead
// of adding a second with the same name.
int Mesh::getBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == name) return int(i);
    return -1;
}

int Mesh::getBlendShapeFrameCount(int index) const {
    if (index < 0 || index >= int(blendShapes_.size())) return 0;
    return int(blendShapes_[size_t(index)].frames.size());
}

bool Mesh::addBlendShapeFrame(std::string_view name, float weight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
    if (deltaVertices.size() != vertices_.size())
        return refuse("blend shape '" + std::string(name) + "' needs one delta per vertex");
    if (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())
        return refuse("blend shape '" + std::string(name) + "' needs one normal delta per vertex");
    int index = getBlendShapeIndex(name);
    if (index < 0) {
        blendShapes_.push_back({std::string(name), {}});
        index = int(blendShapes_.size()) - 1;
    }
    auto& frames = blendShapes_[size_t(index)].frames;
    // A shape created just above has no frames, so this refusal can only concern an older shape
    // and never leaves an empty new one behind. After frames at 50 and 100, another at 100 is
    // refused.
    if (!frames.empty() && weight <= frames.back().weight)
        return refuse("blend shape '" + std::string(name) + "' frames must come in rising weight");
    frames.push_back({weight, std::move(deltaVertices), std::move(deltaNormals)});
    changed();
    return true;
}

void Mesh::clearBlendShapes() {
    blendShapes_.clear();
    changed();
}

// Adds the deltas to what the caller passes in, so the arrays should start as copies of the mesh's
// vertices and normals. Weights match shapes by index, and the effects of several shapes add up.
void Mesh::applyBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& positions,
                            std::vector<Vector3>* normals) const {
    for (size_t s = 0; s < blendShapes_.size() && s < weights.size(); ++s) {
        const auto& frames = blendShapes_[s].frames;
        if (frames.empty()) continue;
        // Weights are clamped to the shape's range: no extrapolation past the last frame.
        const float w = std::clamp(weights[s], 0.0f, frames.back().weight);
        // Written as a negated comparison so that a NaN weight is skipped along with zero.
        if (!(w > 0.0f)) continue;
        // Find the frames around w; below the first frame it scales from zero.
        size_t hi = 0;
        // Stops at the first frame whose weight reaches w. With frames at 50 and 100, w = 75 lies
        // between the two and gives t = (75 - 50) / 50 = 0.5, while w = 25 has no lower frame and
        // takes half of the first frame's deltas.
        while (hi + 1 < frames.size() && frames[hi].weight < w)
            ++hi;
        const BlendShapeFrame& upper = frames[hi];
        const BlendShapeFrame* lower = hi > 0 ? &frames[hi - 1] : nullptr;
        const float w0 = lower ? lower->weight : 0.0f;
        const float span = upper.weight - w0;
        const float t = span != 0.0f ? (w - w0) / span : 1.0f;
        for (size_t v = 0; v < positions.size() && v < upper.deltaVertices.size(); ++v) {
            // Both frames hold one delta per vertex, since the count is checked when a frame is
            // added and setVertices() drops the shapes when it changes. Checking v against the
            // upper frame therefore covers the lower one. Deltas of 2 and 6 at t = 0.5 add 4.
            const Vector3 d0 = lower ? lower->deltaVertices[v] : Vector3{};
            positions[v] += d0 + (upper.deltaVertices[v] - d0) * t;
        }
        // Normal deltas are optional per frame. If the upper frame has none, this shape leaves the
        // normals alone. If only the lower one lacks them, blending starts from zero. The sums are
        // not normalised again here.
        if (normals && !upper.deltaNormals.empty()) {
            for (size_t v = 0; v < normals->size() && v < upper.deltaNormals.size(); ++v) {
                const Vector3 d0 =
                    (lower && !lower->deltaNormals.empty()) ? lower->deltaNormals[v] : Vector3{};
                (*normals)[v] += d0 + (upper.deltaNormals[v] - d0) * t;
            }
        }
    }
}

}  // namespace engine

PP_TYPE_IMPL(engine::Mesh)
