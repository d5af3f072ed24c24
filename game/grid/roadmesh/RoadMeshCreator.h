// Sweeps a solid band along its Bézier path's vertex path: a top face, an underside, two side walls and,
// on an open path, two end caps. The band covers vertices startIndex .. endIndex (0 or less: the last).
//
// One cross-section ("ring") per covered vertex, 8 vertices each (top pair, bottom pair, and the four again
// for the walls), then 8 cap vertices on an open path: 8n + 8 vertices for n rings. Sub-meshes: the top
// face (when createMeshTop), the underside (when createMeshBottom), then walls and caps. A closed path gets
// the faces of its closing segment and no caps (8n vertices). The top and the underside take six indices a
// segment; the walls twelve a segment and the caps twelve more. Vertices are world positions: the mesh hangs
// on a holder object placed at the world origin.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"
#include "game/grid/roadmesh/PathSceneTool.h"

// The band's arrays before they go into a mesh.
struct RoadBand {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> normals;
    std::vector<int> top;
    std::vector<int> bottom;
    std::vector<int> side;
};

class RoadMeshCreator : public PathSceneTool {
    PP_TYPE(RoadMeshCreator, PathSceneTool)
  public:
    static void describe(engine::TypeBuilder<RoadMeshCreator>& t);

    float roadWidth = 0.4f;  // half-width; its absolute value is the distance from the path to each edge
    float thickness = 0.15f;
    bool flattenSurface = false;
    std::shared_ptr<engine::Material> roadMaterial;
    std::shared_ptr<engine::Material> undersideMaterial;
    float textureTiling = 1.0f;
    bool createMeshTop = true;
    bool createMeshBottom = true;
    engine::Handle<engine::GameObject> meshHolder;
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Mesh> mesh;
    int startIndex = 0;
    int endIndex = 0;
    engine::Vector3 upVector;
    engine::Vector3 positionOffset;
    // Lengthens the band past the path's last vertex (forward).
    float startPadding = 0.0f;
    // Lengthens the band before the path's first covered vertex (backward).
    float endPadding = 0.0f;

    int getEndIndexExclusive() const;
    void assignMeshComponents();
    void assignMaterials();
    void createRoadMesh();

    // The band of `path` with these settings; false (with the arrays emptied) when the settings cover no
    // vertex of the path.
    bool buildBand(const engine::VertexPath& path, RoadBand& band) const;

  protected:
    void pathUpdated() override;
};
