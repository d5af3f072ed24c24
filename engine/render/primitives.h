// Built-in meshes and objects, in the usual sizes: a unit cube, a sphere of diameter 1, a cylinder and
// a capsule of height 2 and diameter 1 (along y), a 10 x 10 plane in xz facing up, and a 1 x 1 quad in
// xy facing -z (towards a camera that looks along +z).
#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"

namespace engine {

class GameObject;
class Material;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

namespace primitives {

// Fresh meshes (callers may change them).
std::shared_ptr<Mesh> cube();
std::shared_ptr<Mesh> sphere(int longitudeSegments = 24, int latitudeSegments = 16);
std::shared_ptr<Mesh> cylinder(int segments = 20);
std::shared_ptr<Mesh> capsule(int segments = 20, int capRings = 6);
std::shared_ptr<Mesh> plane(int subdivisions = 10);
std::shared_ptr<Mesh> quad();
std::shared_ptr<Mesh> create(PrimitiveType type);

// One shared mesh per type, made on first use; do not change it.
const std::shared_ptr<Mesh>& shared(PrimitiveType type);
// The material createPrimitive gives: a white "Standard" material named "Default-Material".
const std::shared_ptr<Material>& defaultMaterial();

}  // namespace primitives

// An object named after the type ("Cube", "Sphere", ...) at the root of the active scene, with a
// MeshFilter holding the shared mesh and a MeshRenderer with the default material.
GameObject* createPrimitive(PrimitiveType type);

class Transform;

// A soft round shadow laid under an object standing on a surface: a child "Shadow" of `parent`, a
// blended unlit disc (mesh_builders::blobShadow) `width` x `length` wide at height `lift` above the
// parent's origin (just enough to stay clear of the surface it stands on). Drawn only, it has no collider.
GameObject* createBlobShadow(Transform& parent, float width, float length, float lift = 0.02f);
// The material of those shadows: "Sprites/Default", white (the mesh's vertex colours carry the shade).
const std::shared_ptr<Material>& blobShadowMaterial();

}  // namespace engine
