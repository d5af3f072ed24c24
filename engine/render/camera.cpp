/*
 * Keeps the list of cameras, converts points between world, viewport and screen space, and finds
 * the main camera. Conversions pass through viewport space, where 0 to 1 spans the camera's view;
 * pixelRect() then places that view on the target texture or the screen. x and y change meaning
 * from space to space, while z stays the distance along the camera's forward axis. Size, aspect
 * and matrices are computed on each call, so a change of field, transform or target shows at once.
 * Drawing is handed to RenderSystem, which the constructor makes sure is installed.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/engine_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// The current engine's (each one's component joins the list of the engine current when it is made).
EnabledList<Camera>& list() {
    return engineState<EnabledList<Camera>>();
}
const std::vector<Camera*>& registry() {
    return list().items;
}

constexpr float kDegToRad = 0.017453292519943295f;

// The camera pose without scale.
Matrix4x4 poseOf(const Camera& c) {
    const Transform& t = c.transform();
    return Matrix4x4::trs(t.position(), t.rotation(), Vector3::one());
}
}  // namespace

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("backgroundGradient", &Camera::backgroundGradient)
        .field("backgroundBottomColor", &Camera::backgroundBottomColor)
        .field("cullingMask", &Camera::cullingMask)
        .field("depth", &Camera::depth)
        .field("rect", &Camera::rect);
}

Camera::Camera() {
    joinEnabledList(list(), this, listedIn_);
    RenderSystem::ensureInstalled();
}

Camera::~Camera() {
    // Goes by listedIn_ rather than list(), because list() gives the current engine's list, which
    // need not be the one this camera joined.
    leaveEnabledList(this, listedIn_);
}

const std::vector<Camera*>& Camera::all() {
    return registry();
}

// An aspect_ of 0 means no override: the ratio then follows pixelRect(), and an empty height gives
// 1 instead of a division by zero.
float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

void Camera::setAspect(float aspect) {
    // Zero, negative, infinite and NaN values all clear the override, as resetAspect() does.
    aspect_ = (aspect > 0.0f && std::isfinite(aspect)) ? aspect : 0.0f;
}
void Camera::resetAspect() {
    aspect_ = 0.0f;
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}
int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

// Clips rect to the target: x 0.5 with width 1 on an 800-pixel-wide target covers pixels 400 to
// 800. The max keeps the size from going negative when rect's far edge lies below its near one.
Rect Camera::pixelRect() const {
    const float w = float(targetWidth()), h = float(targetHeight());
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::minMax(x0 * w, y0 * h, std::max(x0, x1) * w, std::max(y0, y1) * h);
}

void Camera::setPixelRect(const Rect& pixels) {
    const float w = float(targetWidth()), h = float(targetHeight());
    // Stored as fractions, so the area scales with the target: x 200 of 800 is kept as 0.25 and
    // reads back as 400 once the target is 1600 wide.
    rect = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

int Camera::pixelWidth() const {
    return int(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return int(std::lround(pixelRect().height));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The flip makes z negative ahead of the camera: a point 5 units in front has z -5 here, but
    // +5 in worldToViewportPoint().
    return Matrix4x4::scale({1, 1, -1}) * poseOf(*this).inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return worldToCameraMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    const float n = nearClipPlane, f = farClipPlane;
    if (orthographic) {
        const float s = orthographicSize;
        // orthographicSize is half the view's height: size 5 with aspect 1.6 shows 16 by 10 units.
        return Matrix4x4::ortho(-s * a, s * a, -s, s, n, f);
    }
    return Matrix4x4::perspective(fieldOfView, a, n, f);
}

// Works from the pose directly, without the matrices. With a 90-degree field of view and aspect 1,
// local {1, 0, 2} gives x / z = 0.5 and so viewport {0.75, 0.5, 2}. A point behind the camera
// returns a negative z, and in perspective its x and y come out mirrored, so check z before using
// them.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Camera-local coordinates (x right, y up, z forward).
    const Vector3 local = Quaternion::inverse(t.rotation()) * (world - t.position());
    const float a = aspect();
    float halfH = orthographicSize, halfW = orthographicSize * a;
    float x = local.x, y = local.y;
    if (!orthographic) {
        const float tanHalf = std::tan(0.5f * fieldOfView * kDegToRad);
        // Points on the camera plane project to infinity; keep the division finite.
        float z = local.z;
        if (std::abs(z) < 1e-7f) z = z < 0 ? -1e-7f : 1e-7f;
        halfH = tanHalf;
        halfW = tanHalf * a;
        x /= z;
        y /= z;
    }
    return {0.5f + 0.5f * x / halfW, 0.5f + 0.5f * y / halfH, local.z};
}

// Inverse of worldToViewportPoint(), with viewport.z as the depth: the same camera takes {0.75,
// 0.5, 2} back to local {1, 0, 2}. In perspective a depth of 0 gives the camera's position
// whatever x and y are.
Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const Transform& t = transform();
    const float a = aspect();
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        local = {nx * orthographicSize * a, ny * orthographicSize, viewport.z};
    } else {
        const float tanHalf = std::tan(0.5f * fieldOfView * kDegToRad);
        local = {nx * tanHalf * a * viewport.z, ny * tanHalf * viewport.z, viewport.z};
    }
    return t.position() + t.rotation() * local;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    const Rect p = pixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    const Rect p = pixelRect();
    // An empty pixel rect has no inverse mapping, so that coordinate becomes 0 rather than
    // infinity or NaN.
    return {p.width != 0 ? (screen.x - p.x) / p.width : 0.0f,
            p.height != 0 ? (screen.y - p.y) / p.height : 0.0f, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

// The ray starts on the near plane, not at the camera, and viewport.z is ignored. Perspective rays
// fan out from the camera's position, which needs a non-zero nearClipPlane to give a direction;
// orthographic rays all run along forward.
Ray Camera::viewportPointToRay(Vector3 viewport) const {
    const Vector3 origin = viewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vector3 direction = orthographic ? transform().forward() : origin - transform().position();
    return Ray(origin, direction);
}

Ray Camera::screenPointToRay(Vector3 screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

void Camera::render() {
    RenderSystem::renderCamera(*this);
}

namespace {
// The main camera found at a scene revision: looked up again only once the scene changed, so the many
// calls of a frame (every path agent, every screen-point conversion) cost a compare.
struct MainCameraCache {
    uint64_t revision = 0;
    // Tells an unfilled cache from a search that found nothing, so a scene without a main camera
    // is not searched again at the same revision.
    bool filled = false;
    Camera* camera = nullptr;
};
}  // namespace

Camera* Camera::main() {
    MainCameraCache& cache = engineState<MainCameraCache>();
    const uint64_t revision = GameObject::sceneRevision();
    // The pointer is reused on the revision alone, so whatever can change the answer, a destroyed
    // camera included, has to change sceneRevision().
    if (cache.filled && cache.revision == revision) return cache.camera;
    Camera* found = nullptr;
    detail::visitSceneObjects(
        [&](GameObject& g) {
            // A tagged object without an enabled camera leaves found null, so it does not count as
            // the match.
            if (g.tag == "MainCamera")
                found = g.findComponent<Camera>([](const Camera& c) { return c.enabled(); });
            return !found;
        },
        false);
    cache.camera = found;
    cache.revision = revision;
    cache.filled = true;
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    allCameras(out);
    return out;
}

// Unlike all(), this leaves out cameras awaiting destruction or not active and enabled. Whatever
// out held is dropped, so a caller can reuse one vector between calls.
void Camera::allCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : registry())
        if (!c->isDestroyRequested() && c->isActiveAndEnabled()) out.push_back(c);
}

Camera* Camera::current() {
    return RenderSystem::currentCamera();
}

}  // namespace engine

PP_TYPE_IMPL(engine::Camera)
