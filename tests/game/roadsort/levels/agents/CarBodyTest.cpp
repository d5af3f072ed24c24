/*
 * Exercises the car bodies of the road levels against a small live scene: choosing a body by type,
 * seating and dropping passengers, wheels, tilt and police lights. Most tests take one of two
 * routes: they assemble a body by hand and assign it to the car, or they set a type and let
 * initializeBody build one. The fixture registers the built-in visuals and creates the preference
 * object from whose list bodies are looked up, so both must exist before a body is requested.
 * Behaviour over time is driven by stepping the scene frame by frame, and the bounds are written
 * in those frames.
 */
#include "game/roadsort/levels/agents/CarBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "game/grid/traffic/CarTilt.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/CarFlashingLights.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/CarVisualizer.h"
#include "game/roadsort/levels/visuals/CarPathVisualizers.h"
#include "game/roadsort/levels/visuals/PathVisualizer.h"
#include "game/util/PrefabUtils.h"
#include "game/util/RotateBehaviours.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::CarBody;
using RoadSort::CarBodyType;
using RoadSort::CarPedestrian;
using RoadSort::Pedestrian;

// Walks the enum by its integer values, so a new type placed between Unknown and Test is covered
// at once and is expected on the plain car road until an exception is added below.
TEST(CarBodyPathVisualizerTest, EachVehicleKindDrivesOnItsOwnKindOfRoad) {
    const engine::TypeInfo& car = engine::TypeRegistry::get<RoadSort::CarPathVisualizer>();
    const engine::TypeInfo& bullet = engine::TypeRegistry::get<RoadSort::BulletTrainPathVisualizer>();
    const engine::TypeInfo& train = engine::TypeRegistry::get<RoadSort::TrainPathVisualizer>();
    const engine::TypeInfo& wide = engine::TypeRegistry::get<RoadSort::WideLinePathVisualizer>();
    const engine::TypeInfo& subway = engine::TypeRegistry::get<RoadSort::SubwayMapPathVisualizer>();
    for (int value = int(CarBodyType::Unknown); value <= int(CarBodyType::Test); ++value) {
        const auto type = CarBodyType(value);
        const char* name = RoadSort::carBodyTypeName(type);
        // The subway-map flag is checked for each type, trains and camels included, because it
        // overrides the choice by vehicle kind.
        EXPECT_EQ(CarBody::pathVisualizerTypeFor(type, true), &subway)
            << name << " under the subway-map look";
        // Starts from the car road and overwrites it for the exceptions: a Taxi keeps &car, a Tram
        // ends with &train, a Camel with &wide.
        const engine::TypeInfo* expected = &car;
        if (type == CarBodyType::BulletTrain) expected = &bullet;
        if (type == CarBodyType::Locomotive || type == CarBodyType::TrainWagon || type == CarBodyType::Tram)
            expected = &train;
        if (type == CarBodyType::Camel) expected = &wide;
        EXPECT_EQ(CarBody::pathVisualizerTypeFor(type, false), expected) << name;
    }
}

class CarBodyTest : public ::testing::Test {
  protected:
    // The scene member is already built when this body runs. The visual factories are registered
    // before the preference object is added, so the templates it refers to can be resolved by the
    // time a test asks for one.
    CarBodyTest() {
        RoadSort::AgentVisualTemplates::registerFactories();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    // A car visual carrying a body of `seats` seats, made by hand.
    CarPedestrian* carWithSeats(int seats) {
        auto* car =
            engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
        // The body is assigned straight to the car and initializeBody is not called, so the seat
        // count is exactly what the test asks for and no built-in body takes part.
        auto* body = engine::GameObject::create("Body", &car->transform())->addComponent<CarBody>();
        for (int i = 0; i < seats; ++i)
            body->pedestrianSeatOrientations.emplace_back(
                &engine::GameObject::create("Seat " + std::to_string(i + 1), &body->transform())
                     ->transform());
        car->body = body;
        return car;
    }
    Pedestrian* walker() {
        return engine::GameObject::create("Pedestrian", &scene.level->transform())
            ->addComponent<Pedestrian>();
    }

    // Declared ahead of refs and ready before the constructor body, which creates objects in it.
    // refs is a plain pointer that owns nothing.
    PathAgentTestScene scene;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

// Covers the three outcomes of the lookup: an exact match, a type that has no body of its own, and
// an empty list.
TEST_F(CarBodyTest, EveryBuiltInBodyIsFoundByItsTypeAndAnUnknownTypeTakesTheFirst) {
    for (CarBodyType type :
         {CarBodyType::Van, CarBodyType::Police, CarBodyType::PickUpTruck, CarBodyType::Taxi,
          CarBodyType::BulletTrain, CarBodyType::Locomotive, CarBodyType::TrainWagon}) {
        const CarBody* body = CarBody::getPrefab(type);
        ASSERT_TRUE(body) << RoadSort::carBodyTypeName(type);
        EXPECT_EQ(body->bodyType, type);
        EXPECT_EQ(body->pedestrianSeatOrientations.size(), 4u) << RoadSort::carBodyTypeName(type);
        EXPECT_TRUE(body->tiltableTransform && body->angryPedestrianOrientation);
        EXPECT_FALSE(body->colorableRenderers.empty());
    }
    // No body in the list is a Sleigh, so the lookup falls back to the first entry, which is the
    // Van, and does not return null.
    const CarBody* fallback = CarBody::getPrefab(CarBodyType::Sleigh);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->bodyType, CarBodyType::Van) << "the first body of the list";
    // With the list emptied even a Van yields null. Callers therefore can't count on the fallback;
    // it needs at least one entry.
    refs->carBodies.clear();
    EXPECT_FALSE(CarBody::getPrefab(CarBodyType::Van));
}

TEST_F(CarBodyTest, PassengersBeyondTheSeatsShareTheLastAndASeatlessBodyCarriesThemAtItsRoot) {
    CarPedestrian* threeSeats = carWithSeats(3);
    std::vector<Pedestrian*> riders;
    // Four riders for three seats: riders 0, 1 and 2 take seats 0, 1 and 2, and rider 3 is clamped
    // to seat 2, so the last seat holds two.
    for (int i = 0; i < 4; ++i) {
        riders.push_back(walker());
        threeSeats->pickUpPedestrian(riders.back());
    }
    const auto& seats = threeSeats->body->pedestrianSeatOrientations;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(riders[size_t(i)]->transform().parent(), seats[size_t(i)].get()) << "passenger " << i;
    EXPECT_EQ(riders[3]->transform().parent(), seats[2].get()) << "the fourth sits on the last seat";

    // Without seats the rider hangs on the car's own transform, not on the body's, and still takes
    // the sitting pose.
    CarPedestrian* seatless = carWithSeats(0);
    Pedestrian* rider = walker();
    seatless->pickUpPedestrian(rider);
    EXPECT_EQ(rider->transform().parent(), &seatless->transform());
    EXPECT_EQ(rider->movement, Pedestrian::Movement::Sitting);
}

TEST_F(CarBodyTest, TheDropTaskLetsPassengersOutAtItsIntervalThenEmptiesTheList) {
    CarPedestrian* car = carWithSeats(3);
    for (int i = 0; i < 3; ++i)
        car->pickUpPedestrian(walker());
    std::vector<int> exitFrames;
    int frame = 0;
    // Connected before the drop starts, so an exit during that very call would be recorded too.
    // The lambda holds frame by reference and therefore notes the frame being stepped when each
    // passenger leaves.
    car->pedestrianExitListeners.connect([&](Pedestrian*) { exitFrames.push_back(frame); });
    car->removePickedUpPedestrians(0.4f);
    // Three passengers at 24 frames each need about 72 frames, so the limit of 100 leaves room and
    // still ends the loop if the list is never emptied.
    for (; frame < 100 && !car->pickedUpPedestrians.empty(); ++frame) {
        EXPECT_LE(exitFrames.size(), 3u);
        scene.frames(1);
    }
    // An assertion that stops the test here, because the lines below index the first three
    // entries.
    ASSERT_EQ(exitFrames.size(), 3u);
    // 0.4 s is 24 frames of 1/60 s; a wait may end on the frame after.
    EXPECT_NEAR(exitFrames[1] - exitFrames[0], 24, 1);
    EXPECT_NEAR(exitFrames[2] - exitFrames[1], 24, 1);
    EXPECT_TRUE(car->pickedUpPedestrians.empty());
    // The list outlives the last exit by one more interval. A passenger who has already left is
    // still in pickedUpPedestrians during that time, so the list's size does not tell how many are
    // still aboard. The bound is 23, one frame under the interval, to allow for rounding.
    EXPECT_GE(frame, exitFrames[2] + 23) << "emptied after the last interval";
}

// The type set on a car is a request: initializeBody may replace it with a wagon depending on the
// agent ahead and the distance to it.
TEST_F(CarBodyTest, ACarCloseBehindALocomotiveIsBuiltAsItsWagon) {
    auto* visualizer = engine::GameObject::create("Cars", &scene.level->transform())
                           ->addComponent<RoadSort::CarVisualizer>();
    const engine::VertexPath path = scene.straightPath({1, 5}, {8, 5});
    RoadSort::PathAgent* front = scene.agentAt(path, 6.0f);
    auto* locomotive =
        engine::GameObject::create("Locomotive", &visualizer->transform())->addComponent<CarPedestrian>();
    locomotive->setCarBody(CarBodyType::Locomotive);
    locomotive->setAgent(front);
    locomotive->setVisualizer(visualizer);
    // The locomotive is entered in the visualizer's list by hand, since the test makes the visual
    // itself.
    visualizer->agents.emplace_back(locomotive);
    // Radius 0.5: four radii are 2 units.
    const std::pair<float, CarBodyType> cases[] = {{4.5f, CarBodyType::TrainWagon}, {3.9f, CarBodyType::Van}};
    // The locomotive is at 6.0. A car at 4.5 is 1.5 behind, within the 2 units, and becomes a
    // wagon; one at 3.9 is 2.1 behind and stays a van.
    for (const auto& [at, expected] : cases) {
        RoadSort::PathAgent* behind = scene.agentAt(path, at);
        // nextAgent is the agent in front. It is linked by hand for each car, so the second car
        // also looks at the locomotive and not at the first car.
        behind->nextAgent = front;
        auto* car =
            engine::GameObject::create("Car", &visualizer->transform())->addComponent<CarPedestrian>();
        car->setCarBody(CarBodyType::Van);
        car->setAgent(behind);
        car->setVisualizer(visualizer);
        CarBody* body = car->initializeBody();
        ASSERT_TRUE(body) << "at " << at;
        // The car's own type has to change along with the body's, or the two would disagree about
        // what the car is.
        EXPECT_EQ(car->bodyType, expected) << "at " << at;
        EXPECT_EQ(body->bodyType, expected) << "at " << at;
        // A repeated call returns the same body, so callers may ask again without stacking a
        // second body on the car.
        EXPECT_EQ(car->initializeBody(), body) << "built once";
    }
}

TEST_F(CarBodyTest, ABuiltBodyTurnsItsWheelsAndShowsAnAngryPassenger) {
    auto* car = engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
    car->setCarBody(CarBodyType::Police);
    CarBody* body = car->initializeBody();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->bodyType, CarBodyType::Police);
    ASSERT_EQ(body->wheels.size(), 4u);
    for (const auto& wheel : body->wheels) {
        auto* turning = wheel->getComponent<RotateWheelAccordingToMovement>();
        ASSERT_TRUE(turning);
        EXPECT_EQ(turning->rotation, (engine::Vector3{150, 0, 0}));
    }
    // Held by handle because the pedestrian is destroyed further down: the handle then reads as
    // empty, where a plain pointer would dangle.
    engine::Handle<Pedestrian> angry(car->showAngryPedestrian());
    ASSERT_TRUE(angry);
    EXPECT_EQ(angry->transform().parent(), body->angryPedestrianOrientation.get());
    EXPECT_EQ(angry->movement, Pedestrian::Movement::Wave);
    scene.frames(20);
    EXPECT_NEAR(angry->transform().localScale().x, 1.0f, 1e-3f) << "grown in";
    car->hideAngryPedestrian(angry.get());
    // 35 frames are about 0.58 s, just past the half second after which the pedestrian is gone.
    scene.frames(35);
    EXPECT_FALSE(angry) << "gone half a second later";

    // The passenger needs a place to stand: with no orientation on the body the call returns null,
    // so callers must check the result.
    body->angryPedestrianOrientation = nullptr;
    EXPECT_FALSE(car->showAngryPedestrian());
}

// The tilt runs when both conditions hold, a part to lean and the body's own flag. Each of the two
// failing cases drops one of them.
TEST_F(CarBodyTest, TheTiltRunsOnlyForABodyWithATiltingPartThatAsksForIt) {
    struct Case {
        bool tiltingPart;
        bool tiltEffect;
        bool runs;
    };
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        engine::GameObject* visual =
            PrefabUtils::instantiatePrefab(*refs->carPedestrian.get(), &scene.level->transform());
        ASSERT_TRUE(visual);
        auto* car = visual->getComponent<CarPedestrian>();
        auto* tilt = visual->getComponent<CarTilt>();
        ASSERT_TRUE(car && tilt);
        EXPECT_FALSE(tilt->enabled()) << "no body yet";
        auto* body = engine::GameObject::create("Body", &visual->transform())->addComponent<CarBody>();
        // Created in each case but handed to the body only when the case has a tilting part, so
        // the hierarchy stays the same and the reference alone decides.
        engine::GameObject* leaning = engine::GameObject::create("Tilt", &body->transform());
        if (c.tiltingPart) body->tiltableTransform = &leaning->transform();
        body->tiltEffect = c.tiltEffect;
        car->body = body;
        car->setUpTilt();
        EXPECT_EQ(tilt->enabled(), c.runs) << c.tiltingPart << c.tiltEffect;
        // The part is passed to the tilt even when the effect is off, so enabled() is what tells
        // whether it runs, not whether carBody is set.
        EXPECT_EQ(tilt->carBody.get(), c.tiltingPart ? &leaning->transform() : nullptr);
    }
}

// The body's roll in degrees, -180..180.
float roll(const engine::Transform& part) {
    // An angle of 350 becomes -10, so leaning left and leaning right differ in sign, which the
    // turn test relies on when it multiplies two rolls.
    const float z = part.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

TEST_F(CarBodyTest, ABuiltCarLeansIntoItsTurnsAndStraightensOnAStraight) {
    // Opened before the first car exists, so it also catches a missing-body error logged while a
    // car is being set up.
    engine::LogCapture log;
    // Around a circle of radius 1 at 3 units a second, one way and the other, then straight on.
    std::vector<float> rolls;
    for (float turn : {1.0f, -1.0f}) {
        engine::GameObject* visual =
            PrefabUtils::instantiatePrefab(*refs->carPedestrian.get(), &scene.level->transform());
        auto* car = visual->getComponent<CarPedestrian>();
        car->setCarBody(CarBodyType::Van);
        CarBody* body = car->initializeBody();
        ASSERT_TRUE(body && body->tiltableTransform);
        auto* tilt = visual->getComponent<CarTilt>();
        // The test does not call setUpTilt, so an enabled tilt shows that initializeBody has set
        // it up.
        ASSERT_TRUE(tilt->enabled());
        ASSERT_EQ(tilt->carBody.get(), body->tiltableTransform.get());
        engine::Transform& root = visual->transform();
        scene.frames(61);  // the tilt's warm-up
        float angle = 0.0f;
        for (int i = 0; i < 60; ++i) {
            // At radius 1 the angle in radians equals the distance travelled, so 3 units a second
            // is 3 radians a second and the 60 steps cover about half a circle.
            angle += turn * 3.0f * PathAgentTestScene::kFrame;
            root.setPosition({std::cos(angle), 0, std::sin(angle)});
            // The facing is the tangent of the circle, the derivative of the position. Multiplying
            // by turn flips it for the reverse direction, so the car drives forwards both ways
            // round.
            root.setRotation(
                engine::Quaternion::lookRotation({-std::sin(angle) * turn, 0, std::cos(angle) * turn}));
            scene.frames(1);
        }
        const float inTurn = roll(*body->tiltableTransform);
        EXPECT_GT(std::fabs(inTurn), 2.0f) << "turn " << turn;
        EXPECT_LE(std::fabs(inTurn), tilt->maxTiltAngle) << "turn " << turn;
        rolls.push_back(inTurn);
        // Taken once before the straight run, so the heading stays fixed for all 180 steps and any
        // remaining lean can't come from a turn.
        const engine::Vector3 ahead = root.forward();
        for (int i = 0; i < 180; ++i) {
            root.setPosition(root.position() + ahead * (3.0f * PathAgentTestScene::kFrame));
            scene.frames(1);
        }
        EXPECT_NEAR(roll(*body->tiltableTransform), 0.0f, 0.5f) << "turn " << turn;
        engine::destroy(visual);
    }
    ASSERT_EQ(rolls.size(), 2u);
    // The product is negative only when the two rolls have different signs. Which side belongs to
    // which turn is left open.
    EXPECT_LT(rolls[0] * rolls[1], 0.0f) << "opposite turns lean to opposite sides";
    EXPECT_FALSE(log.contains(CarTilt::kMissingBodyError));
}

// With the flag set, the wheel component is added on a bonus level and left out on a regular one,
// where the wheels stay still.
TEST_F(CarBodyTest, WheelsTurnOnlyOnBonusLevelsWhenTheBodySaysSo) {
    for (bool bonus : {false, true}) {
        auto* body = engine::GameObject::create("Body", &scene.level->transform())->addComponent<CarBody>();
        body->rotateWheelsOnlyWhenZoomedIn = true;
        body->wheels.emplace_back(&engine::GameObject::create("Wheel", &body->transform())->transform());
        body->initialize(bonus);
        EXPECT_EQ(body->wheels[0]->getComponent<RotateWheelAccordingToMovement>() != nullptr, bonus)
            << (bonus ? "bonus" : "regular");
    }
}

// The colour follows a cycle of two durations: white to the dark colour during the first, back to
// white during the second.
TEST_F(CarBodyTest, ThePoliceLightsFadeToTheirDarkColourAndBackEachDuration) {
    auto* car = engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
    car->setCarBody(CarBodyType::Police);
    CarBody* body = car->initializeBody();
    ASSERT_TRUE(body);
    auto* lights = body->getComponent<RoadSort::CarFlashingLights>();
    ASSERT_TRUE(lights && lights->renderer);
    scene.frames(1);
    const engine::Color from = engine::Color::white();
    const engine::Color to = lights->toColor;
    const float d = lights->duration;
    // At half a duration the colour is midway to dark, at one duration fully dark, at one and a
    // half midway back, and at two white again, where the cycle closes.
    const std::pair<float, engine::Color> cases[] = {{0.0f, from},
                                                     {0.5f * d, engine::Color::lerp(from, to, 0.5f)},
                                                     {d, to},
                                                     {1.5f * d, engine::Color::lerp(to, from, 0.5f)},
                                                     {2.0f * d, from}};
    for (const auto& [at, expected] : cases) {
        const engine::Color c = lights->colorAt(at);
        EXPECT_NEAR(c.r, expected.r, 1e-4f) << at << " s";
        EXPECT_NEAR(c.g, expected.g, 1e-4f) << at << " s";
    }
    // One duration's worth of frames brings the running light near its darkest point. Reading the
    // colour from the renderer's material checks that the component applies it, which colorAt
    // alone doesn't show.
    scene.frames(int(d * 60.0f));
    EXPECT_LT(lights->renderer->sharedMaterial()->color().r, 0.6f) << "the bar on the car darkens";
}

}  // namespace
