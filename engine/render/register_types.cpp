/*
 * Registers the camera, light, mesh, material and other render types with TypeRegistry in a single
 * call. Each type is named by hand, so a new render type needs its own add line here. The function
 * keeps no record of earlier calls, so a second call repeats every step.
 */
#include "engine/render/register_types.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/register_types.h"
#include "engine/scene/type_info.h"

namespace engine {

void registerRenderTypes() {
    // Scene types go in first, ahead of the render types.
    registerSceneTypes();
    TypeRegistry::add<Camera>();
    TypeRegistry::add<Light>();
    TypeRegistry::add<LineRenderer>();
    TypeRegistry::add<Material>();
    TypeRegistry::add<Mesh>();
    TypeRegistry::add<MeshOutline>();
    TypeRegistry::add<ParticleSystem>();
    TypeRegistry::add<ParticleSystemRenderer>();
    TypeRegistry::add<RenderTexture>();
    TypeRegistry::add<MeshFilter>();
    TypeRegistry::add<MeshRenderer>();
    TypeRegistry::add<SkinnedMeshRenderer>();
    TypeRegistry::add<Texture2D>();
    TypeRegistry::add<Sprite>();
    TypeRegistry::add<TrailRenderer>();
}

}  // namespace engine
