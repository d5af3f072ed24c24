// Code-made meshes of rounded and bevelled shapes, in the sizes asked for, with smooth normals on the
// round parts and hard edges where faces meet at a bevel. Every mesh is closed unless its comment says
// otherwise, faces point outwards (clockwise seen from outside, as the renderer expects), and the
// segment counts are clamped to a small range so content cannot ask for a huge mesh.
//
// Content names the unit shapes by resource path ({"asset": "meshes/rounded_box"}, see builtIn()) and
// sizes them with its transform; code that wants other proportions calls the builders directly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace engine::mesh_builders {

// A box of `size` centred on the origin whose edges and corners are rounded by `radius` (clamped to
// half the smallest side), each rounding made of `segments` steps (1..6).
std::shared_ptr<Mesh> roundedBox(Vector3 size, float radius, int segments = 2);

// A capsule along y centred on the origin: total height `height` (at least 2 x radius).
std::shared_ptr<Mesh> capsule(float radius, float height, int segments = 12, int capRings = 3);

// A cylinder along y centred on the origin whose rims are bevelled by `bevel` (0 for sharp rims).
std::shared_ptr<Mesh> cylinder(float radius, float height, int segments = 16, float bevel = 0);

// A sphere centred on the origin.
std::shared_ptr<Mesh> sphere(float radius, int segments = 14, int rings = 8);

// A prism standing on y 0 up to `height`: a regular polygon of `sides` corners at `radius` from the
// centre (the first at angle `startDegrees` from +x, turning towards +z), its top edge bevelled by
// `bevel` (a slanted band, flat-shaded). Open at the bottom (it stands on something).
std::shared_ptr<Mesh> bevelledPrism(int sides, float radius, float height, float bevel,
                                    float startDegrees = 0);

// A star of `points` points in the xy plane (the first pointing up +y), `depth` thick along z, centred
// on the origin; the inner corners sit at innerRadius.
std::shared_ptr<Mesh> star(int points, float outerRadius, float innerRadius, float depth);

// A surface of revolution about y. The profile runs from the bottom of the axis outwards, up and back in
// (radius, y); the side on the right of that direction is the outside. A point given twice makes a hard
// edge there. Open wherever the profile does not come back to the axis.
std::shared_ptr<Mesh> lathe(const std::vector<Vector2>& profile, int segments = 16);

// A soft round shadow to lay under an object: a disc on y 0 facing up, `radius` wide, black, opaque by
// `opacity` in the middle and fading to nothing at the rim (through its vertex colours; draw it with a
// blended unlit material).
std::shared_ptr<Mesh> blobShadow(float radius = 0.5f, float opacity = 0.35f, int segments = 16);

// Several meshes as one (one draw instead of many, for parts that always move together): each copy
// scaled by `scale` (positive), turned by `eulerDegrees` and moved to `position`, in list order, its
// vertices in `color` (times the part's own vertex colours), so parts of several colours draw with one
// white material. Sub-meshes are not kept (one sub-mesh of every triangle).
struct Placed {
    std::shared_ptr<Mesh> mesh;
    Vector3 position;
    Vector3 eulerDegrees;
    Vector3 scale{1, 1, 1};
    Color color = Color::white();
};
std::shared_ptr<Mesh> merged(const std::vector<Placed>& parts);

// The unit shapes content names by path, made on first use and shared (do not change them):
// "meshes/rounded_box" (1 x 1 x 1, corners 0.15), "meshes/capsule" (diameter 1, height 2),
// "meshes/cylinder" (diameter 1, height 2, rims bevelled 0.08), "meshes/sphere" (diameter 1),
// "meshes/star" (radius 0.5, 0.2 thick), "meshes/hexagon_bevel" (corner radius 0.5, 0.2 high, bevel
// 0.05), "meshes/blob_shadow" (diameter 1), "meshes/quad" (1 x 1 in xy, facing -z), "meshes/bowl" (1 wide,
// 0.5 high from y 0, hollow, open at the top), and "meshes/capsule_small" and "meshes/sphere_small" (the
// same sizes in fewer segments, for small figures drawn many times). None for any other path.
std::shared_ptr<Mesh> builtIn(std::string_view path);
// The path of one of those shapes (so a template that uses one is written out with its path); empty for
// any other mesh.
std::string builtInPath(const Mesh* mesh);

}  // namespace engine::mesh_builders
