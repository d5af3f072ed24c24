// Scenery that shows only while the camera sees it: a road level with a 60 x 60 visibility grid of 1-unit
// cells around the origin under an orthographic camera looking straight down on a square screen, seeing
// x and z from -8 to 8.
#include "game/roadsort/levels/SimpleObservable.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/ObservableManager.h"
#include "game/roadsort/levels/RoadSortLevel.h"

namespace {

using RoadSort::SimpleObservable;

// Sets up camera, level and visibility grid anew for each test. The helpers place scenery and
// advance time in fixed frames; the tests then move the camera and read which objects are switched
// on.
class SimpleObservableScene : public ::testing::Test {
  protected:
    // A power of two, which a float holds exactly, so frame times add up without rounding error.
    static constexpr float kFrame = 1.f / 64.f;

    SimpleObservableScene() {
        // The screen is static state that outlives a single test, so it is reset here and again in
        // the destructor. The square size makes the visible half-width equal to the orthographic
        // size of 8.
        engine::Screen::reset();
        engine::Screen::setSize(1000, 1000);
        engine::GameObject* cameraObject = engine::GameObject::create("Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;
        cameraObject->transform().setPosition({0, 20, 0});
        cameraObject->transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        level = engine::GameObject::create("Level")->addComponent<RoadSort::RoadSortLevel>();
        manager = engine::GameObject::create("Observables", &level->transform())
                      ->addComponent<RoadSort::ObservableManager>();
        manager->cellSize = 1.0f;
        manager->width = 60;
        manager->height = 60;
        // The cell size and dimensions are assigned first, so that initialisation sees the final
        // grid. Sixty cells of one unit leave room for the scenery placed at x = 20.
        manager->forceInitialize();
        frames(1);
    }
    ~SimpleObservableScene() override { engine::Screen::reset(); }

    // A unit cube under the level carrying the component, initialised as the level starts.
    SimpleObservable* observableAt(engine::Vector3 position, float delay) {
        engine::GameObject* object = engine::GameObject::create("Scenery", &level->transform());
        object->transform().setPosition(position);
        // The mesh gives the renderer its extent, from which the observed points are derived, so
        // mesh and renderer are added before the component is initialised.
        object->addComponent<engine::MeshFilter>()->setSharedMesh(
            engine::primitives::shared(engine::PrimitiveType::Cube));
        object->addComponent<engine::MeshRenderer>();
        auto* observable = object->addComponent<SimpleObservable>();
        observable->registrationDelay = delay;
        observable->forceInitialize();
        return observable;
    }
    // Rounds to the nearest whole frame: 0.2 s is 12.8 frames, so 13 are run, which is about 0.203
    // s.
    void seconds(float s) { engine.runFrames(int(s / kFrame + 0.5f), kFrame); }
    void frames(int n) { engine.runFrames(n, kFrame); }
    // Reads the object's own switch, which is the one the component flips, and leaves the state of
    // its parents out.
    static bool active(const SimpleObservable* o) { return o->gameObject().activeSelf(); }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    RoadSort::RoadSortLevel* level = nullptr;
    RoadSort::ObservableManager* manager = nullptr;
};

TEST_F(SimpleObservableScene, OutOfViewSceneryGoesOffAfterItsDelayAndOnWhenTheCameraPansOverIt) {
    struct Case {
        float delay;
    };
    // A negative delay counts as none: -3 gives the same wait as 0, while 1.5 is added in full to
    // the fixed registration wait.
    for (const Case& c : {Case{0}, Case{1.5f}, Case{-3}}) {
        const float wait = SimpleObservable::kRegistrationWait + (c.delay > 0 ? c.delay : 0);
        SimpleObservable* near = observableAt({0, 0, 0}, c.delay);
        // The cube spans x from 19.5 to 20.5, well beyond the visible edge at 8, while the near
        // one sits in the middle of the view.
        SimpleObservable* far = observableAt({20, 0, 0}, c.delay);
        // Stops 0.1 s short of the wait, and the 0.2 s step below ends 0.1 s past it, so
        // registration is pinned between the two. Until then even scenery out of view stays on.
        seconds(wait - 0.1f);
        EXPECT_TRUE(active(far)) << "unregistered before the wait, delay " << c.delay;
        EXPECT_EQ(far->registeredWith(), nullptr);
        seconds(0.2f);
        EXPECT_FALSE(active(far)) << "switched off at registration, delay " << c.delay;
        EXPECT_TRUE(active(near)) << c.delay;
        EXPECT_EQ(far->registeredWith(), manager);

        // From here the camera sees x from 12 to 28, so the two cubes swap roles and a single
        // frame must be enough to switch both.
        camera->transform().setPosition({20, 20, 0});
        frames(1);
        EXPECT_TRUE(active(far)) << "on again under the camera, delay " << c.delay;
        EXPECT_FALSE(active(near)) << c.delay;
        camera->transform().setPosition({0, 20, 0});
        frames(1);
        EXPECT_FALSE(active(far));
        EXPECT_TRUE(active(near));
        // Both cubes are removed, and one frame is run, before the next delay puts new ones at the
        // same positions.
        engine::destroy(&near->gameObject());
        engine::destroy(&far->gameObject());
        frames(1);
    }
}

TEST_F(SimpleObservableScene, ItSwitchesItsOwnObjectAndTheGridCanTurnItBackOn) {
    SimpleObservable* observable = observableAt({0, 0, 0}, 0);
    // The two points are opposite corners of the cube's box: a unit cube centred on the origin
    // reaches from -0.5 to 0.5 on each axis.
    const std::vector<engine::Vector3> points = observable->getObservedPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (engine::Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(points[1], (engine::Vector3{0.5f, 0.5f, 0.5f}));
    seconds(SimpleObservable::kRegistrationWait + 0.1f);
    ASSERT_TRUE(active(observable));
    // Called directly while the cube is in full view, so the object goes off without the camera
    // having moved.
    observable->setObserved(false);
    EXPECT_FALSE(active(observable));
    // The grid still holds it: leaving the view and coming back turns it on.
    camera->transform().setPosition({25, 20, 25});
    // At x and z of 25 the camera sees 17 to 33 on both axes, which leaves out the cube at the
    // origin. It was off already and stays so.
    frames(1);
    EXPECT_FALSE(active(observable));
    camera->transform().setPosition({0, 20, 0});
    frames(1);
    EXPECT_TRUE(active(observable));
}

TEST_F(SimpleObservableScene, WithoutRenderersItHasNoPointsAndOutsideALevelItNeverRegisters) {
    engine::GameObject* bare = engine::GameObject::create("Bare", &level->transform());
    bare->transform().setPosition({20, 0, 0});
    auto* empty = bare->addComponent<SimpleObservable>();
    // With no renderer there is no box to take corners from, so the list is empty.
    EXPECT_TRUE(empty->getObservedPoints().empty());
    // Created without a parent, unlike the other scenery. It stands out of view on purpose: had it
    // registered, it would have been switched off, so staying on is the evidence.
    engine::GameObject* loose = engine::GameObject::create("Loose");
    loose->transform().setPosition({20, 0, 0});
    loose->addComponent<engine::MeshFilter>()->setSharedMesh(
        engine::primitives::shared(engine::PrimitiveType::Cube));
    loose->addComponent<engine::MeshRenderer>();
    auto* outside = loose->addComponent<SimpleObservable>();
    outside->forceInitialize();
    seconds(SimpleObservable::kRegistrationWait + 0.5f);
    EXPECT_TRUE(loose->activeSelf()) << "no level above it: never registered";
    EXPECT_EQ(outside->registeredWith(), nullptr);
}

}  // namespace
