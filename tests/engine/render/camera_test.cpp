// Cameras: projections, coordinate conversions, rays, the main camera and the camera list.
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "render_fixture.h"

namespace engine::testing {
namespace {

// Compares camera conversions with hand-worked values and with their own inverses, then follows
// which camera counts as the main one as the scene changes. Each test sets up its cameras through
// addCamera. The screen size is shared state, so tests that depend on pixels or on aspect set it
// before they read anything from a camera. Float results go through expectNear, which checks each
// axis separately and adds the caller's label, so a failure inside a loop names its setup and
// point.
void expectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public RenderTest {};

// The setups vary projection, rotation, viewport rect and target size together, so an inverse that
// forgets one of them fails for at least one row. Viewport, screen and ray conversions are each
// checked from the same world point.
TEST_F(CameraTest, ConversionsRoundTripForPerspectiveAndOrthographicCameras) {
    struct Setup {
        const char* name;
        bool orthographic;
        Rect rect;
        int targetW, targetH;  // 0: the screen
        Vector3 position, euler;
    } setups[] = {
        {"perspective full screen", false, {0, 0, 1, 1}, 0, 0, {0, 2, -10}, {10, 0, 0}},
        {"perspective turned, half rect", false, {0.5f, 0, 0.5f, 1}, 0, 0, {3, 1, 2}, {20, 135, 5}},
        {"orthographic on a texture", true, {0, 0, 1, 1}, 128, 64, {0, 10, 0}, {90, 0, 0}},
        {"orthographic, offset rect", true, {0.1f, 0.2f, 0.5f, 0.5f}, 300, 200, {-4, 0, -4}, {0, 45, 0}},
    };
    const Vector3 worldPoints[] = {{0, 0, 0}, {1.5f, -0.5f, 3}, {-2, 1, 7}, {0.2f, 3, -1}};
    Screen::setSize(540, 960);
    for (const Setup& s : setups) {
        Camera* c = addCamera(s.position);
        c->transform().setEulerAngles(s.euler);
        c->orthographic = s.orthographic;
        c->rect = s.rect;
        // With a texture set, pixel sizes and aspect come from the texture instead of the 540 by
        // 960 screen.
        if (s.targetW) c->targetTexture = std::make_shared<RenderTexture>(s.targetW, s.targetH);
        for (Vector3 p : worldPoints) {
            const Vector3 viewport = c->worldToViewportPoint(p);
            // The margin of 0.01 also drops points almost level with the camera, where dividing by
            // a tiny depth would magnify rounding beyond the tolerances below.
            if (viewport.z <= 0.01f) continue;  // behind the camera: no round trip
            const std::string what = std::string(s.name) + " at (" + std::to_string(p.x) + ", " +
                                     std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
            expectNear(c->viewportToWorldPoint(viewport), p, 1e-3f, what + " via viewport");
            const Vector3 screen = c->worldToScreenPoint(p);
            expectNear(c->screenToWorldPoint(screen), p, 1e-3f, what + " via screen");
            expectNear(c->screenToViewportPoint(c->viewportToScreenPoint(viewport)), viewport, 1e-4f,
                       what + " viewport and screen");
            // The ray through the point's screen position passes through the point.
            const Ray ray = c->screenPointToRay(screen);
            // Projecting the point onto the ray gives the distance to the ray's closest point,
            // provided the direction has length 1. Any miss then shows up as the gap between
            // getPoint(along) and p.
            const float along = Vector3::dot(p - ray.origin, ray.direction);
            expectNear(ray.getPoint(along), p, 2e-3f, what + " on its ray");
            // z is the distance in front of the camera, whatever the conversion.
            EXPECT_NEAR(viewport.z, Vector3::dot(p - c->transform().position(), c->transform().forward()),
                        1e-4f)
                << what;
        }
        // Destroyed at once rather than at the end of a frame, so the next setup starts without
        // this camera in the scene.
        destroyImmediate(&c->gameObject());
    }
}

TEST_F(CameraTest, ViewportCornersAndCentreMapToTheFrustum) {
    Screen::setSize(400, 200);
    Camera* c = addCamera({0, 0, 0}, {0, 0, 1});
    c->fieldOfView = 90;
    EXPECT_FLOAT_EQ(c->aspect(), 2.0f);
    // A point straight ahead lands in the middle of the viewport, and z carries the distance 5
    // unchanged instead of a normalised depth.
    expectNear(c->worldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5}, 1e-5f, "centre");
    // At distance 1 a 90 degree vertical field of view spans y -1..1 and x -2..2.
    expectNear(c->worldToViewportPoint({2, 1, 1}), {1, 1, 1}, 1e-5f, "top right");
    // The opposite corner of the same frustum: viewport (0, 0) is pixel (0, 0), so screen y grows
    // upwards.
    expectNear(c->worldToScreenPoint({-2, -1, 1}), {0, 0, 1}, 1e-3f, "bottom left in pixels");
    expectNear(c->viewportToScreenPoint({0.5f, 0.5f, 3}), {200, 100, 3}, 1e-4f, "screen centre");
    // Orthographic: size 5 shows y -5..5 and x -10..10 at any distance.
    c->orthographic = true;
    c->orthographicSize = 5;
    // Half the width is 5 * 2 = 10, so x = 10 is the right edge (1) and y = -5 the bottom edge
    // (0). The depth of 42 does not affect either.
    expectNear(c->worldToViewportPoint({10, -5, 42}), {1, 0, 42}, 1e-5f, "orthographic corner");
    // Viewport x 0.25 lies halfway from the centre to the left edge, so the origin is at -0.5 * 10
    // = -5. In an orthographic view the origin moves with the viewport point while the direction
    // stays the same.
    const Ray r = c->viewportPointToRay({0.25f, 0.5f, 0});
    expectNear(r.direction, {0, 0, 1}, 1e-6f, "orthographic rays run along forward");
    expectNear(r.origin, {-5, 0, c->nearClipPlane}, 1e-4f, "orthographic ray origin on the near plane");
}

TEST_F(CameraTest, AspectPixelRectAndTargetSize) {
    Screen::setSize(1080, 1920);
    Camera* c = addCamera({0, 0, -5});
    EXPECT_EQ(c->pixelRect(), (Rect{0, 0, 1080, 1920}));
    c->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    // Position and size both scale with the target: 0.5 * 1080 = 540 and 0.5 * 1920 = 960.
    EXPECT_EQ(c->pixelRect(), (Rect{540, 960, 540, 960}));
    c->rect = {-0.5f, 0, 2, 1};  // clamped to the target
    EXPECT_EQ(c->pixelRect(), (Rect{0, 0, 1080, 1920}));
    c->targetTexture = std::make_shared<RenderTexture>(64, 32);
    // The rect is still the oversized one from above. The clamped area is 64 by 32, which gives 2;
    // counting the unclamped width of 2 would give 128 / 32 = 4.
    EXPECT_FLOAT_EQ(c->aspect(), 2.0f);
    // An aspect set by hand replaces the derived one until resetAspect brings the derived value
    // back.
    c->setAspect(1.5f);
    EXPECT_FLOAT_EQ(c->aspect(), 1.5f);
    c->resetAspect();
    EXPECT_FLOAT_EQ(c->aspect(), 2.0f);
    // Pixels are turned back into fractions of the 64 by 32 target: 16 / 64, 8 / 32, 32 / 64 and
    // 16 / 32. This overwrites the oversized rect.
    c->setPixelRect({16, 8, 32, 16});
    EXPECT_EQ(c->rect, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
}

// A perspective conversion divides by depth, which is 0 here. Callers may get any x and y as long
// as they are finite, but z must be exactly 0 so that they can tell the point is not in front.
TEST_F(CameraTest, PointsOnTheCameraPlaneStayFinite) {
    Camera* c = addCamera({0, 0, 0}, {0, 0, 1});
    const Vector3 v = c->worldToViewportPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_EQ(v.z, 0.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Stays enabled and untagged throughout, to show that the tag decides main() while the camera
    // list ignores it.
    Camera* untagged = addCamera({0, 0, 0}, {0, 0, 1}, "Untagged camera");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = addCamera({0, 0, 0}, {0, 0, 1}, "First");
    first->gameObject().tag = "MainCamera";
    Camera* second = addCamera({0, 0, 0}, {0, 0, 1}, "Second");
    second->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object is enough to take its camera out of both main() and the list,
    // although the component itself was not disabled.
    second->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged}));
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    // Enabling puts the camera back into the list, after the untagged one that was created before
    // it.
    first->setEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, first}));
}

// The steps share one scene and build on each other, so their order matters: reordering or
// removing one changes what the later ones should expect.
TEST_F(CameraTest, MainFollowsEveryChangeOfTheSceneAfterItWasLookedUp) {
    // Each step changes the scene after the main camera was looked up (and kept) and names the camera
    // that must be main then.
    Camera* a = addCamera({0, 0, 0}, {0, 0, 1}, "A");
    Camera* b = addCamera({0, 0, 0}, {0, 0, 1}, "B");
    GameObject* holder = GameObject::create("Holder");
    GameObject* parked = GameObject::create("Parked");
    parked->setActive(false);
    // Filled in by a later step. The lambdas capture it by reference and the expectations are
    // functions, so they read its value when the step runs and not while the table is built, when
    // it is still null.
    Camera* added = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<Camera*()> expected;
    };
    // Hierarchy order decides between two tagged cameras. Once A is moved last the order is B,
    // Holder, Parked, A; B then goes under Parked, which still precedes A, so activating Parked
    // makes B main again.
    const Step steps[] = {
        {"none tagged", [] {}, [] { return nullptr; }},
        {"tagged after the look-up", [&] { b->gameObject().tag = "MainCamera"; }, [&] { return b; }},
        {"an earlier one tagged", [&] { a->gameObject().tag = "MainCamera"; }, [&] { return a; }},
        {"moved behind the other", [&] { a->transform().setAsLastSibling(); }, [&] { return b; }},
        {"moved under an inactive parent", [&] { b->transform().setParent(&parked->transform()); },
         [&] { return a; }},
        {"its parent activated", [&] { parked->setActive(true); }, [&] { return b; }},
        {"untagged", [&] { b->gameObject().tag = "Untagged"; }, [&] { return a; }},
        {"its component destroyed", [&] { destroyImmediate(a); }, [] { return nullptr; }},
        {"a camera added to a tagged object",
         [&] {
             holder->tag = "MainCamera";
             added = holder->addComponent<Camera>();
         },
         [&] { return added; }},
        {"disabled", [&] { added->setEnabled(false); }, [] { return nullptr; }},
        {"enabled", [&] { added->setEnabled(true); }, [&] { return added; }},
        {"destroyed at the end of the frame",
         [&] {
             // destroy only schedules the removal, so the camera has to stay main until the step
             // below finishes the frame.
             destroy(holder);
             EXPECT_EQ(Camera::main(), added) << "still found during the frame";
             engine.step(1.f / 60.f);
         },
         [] { return nullptr; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (void)Camera::main();
        step.change();
        EXPECT_EQ(Camera::main(), step.expected());
    }
}

TEST_F(CameraTest, RenderDrawsADisabledCameraIntoItsTargetAndCurrentIsSetMeanwhile) {
    Camera* c = addCamera({0, 0, -5});
    // Disabling keeps the camera out of main() and the camera list, but an explicit render must
    // still draw it.
    c->setEnabled(false);
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = Color::green();
    const Camera* seen = nullptr;
    // The drawer runs during rendering, which is the time when current() is set. It writes to a
    // local by reference, so it must not be called after this test returns.
    Overlay::addDrawer([&](const OverlayPass& pass) {
        if (pass.camera) seen = Camera::current();
    });
    auto rt = renderToTexture(*c, 8, 8);
    EXPECT_EQ(rt->frameBuffer().pixel(3, 3), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(seen, c);
    // The current camera is cleared again after the render and does not linger as a stale pointer.
    EXPECT_EQ(Camera::current(), nullptr);
}

TEST_F(CameraTest, ClearFlagsDecideWhatIsKeptInsideTheViewport) {
    Camera* c = addCamera({0, 0, -5});
    auto rt = std::make_shared<RenderTexture>(8, 8);
    c->targetTexture = rt;
    rt->frameBuffer().clear(Color32{1, 2, 3, 4}, 0.25f);
    // The left half of 8 columns is 0 to 3, so pixel (1, 1) lies inside the viewport and (6, 1)
    // outside it.
    c->rect = {0, 0, 0.5f, 1};
    struct Case {
        CameraClearFlags flags;
        Color32 inside;
        float depth;
    } cases[] = {
        {CameraClearFlags::SolidColor, {255, 0, 0, 128}, 1.0f},
        {CameraClearFlags::Depth, {1, 2, 3, 4}, 1.0f},
        {CameraClearFlags::Nothing, {1, 2, 3, 4}, 0.25f},
    };
    // The alpha of 0.5 is written as it is, not blended: 0.5 * 255 = 127.5, rounded to the 128
    // expected above.
    c->backgroundColor = {1, 0, 0, 0.5f};
    for (const Case& k : cases) {
        // Colour and depth are reset for each case; otherwise the Depth and Nothing cases would
        // see what the previous render left behind.
        rt->frameBuffer().clear(Color32{1, 2, 3, 4}, 0.25f);
        c->clearFlags = k.flags;
        c->render();
        EXPECT_EQ(rt->frameBuffer().pixel(1, 1), k.inside) << int(k.flags);
        EXPECT_EQ(rt->frameBuffer().depthAt(1, 1), k.depth) << int(k.flags);
        EXPECT_EQ(rt->frameBuffer().pixel(6, 1), (Color32{1, 2, 3, 4})) << "outside the rect";
    }
    // The sky colour has alpha 0, yet the cleared pixel must come out with alpha 255.
    RenderSettings::setSkyboxColor({0, 0, 1, 0});
    c->clearFlags = CameraClearFlags::Skybox;
    c->render();
    EXPECT_EQ(rt->frameBuffer().pixel(1, 1), (Color32{0, 0, 255, 255})) << "the sky is opaque";
}

}  // namespace
}  // namespace engine::testing
