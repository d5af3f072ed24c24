// Cameras: where the scene is seen from and how it is projected.
//
// A camera looks along its transform's forward (+z), with its right (+x) and up (+y); its position and
// rotation count, its scale does not. Perspective cameras use a vertical field of view in degrees;
// orthographic ones show 2 * orthographicSize world units vertically. aspect is width / height of the
// camera's pixel rectangle unless set.
//
// Coordinates:
//   viewport  (0, 0) bottom-left to (1, 1) top-right of the camera's rect; z is the distance in front
//             of the camera along its forward axis (negative behind it).
//   screen    pixels of the target (the render texture, or the screen: Screen::width() x height()),
//             (0, 0) at the bottom-left; z as for viewport points.
// World-to-viewport-to-world round-trips for points in front of the camera; rays start on the near
// plane and point away from the camera (along forward for orthographic cameras).
//
// Every frame the Render phase draws the enabled cameras on active objects in depth order (lowest
// first, then creation order) into their targets; render() draws one camera at once, enabled or not.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct EnabledList;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    PP_TYPE(Camera, Behaviour)
  public:
    static void describe(TypeBuilder<Camera>& t);
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    // With backgroundGradient, a solid-colour clear runs from backgroundColor at the top of the viewport
    // to backgroundBottomColor at its bottom.
    bool backgroundGradient = false;
    Color backgroundBottomColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask = -1;  // layers drawn, one bit per layer
    float depth = 0.0f;    // draw order: lower first
    // Normalised viewport rectangle within the target.
    Rect rect{0, 0, 1, 1};
    // When set, the camera draws into it instead of the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    float aspect() const;
    void setAspect(float aspect);
    void resetAspect();

    // Size of the target in pixels.
    int targetWidth() const;
    int targetHeight() const;
    // rect in target pixels.
    Rect pixelRect() const;
    void setPixelRect(const Rect& pixels);
    int pixelWidth() const;
    int pixelHeight() const;

    // World to camera space (OpenGL convention: the camera looks down -z there), and the projection.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Ray viewportPointToRay(Vector3 viewport) const;
    Ray screenPointToRay(Vector3 screen) const;
    Ray screenPointToRay(Vector2 screen) const { return screenPointToRay(Vector3{screen.x, screen.y, 0}); }

    // Draws this camera now into its target (including camera overlays, see overlay.h).
    void render();

    // The first enabled camera on an active object tagged "MainCamera", or nullptr. Looked up once per
    // change of the scene (GameObject::sceneRevision), so calling it per object and frame is cheap.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    // The same into a list of the caller's (cleared first), without allocating once it has grown.
    static void allCameras(std::vector<Camera*>& out);
    static int allCamerasCount() { return int(allCameras().size()); }
    // The camera being drawn right now (nullptr outside drawing).
    static Camera* current();
    // Every live camera of the current engine in creation order, whatever its state.
    static const std::vector<Camera*>& all();

  private:
    float aspect_ = 0.0f;  // 0: from the pixel rect
    EnabledList<Camera>* listedIn_ = nullptr;
};

}  // namespace engine

PP_ENUM(engine::CameraClearFlags, {engine::CameraClearFlags::Skybox, "Skybox"},
        {engine::CameraClearFlags::SolidColor, "SolidColor"}, {engine::CameraClearFlags::Depth, "Depth"},
        {engine::CameraClearFlags::Nothing, "Nothing"})
