/*
 * Draws each frame with a software rasteriser, camera by camera. In the Render phase one handler
 * advances particles and trails and another calls renderFrame(), which sorts the cameras by depth
 * and passes those that need drawing to drawCamera(). That clears the viewport, culls renderers
 * into batches, gathers the lighting, sorts the batches, then shades them and sends their
 * triangles to the rasteriser, on one thread or several. The steps share one State whose buffers
 * are reused, so batches, lights and draw items are valid for one camera at a time.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/raster_workers.h"
#include "engine/render/rasterizer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/phase_order.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

struct FrustumPlane {
    float a, b, c, d;  // inside when a x + b y + c z + d >= 0
};

// The six planes of a view-projection matrix (OpenGL clip space).
std::array<FrustumPlane, 6> frustumPlanes(const Matrix4x4& m) {
    // For clip = m * point, a visible point has -w <= x <= w, which means row 3 plus or minus row
    // 0 gives at least 0; rows 1 and 2 do the same for y and z.
    auto row = [&](int r) { return std::array<float, 4>{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    const auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto combine = [&](const std::array<float, 4>& x, float sign) {
        return FrustumPlane{r3[0] + sign * x[0], r3[1] + sign * x[1], r3[2] + sign * x[2],
                            r3[3] + sign * x[3]};
    };
    return {combine(r0, 1),  combine(r0, -1), combine(r1, 1),
            combine(r1, -1), combine(r2, 1),  combine(r2, -1)};
}

// Adds the box's reach along each plane's normal to the distance of its centre. The planes are not
// normalised, which is fine because both terms scale alike and only the sign counts. For the plane
// x + 1 >= 0, a centre at x = -3 gives dist -2: extent 1 sums to -1 and is rejected, extent 2 sums
// to 0 and is kept. A box just outside a corner of the frustum can pass, so the test may keep too
// much.
bool boundsInside(const std::array<FrustumPlane, 6>& planes, const Bounds& b) {
    const Vector3 c = b.center, e = b.extents;
    for (const FrustumPlane& p : planes) {
        const float dist = p.a * c.x + p.b * c.y + p.c * c.z + p.d;
        const float radius = std::abs(p.a) * e.x + std::abs(p.b) * e.y + std::abs(p.c) * e.z;
        if (dist + radius < 0) return false;
    }
    return true;
}

struct LightInfo {
    LightType type;
    Vector3 direction;  // towards the light (directional)
    Vector3 position;
    Color color;  // colour x intensity
    float range;
    float cosHalfAngle;
};

// What lights a camera's batches: its lights and the scene's ambient light and fog, gathered on the
// engine's thread before any batch is shaded, so the raster workers never read the settings themselves.
struct SceneLighting {
    std::vector<LightInfo> lights;
    Color ambient;
    RenderSettings::Fog fog;
};

struct DrawItem {
    GeometryBatch batch;
    int queue;
    float depth;
    size_t order;
};

// A batch shaded ahead of drawing (with raster threads).
struct Prepared {
    std::vector<RasterVertex> vertices;
    RasterState state;
    bool draw = false;
};

struct State {
    Camera* current = nullptr;
    RenderStats stats;
    Rasterizer rasterizer;
    std::vector<GeometryBatch> batches;
    std::vector<DrawItem> items;
    std::vector<RasterVertex> vertices;
    SceneLighting lighting;
    std::vector<Prepared> prepared;
    std::vector<Camera*> cameras;
    const void* preparedJob = nullptr;
};

// The engine's rendering: its phase handlers and its drawing buffers.
struct RenderingSubsystem final : Subsystem {
    State state;
    explicit RenderingSubsystem(Engine& engine) {
        phaseHandler(
            engine, FramePhase::Render,
            [] {
                ParticleSystem::simulateAll();
                TrailRenderer::recordAll();
            },
            phase_order::kParticlesAndTrails);
        phaseHandler(
            engine, FramePhase::Render, [] { RenderSystem::renderFrame(); }, phase_order::kCameras);
    }
};

State& state() {
    // With a current engine the state is that engine's, so raster threads set before it existed do
    // not carry over to it.
    if (Engine* engine = Engine::tryCurrent()) return engine->subsystem<RenderingSubsystem>().state;
    // Drawing by hand without an engine (tools).
    static State outside;
    return outside;
}

PixelRect viewportOf(const Camera& camera, const FrameBuffer& target) {
    const Rect p = camera.pixelRect();
    // Edges are rounded, not the width, so neighbouring viewports meet without a gap: edges 0,
    // 100.5 and 201 become 0, 101 and 201, which is widths 101 and 100.
    const int x0 = int(std::lround(p.xMin())), y0 = int(std::lround(p.yMin()));
    const int x1 = int(std::lround(p.xMax())), y1 = int(std::lround(p.yMax()));
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.intersect(target.bounds());
}

bool inCullingMask(int mask, const GameObject& go) {
    // Bit n of the mask stands for layer n, so mask 5 admits layers 0 and 2. The layer must be
    // below the bit width of unsigned, as a larger shift is undefined.
    return ((unsigned(mask) >> unsigned(go.layer())) & 1u) != 0;
}

void gatherLighting(SceneLighting& lighting) {
    lighting.ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
    lighting.fog = RenderSettings::fogSettings();
    std::vector<LightInfo>& out = lighting.lights;
    out.clear();
    for (Light* l : Light::all()) {
        if (l->isDestroyRequested() || !l->isActiveAndEnabled() || l->intensity <= 0) continue;
        const Transform& t = l->transform();
        // The stored direction points back to the light, against its forward. The last value is
        // the cosine of half the cone: spotAngle 60 gives cos(0.5236), about 0.87.
        LightInfo info{l->lightType, -t.forward(),
                       t.position(), l->color * l->intensity,
                       l->range,     std::cos(0.5f * l->spotAngle * 0.017453292f)};
        if (info.type == LightType::Area) continue;  // baked-only lights add nothing at run time
        out.push_back(info);
    }
}

// Per-vertex lighting of one surface point; returns the light arriving (ambient included).
Color lightAt(const std::vector<LightInfo>& lights, Vector3 p, Vector3 n, Color ambient, bool toon,
              float ramp) {
    Color sum = ambient;
    for (const LightInfo& l : lights) {
        Vector3 toLight = l.direction;
        float attenuation = 1.0f;
        if (l.type != LightType::Directional) {
            const Vector3 d = l.position - p;
            const float dist = d.magnitude();
            // Skipping from the range onwards keeps f above 0; squaring a negative f would bring
            // light back beyond the range.
            if (dist >= l.range || l.range <= 0) continue;
            toLight = dist > 1e-6f ? d / dist : Vector3::up();
            const float f = 1.0f - dist / l.range;
            // Falls from 1 at the light to 0 at its range: range 10 and distance 5 give f 0.5 and
            // a quarter of the light.
            attenuation = f * f;
            // Both vectors are turned to run outwards from the light; a dot below the cosine means
            // an angle wider than half the cone.
            if (l.type == LightType::Spot && Vector3::dot(-toLight, -l.direction) < l.cosHalfAngle) continue;
        }
        float ndl = Vector3::dot(n, toLight);
        // Toon light has two steps, and the lower one is 0.35 even for surfaces turned away, so
        // the check below skips nothing in toon shading.
        if (toon) ndl = ndl > ramp ? 1.0f : 0.35f;
        if (ndl <= 0) continue;
        sum += l.color * (ndl * attenuation);
    }
    return sum;
}

// An outline hull: every vertex moved outlineWidth away from the mesh's centre (a closed mesh stays
// closed, whatever its normals), flat in the outline colour, front faces culled.
bool prepareOutline(const GeometryBatch& batch, const Matrix4x4& viewProjection,
                    std::vector<RasterVertex>& out, RasterState& rs) {
    const std::vector<Vector3>& positions = *batch.positions;
    // The material plays no part in a hull: the state starts from its defaults and only the side
    // culling is set. Leaving out the hull's front faces matters because they lie nearer than the
    // mesh and would cover it.
    rs = RasterState{};
    rs.cullBackFaces = false;
    rs.cullFrontFaces = true;
    const Color c = batch.outlineColor;
    out.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vector3 wp = batch.localToWorld.multiplyPoint3x4(positions[i]);
        const Vector3 away = wp - batch.sortCenter;
        const float length = away.magnitude();
        // Dividing by the length moves each vertex by outlineWidth whatever its distance: width
        // 0.1 and away (0, 2, 0) move it by (0, 0.1, 0). A vertex at the centre has no direction
        // and stays put.
        if (length > 1e-6f) wp += away * (batch.outlineWidth / length);
        const Vector4 clip = viewProjection * Vector4{wp.x, wp.y, wp.z, 1.0f};
        out[i] = {clip.x, clip.y, clip.z, clip.w, c.r * 255.0f, c.g * 255.0f, c.b * 255.0f, 255.0f, 0, 0};
    }
    return true;
}

// Shades a batch's vertices into `out` and picks its raster state; false when there is nothing to draw.
// Reads only the batch, its material and the lighting gathered for the camera, so batches can be
// prepared on several threads at once.
bool prepareBatch(const GeometryBatch& batch, const Matrix4x4& viewProjection, const RenderView& view,
                  const SceneLighting& lighting, std::vector<RasterVertex>& out, RasterState& rs) {
    const std::vector<Vector3>& positions = *batch.positions;
    const size_t n = positions.size();
    // A true result implies that indices are set, which submitTriangles() and countBatch() rely
    // on. positions must always be set by the renderer.
    if (n == 0 || !batch.indices) return false;
    if (batch.outlineWidth > 0) return prepareOutline(batch, viewProjection, out, rs);
    const Material* m = batch.material;

    Color base = Color::white();
    if (m && m->hasProperty("_Color")) base = m->color();
    const Texture2D* texture = nullptr;
    Vector2 uvScale{1, 1}, uvOffset;
    if (m) {
        if (auto t = m->mainTexture()) texture = dynamic_cast<const Texture2D*>(t.get());
        uvScale = m->mainTextureScale();
        uvOffset = m->mainTextureOffset();
    }
    const ShadingModel model = m ? m->shader().model() : ShadingModel::Unlit;
    // Normals of another length than the positions switch lighting off; colours and UVs are
    // dropped the same way below, so the loop can index them all by vertex.
    const bool lit = model != ShadingModel::Unlit && batch.normals && batch.normals->size() == n;
    const bool toon = model == ShadingModel::Toon;
    const float ramp = (m && m->hasProperty("_RampThreshold")) ? m->getFloat("_RampThreshold") : 0.5f;
    Color emission = m ? m->getColor("_EmissionColor") : Color::clear();
    // Emission is added to the colour later, and alpha 0 keeps it from changing the vertex's
    // opacity.
    emission.a = 0;
    const bool emits = emission.r > 0 || emission.g > 0 || emission.b > 0;
    const Color ambient = lighting.ambient;
    const bool fog = lighting.fog.on;
    const Color fogColor = lighting.fog.color;
    const bool hasColors = batch.colors && batch.colors->size() == n;
    const bool hasUv = batch.uv && batch.uv->size() == n;

    rs = RasterState{};
    rs.blend = m ? m->isTransparent() : false;
    // Blended batches leave depth alone, so that they do not hide other blended surfaces drawn
    // after them.
    rs.depthWrite = !rs.blend;
    rs.cullBackFaces = batch.cullBackFaces && !(m && m->hasProperty("_Cull") && m->getInt("_Cull") == 0);
    rs.texture = hasUv ? texture : nullptr;
    if (m && m->isKeywordEnabled("_ALPHATEST_ON")) rs.alphaCutoff = m->getFloat("_Cutoff") * 255.0f;

    const Matrix4x4 mvp = viewProjection * batch.localToWorld;
    const Matrix4x4& world = batch.localToWorld;
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 p = positions[i];
        const Vector4 clip = mvp * Vector4{p.x, p.y, p.z, 1.0f};
        Color c = hasColors ? base * (*batch.colors)[i] : base;
        if (lit || fog) {
            const Vector3 wp = world.multiplyPoint3x4(p);
            if (lit) {
                const Vector3 normal = world.multiplyVector((*batch.normals)[i]).normalized();
                const Color light = lightAt(lighting.lights, wp, normal, ambient, toon, ramp);
                c = {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
                if (emits) c += emission;
            }
            if (fog) {
                // Fog uses depth along the view direction, not the straight distance, so all
                // points of a plane facing the camera get the same fog.
                const float f = lighting.fog.factor(Vector3::dot(wp - view.position, view.forward));
                c = {c.r + (fogColor.r - c.r) * f, c.g + (fogColor.g - c.g) * f, c.b + (fogColor.b - c.b) * f,
                     c.a};
            }
        } else if (emits && model != ShadingModel::Unlit) {
            c += emission;
        }
        RasterVertex& rv = out[i];
        rv = {clip.x, clip.y, clip.z, clip.w, c.r * 255.0f, c.g * 255.0f, c.b * 255.0f, c.a * 255.0f, 0, 0};
        if (hasUv) {
            const Vector2 uv = (*batch.uv)[i];
            rv.u = uv.x * uvScale.x + uvOffset.x;
            rv.v = uv.y * uvScale.y + uvOffset.y;
        }
    }
    return true;
}

// The batch's triangles to the rasteriser: drawn at once, or queued in `list` (see Rasterizer::addLists).
void submitTriangles(Rasterizer& rasterizer, int list, const GeometryBatch& batch,
                     const std::vector<RasterVertex>& vertices, const RasterState& rs) {
    const size_t n = vertices.size();
    const std::vector<int>& idx = *batch.indices;
    // Leftover indices that do not fill a triangle are dropped: 8 indices give two triangles.
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        // A negative index becomes a huge size_t, so the comparison with n catches it as well as
        // one past the end; such triangles are skipped.
        const size_t a = size_t(idx[t]), b = size_t(idx[t + 1]), c = size_t(idx[t + 2]);
        if (a >= n || b >= n || c >= n) continue;
        rasterizer.drawTriangle(list, vertices[a], vertices[b], vertices[c], rs);
    }
}

void countBatch(RenderStats& stats, const GeometryBatch& batch) {
    stats.batchesDrawn += 1;
    // Counts the triangles handed in, including ones skipped for an index out of range.
    stats.trianglesSubmitted += int64_t(batch.indices->size() / 3);
}

void drawBatch(const GeometryBatch& batch, const Matrix4x4& viewProjection, const RenderView& view) {
    State& s = state();
    RasterState rs;
    if (!prepareBatch(batch, viewProjection, view, s.lighting, s.vertices, rs)) return;
    submitTriangles(s.rasterizer, 0, batch, s.vertices, rs);
    countBatch(s.stats, batch);
}

// With raster threads, each batch is shaded, clipped, set up and sorted into the rasteriser's bands by
// one of the threads, into a list of its own; the rasteriser then draws the lists in draw order, so the
// pixels are those of drawing the batches one after the other.
void drawItemsThreaded(const Matrix4x4& viewProjection, const RenderView& view) {
    State& s = state();
    // Grown before the workers start, since resizing while they hold references would break them.
    // It never shrinks, so vertex buffers keep their memory, and entries past items.size() are
    // left over from other cameras.
    if (s.prepared.size() < s.items.size()) s.prepared.resize(s.items.size());
    struct Job {
        const Matrix4x4& viewProjection;
        const RenderView& view;
        int firstList;
    } job{viewProjection, view, s.rasterizer.addLists(int(s.items.size()))};
    // The callback gets a single context pointer, already used for the State, so the job travels
    // inside it. The job lives in this stack frame, so the pointer is only good until this
    // function returns.
    s.preparedJob = &job;
    RasterWorkers::instance().run(
        s.rasterizer.threads(), int(s.items.size()),
        [](void* context, int i) {
            State& st = *static_cast<State*>(context);
            const Job& j = *static_cast<const Job*>(st.preparedJob);
            Prepared& p = st.prepared[size_t(i)];
            const GeometryBatch& batch = st.items[size_t(i)].batch;
            p.draw = prepareBatch(batch, j.viewProjection, j.view, st.lighting, p.vertices, p.state);
            if (p.draw) submitTriangles(st.rasterizer, j.firstList + i, batch, p.vertices, p.state);
        },
        &s);
    s.preparedJob = nullptr;
    // Counted here after the run, as several workers adding to the same stats would race.
    for (size_t i = 0; i < s.items.size(); ++i)
        if (s.prepared[i].draw) countBatch(s.stats, s.items[i].batch);
}

RenderView viewOf(const Camera& camera) {
    const Transform& t = camera.transform();
    return {t.position(), t.forward(), t.up(), t.right(), camera.orthographic};
}

// A hull for each mesh batch from `first` on when an outline covers the renderer.
void appendOutlines(const Renderer& renderer, size_t first, std::vector<GeometryBatch>& batches) {
    const MeshOutline* outline = MeshOutline::outlining(renderer.gameObject());
    if (!outline) return;
    // Taken before any hull is added, or the loop would go on to make hulls of hulls.
    const size_t end = batches.size();
    for (size_t i = first; i < end; ++i) {
        if (!batches[i].normals) continue;  // meshes only: particles, lines and trails have none
        // A copy, because push_back may move the vector's storage. It borrows the same arrays and
        // keeps the same sorting keys, so the tie is settled by its later place in the list and
        // the hull is drawn after its mesh.
        GeometryBatch hull = batches[i];
        hull.outlineWidth = outline->outlineWidth;
        hull.outlineColor = outline->outlineColor;
        batches.push_back(hull);
    }
}

// Marks what the camera sees; collects its batches when `draw` is set.
void cull(Camera& camera, const Matrix4x4& viewProjection, const RenderView& view, bool draw) {
    State& s = state();
    const auto planes = frustumPlanes(viewProjection);
    s.batches.clear();
    const bool outlines = draw && MeshOutline::anyShown();
    for (Renderer* r : Renderer::all()) {
        if (r->isDestroyRequested() || !r->isActiveAndEnabled()) continue;
        if (!inCullingMask(camera.cullingMask, r->gameObject())) continue;
        if (!boundsInside(planes, r->bounds())) continue;
        // Marked before the draw check, so visibility is also kept up for cameras that are only
        // culled.
        r->markVisible();
        if (!draw) continue;
        const size_t first = s.batches.size();
        r->appendBatches(view, s.batches);
        if (outlines) appendOutlines(*r, first, s.batches);
    }
}

void drawCamera(Camera& camera, FrameBuffer& target) {
    State& s = state();
    Camera* previous = s.current;
    s.current = &camera;
    const PixelRect viewport = viewportOf(camera, target);
    if (!viewport.empty()) {
        // With raster threads the rasteriser clears each band of rows just before drawing into it.
        s.rasterizer.begin(target, viewport);
        switch (camera.clearFlags) {
            case CameraClearFlags::SolidColor:
                if (camera.backgroundGradient)
                    s.rasterizer.clearGradient(Color32::fromColor(camera.backgroundColor),
                                               Color32::fromColor(camera.backgroundBottomColor));
                else
                    s.rasterizer.clear(Color32::fromColor(camera.backgroundColor), false);
                break;
            case CameraClearFlags::Skybox: {
                Color sky = RenderSettings::skyColor();
                sky.a = 1;
                s.rasterizer.clear(Color32::fromColor(sky), false);
                break;
            }
            case CameraClearFlags::Depth:
                s.rasterizer.clear(Color32{}, true);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
        const RenderView view = viewOf(camera);
        cull(camera, viewProjection, view, true);
        gatherLighting(s.lighting);

        s.items.clear();
        for (size_t i = 0; i < s.batches.size(); ++i) {
            const GeometryBatch& b = s.batches[i];
            const int queue = b.material ? b.material->renderQueue() : render_queue::Geometry;
            // The index i decides between equal keys, as std::sort does not keep their order by
            // itself.
            s.items.push_back({b, queue, Vector3::dot(b.sortCenter - view.position, view.forward), i});
        }
        // Opaque queues front to back (less overdraw), then blended ones back to front.
        std::sort(s.items.begin(), s.items.end(), [](const DrawItem& a, const DrawItem& b) {
            const bool ta = a.queue > render_queue::OpaqueMax, tb = b.queue > render_queue::OpaqueMax;
            if (ta != tb) return !ta;
            // Among blended batches sortingOrder outranks queue and depth: order 0 is drawn before
            // order 1 even when it is nearer. Opaque batches ignore sortingOrder.
            if (ta) {
                if (a.batch.sortingOrder != b.batch.sortingOrder)
                    return a.batch.sortingOrder < b.batch.sortingOrder;
                if (a.queue != b.queue) return a.queue < b.queue;
                if (a.depth != b.depth) return a.depth > b.depth;
            } else {
                if (a.queue != b.queue) return a.queue < b.queue;
                if (a.depth != b.depth) return a.depth < b.depth;
            }
            return a.order < b.order;
        });
        if (s.rasterizer.threads() > 1) {
            drawItemsThreaded(viewProjection, view);
        } else {
            for (const DrawItem& item : s.items)
                drawBatch(item.batch, viewProjection, view);
        }
        // With raster threads the batches are only queued up to here, so finish() comes before the
        // pixel count is read and before the overlay is drawn on top.
        s.rasterizer.finish();
        s.stats.pixelsWritten += s.rasterizer.pixelsWritten();
        s.stats.camerasDrawn += 1;
    }
    Overlay::draw({target, &camera, viewport});
    s.current = previous;
}

// A camera whose rect spans 0 to 0.5 across leaves half the screen untouched, and the Depth and
// Nothing flags leave the old colours, so in these cases renderFrame() has to clear the screen
// itself.
bool clearsWholeScreen(const Camera& c) {
    return (c.clearFlags == CameraClearFlags::SolidColor || c.clearFlags == CameraClearFlags::Skybox) &&
           c.rect.xMin() <= 0 && c.rect.yMin() <= 0 && c.rect.xMax() >= 1 && c.rect.yMax() >= 1;
}

}  // namespace

void RenderSystem::ensureInstalled() {
    // The returned subsystem is not needed; its constructor is what adds the Render handlers.
    // Without a current engine nothing happens.
    if (Engine* engine = Engine::tryCurrent()) engine->subsystem<RenderingSubsystem>();
}

void RenderSystem::renderFrame() {
    State& s = state();
    // Stats run from this point to the next frame, so renderCamera() calls made after the frame
    // are added to them.
    s.stats = {};
    // Has to come before any culling, which marks renderers visible for this frame.
    Renderer::beginVisibilityFrame();
    std::vector<Camera*>& cameras = s.cameras;
    Camera::allCameras(cameras);
    // By depth, keeping the enabling order of equal depths (an insertion sort: a few cameras, and unlike
    // stable_sort it needs no buffer).
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    const bool wanted = Display::framesWanted();
    FrameBuffer* screen = wanted ? &Display::screen() : nullptr;
    // Under a screen overlay that hides the whole screen (a full-screen opaque screen or transition) the
    // screen's cameras are only culled: nothing they draw could be seen.
    const bool hidden = screen && Overlay::coversScreen({*screen, nullptr, screen->bounds()});
    if (screen && !hidden) {
        const auto first =
            std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->targetTexture; });
        // Only the first screen camera counts, as later ones draw over it. Where it leaves a part
        // uncleared the previous frame's pixels would show through, so the screen starts out
        // black.
        if (first == cameras.end() || !clearsWholeScreen(**first)) screen->clear(Color32{0, 0, 0, 255});
    }
    for (Camera* c : cameras) {
        if (c->targetTexture) {
            drawCamera(*c, c->targetTexture->frameBuffer());
        } else if (screen && !hidden) {
            drawCamera(*c, *screen);
        } else {
            cull(*c, c->projectionMatrix() * c->worldToCameraMatrix(), viewOf(*c), false);
        }
    }
    if (screen) {
        // Drawn with no camera and after all of them, so it lies on top; the frame listeners then
        // get the finished image.
        Overlay::draw({*screen, nullptr, screen->bounds()});
        Display::frameRendered().invoke(*screen);
    }
}

void RenderSystem::renderCamera(Camera& camera) {
    if (camera.targetTexture)
        drawCamera(camera, camera.targetTexture->frameBuffer());
    else
        drawCamera(camera, Display::screen());
}

void RenderSystem::renderCamera(Camera& camera, FrameBuffer& target) {
    drawCamera(camera, target);
}

// Null except while drawCamera() runs; culling without drawing does not set it.
Camera* RenderSystem::currentCamera() {
    return state().current;
}

const RenderStats& RenderSystem::stats() {
    return state().stats;
}

void RenderSystem::setRasterThreads(int threads) {
    state().rasterizer.setThreads(threads);
}

int RenderSystem::rasterThreads() {
    return state().rasterizer.threads();
}

int RenderSystem::defaultRasterThreads() {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1.
    const int hardware = int(std::thread::hardware_concurrency());
    return std::clamp(hardware, 1, kMaxDefaultRasterThreads);
}

}  // namespace engine
