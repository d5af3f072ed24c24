// Triangle meshes: per-vertex positions, normals, texture coordinates and colours, sub-meshes of
// triangle indices (one material slot each), bounds and blend shapes.
//
// Triangles are clockwise when seen from their front (the left-handed convention); the renderer culls
// back faces. Setting data is all or nothing: per-vertex arrays must match the vertex count (or be
// empty), triangle lists must come in threes and index existing vertices, and new vertices must still
// cover every index in use; anything else is refused with a logged error and the mesh is unchanged. So
// meshes are rebuilt as clear(), then vertices, then the other arrays and triangles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/asset.h"

namespace engine {

class Mesh : public SharedAsset {
    PP_TYPE(Mesh, SharedAsset)
  public:
    Mesh() = default;
    // A copy with the same name and data.
    Mesh(const Mesh& source);
    Mesh& operator=(const Mesh&) = delete;
    static std::shared_ptr<Mesh> copyOf(const Mesh& source) { return std::make_shared<Mesh>(source); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    bool setVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return int(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    bool setNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    bool setUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    bool setColors(std::vector<Color> colors);
    std::vector<Color32> colors32() const;
    bool setColors32(const std::vector<Color32>& colors);

    int subMeshCount() const { return int(subMeshes_.size()); }
    // Growing adds empty sub-meshes; shrinking drops the last ones.
    void setSubMeshCount(int count);
    // All sub-meshes' triangles, in sub-mesh order.
    std::vector<int> triangles() const;
    // Replaces everything with one sub-mesh.
    bool setTriangles(std::vector<int> triangles);
    // An empty list for a sub-mesh that does not exist.
    const std::vector<int>& getTriangles(int subMesh) const;
    bool setTriangles(std::vector<int> triangles, int subMesh, bool calculateBounds = true);

    // Local-space bounds; set by recalculateBounds() (and by setTriangles unless asked not to).
    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& b) { bounds_ = b, changed(); }
    void recalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of the face normals of its triangles
    // (vertices at the same position but with different indices stay separate, as in a cube).
    void recalculateNormals();
    // Removes all vertex data, triangles and blend shapes (the name stays). keepVertexLayout is
    // accepted for callers written against GPU meshes.
    void clear(bool keepVertexLayout = true);

    struct BlendShapeFrame {
        float weight = 100.0f;
        std::vector<Vector3> deltaVertices, deltaNormals;
    };
    int blendShapeCount() const { return int(blendShapes_.size()); }
    // Empty for an index out of range.
    std::string getBlendShapeName(int index) const;
    int getBlendShapeIndex(std::string_view name) const;  // -1 when absent
    int getBlendShapeFrameCount(int index) const;
    // Adds a frame to the shape of that name (a new shape when it has none). Frames of one shape come
    // in rising weight. Delta arrays must match the vertex count (deltaNormals may be empty).
    bool addBlendShapeFrame(std::string_view name, float weight, std::vector<Vector3> deltaVertices,
                            std::vector<Vector3> deltaNormals = {});
    void clearBlendShapes();
    // Positions with the weighted shapes applied (weights in 0..100 per shape, as renderers hold them;
    // missing weights count as 0). A shape interpolates linearly between its frames, from zero at weight 0;
    // weights are clamped to 0 .. the last frame's weight.
    void applyBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& positions,
                          std::vector<Vector3>* normals) const;

    // Increments on every change (for caches).
    uint64_t version() const { return version_; }
    // Kept for callers written against GPU meshes.
    void markDynamic() {}

  private:
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;
    };
    bool refuse(const std::string& why) const;
    int maxIndex() const;
    void changed() { ++version_; }

    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> subMeshes_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    uint64_t version_ = 0;
};

}  // namespace engine
