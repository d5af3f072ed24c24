/*
 * Checks car bodies that carry a pedestrian, first on hierarchies assembled by hand and then on
 * bodies built from the registry. A ridden body paces its rider's animator by the vehicle's
 * motion, suspends that pace while the rider waves, and shrinks or grows the rider's figure when
 * people are hidden or shown. A walking body has no such pace and shares the car's agent with its
 * pedestrian instead. The fixture's car pointer is set by riderCar() or builtCar(), and
 * expectHiddenAndShownBack() acts on that car, so one of them has to run first. The parameterised
 * suite repeats its tests for each ridden body type listed at its instantiation.
 */
#include "game/roadsort/levels/agents/RiderCarBody.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/characters/animation/CharacterMovement.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/SpecialPedestrian.h"
#include "game/util/RotateBehaviours.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::CarPedestrian;
using RoadSort::Pedestrian;
using RoadSort::RiderCarBody;

// A car visual carrying a rider body of type T, its rider a plain pedestrian inside it.
class RiderCarBodyTest : public ::testing::Test {
  protected:
    // The scene member is constructed by now, so the objects created here and in the helpers have
    // an engine to live in.
    RiderCarBodyTest() {
        RoadSort::AgentVisualTemplates::registerFactories();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    template <class T>
    T* riderCar() {
        // Builds Car > Body > Rider but leaves the body uninitialised and its riderPedestrian
        // unset: the test calls initialize() itself, which has to find the rider among the body's
        // children.
        car = engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
        auto* body = engine::GameObject::create("Body", &car->transform())->template addComponent<T>();
        engine::GameObject::create("Rider", &body->transform())->template addComponent<Pedestrian>();
        car->body = body;
        return body;
    }
    static bool plays(const Pedestrian* p, const char* state) {
        // A null pedestrian, body or animator yields false, so an expectation fails instead of
        // crashing.
        const engine::Animator* a = p && p->body ? p->body->animator.get() : nullptr;
        if (!a) return false;
        // While a blend runs, the state being entered is the one that counts.
        const engine::AnimatorStateInfo now =
            a->isInTransition(0) ? a->getNextAnimatorStateInfo(0) : a->getCurrentAnimatorStateInfo(0);
        return now.isName(state);
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += PathAgentTestScene::kFrame)
            scene.engine.step(PathAgentTestScene::kFrame);
    }

    // A car visual under the level building the registry's body of that type.
    CarPedestrian* builtCar(RoadSort::CarBodyType type, Common::ColorType color = Common::ColorType::Red) {
        car = engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
        // Colour and type go in before initializeBody(), which builds the body from them.
        car->color = color;
        car->setCarBody(type);
        car->initializeBody();
        return car;
    }

    // Hiding the car's passengers shrinks the rider's figure away; showing them grows it back to `full`.
    void expectHiddenAndShownBack(RiderCarBody& body, const engine::Transform& figure, float full) {
        // Hiding goes through the car and showing straight to the body, so both entry points are
        // covered; body must therefore be the one this car carries. The waits leave time for the
        // shrinking and for the slower growth to finish.
        car->hidePassengers();
        seconds(0.4f);
        EXPECT_NEAR(figure.localScale().x, 0.0f, 1e-4f);
        body.showPeople();
        seconds(1.2f);
        EXPECT_NEAR(figure.localScale().x, full, 1e-4f);
    }

    // Constructed before the scene, so messages logged during the scene's own setup are captured
    // too.
    engine::LogCapture log;
    PathAgentTestScene scene;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    CarPedestrian* car = nullptr;
};

TEST_F(RiderCarBodyTest, TheRiderRidesPacedByTheVehicle) {
    RiderCarBody* body = riderCar<RiderCarBody>();
    body->initialize(false);
    // The second call is deliberate: initialising must be repeatable, and the component count
    // below would be 2 if it added another pace.
    body->initialize(false);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider);
    ASSERT_TRUE(rider->body && rider->body->animator) << "the rider's body is built at once";
    seconds(0.3f);
    EXPECT_TRUE(plays(rider, "RideBike"));
    auto* pace = body->animatorSpeedByMovement.get();
    ASSERT_TRUE(pace);
    // The pace has to sit on the animator's own object, which is also where the count below looks
    // for duplicates.
    EXPECT_EQ(&pace->gameObject(), &rider->body->animator->gameObject());
    // At reference speed 1 a vehicle moving one unit a second plays the ride at full speed.
    EXPECT_FLOAT_EQ(pace->referenceSpeed, 1.0f);
    EXPECT_EQ(rider->body->animator->gameObject().getComponents<AnimatorSpeedByMovement>().size(), 1u)
        << "initializing again adds no second pace";

    // Colouring the body after it is initialised must reach the rider as well.
    body->setColor(Common::ColorType::Red);
    EXPECT_EQ(rider->color, Common::ColorType::Red);
}

TEST_F(RiderCarBodyTest, TheRiderIsTheAngryPassengerAndRidesOnAfterWaving) {
    RiderCarBody* body = riderCar<RiderCarBody>();
    body->initialize(false);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider && body->animatorSpeedByMovement);
    EXPECT_EQ(body->showAngryPedestrian(), rider);
    EXPECT_EQ(rider->movement, Pedestrian::Movement::Wave);
    seconds(0.5f);
    // This vehicle stands still, and a pace that stayed enabled would hold the animator at speed 0
    // and freeze the wave. By 2.5 s the wave is over, and pace and ride are both back.
    EXPECT_FALSE(body->animatorSpeedByMovement->enabled()) << "unpaced while waving";
    EXPECT_TRUE(plays(rider, "Wave"));
    seconds(2.0f);
    EXPECT_TRUE(body->animatorSpeedByMovement->enabled());
    EXPECT_TRUE(plays(rider, "RideBike"));

    // The rider belongs to the vehicle, so hiding the angry passenger must neither remove nor
    // shrink it. The scale is noted first to have something to compare with.
    const engine::Vector3 scale = rider->transform().localScale();
    body->hideAngryPedestrian(rider);
    seconds(1.0f);
    EXPECT_TRUE(body->riderPedestrian) << "the rider stays";
    EXPECT_FLOAT_EQ(rider->transform().localScale().x, scale.x);
}

TEST_F(RiderCarBodyTest, HiddenTheRiderShrinksAwayAndShownItGrowsBack) {
    RiderCarBody* body = riderCar<RiderCarBody>();
    body->initialize(false);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider && rider->body && rider->body->animator);
    // What shrinks and grows is the animator's object, not the rider's own transform.
    engine::Transform& figure = rider->body->animator->gameObject().transform();
    // Read before showPeople(), which sets the scale to zero at once.
    const float full = figure.localScale().x;
    ASSERT_GT(full, 0.0f);
    body->showPeople();
    EXPECT_NEAR(figure.localScale().x, 0.0f, 1e-4f) << "grows from nothing";
    seconds(1.2f);
    EXPECT_NEAR(figure.localScale().x, full, 1e-4f) << "grown back to its own size";
    // The second round starts from a figure shrunk to zero: a body that took the current scale as
    // its target would grow back to 0 instead of full.
    expectHiddenAndShownBack(*body, figure, full);
}

TEST_F(RiderCarBodyTest, AWalkingBodyFollowsTheCarsAgentAtItsOwnPace) {
    RoadSort::PedestrianCarBody* body = riderCar<RoadSort::PedestrianCarBody>();
    const engine::VertexPath path = scene.straightPath({1, 5}, {8, 5});
    // The agent is set before initialize(), which hands the car's agent on to the rider.
    car->setAgent(scene.agentAt(path, 2.0f));
    body->initialize(false);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider && rider->body && rider->body->animator);
    EXPECT_EQ(rider->agent.get(), car->agent.get());
    EXPECT_FALSE(body->animatorSpeedByMovement);
    seconds(0.1f);
    // The null member alone would not rule out a pace added to the animator without being
    // recorded, so the object itself is searched too.
    EXPECT_TRUE(rider->body->animator->gameObject().getComponents<AnimatorSpeedByMovement>().empty());
}

TEST_F(RiderCarBodyTest, TheSpecialPedestrianTemplateBuildsItsBodyLikeAnyPedestrian) {
    const engine::GameObject* prefab = refs->specialPedestrian.get();
    ASSERT_TRUE(prefab);
    engine::GameObject* copy = engine::instantiate(*prefab, &scene.level->transform());
    auto* special = copy->getComponent<RoadSort::SpecialPedestrian>();
    ASSERT_TRUE(special);
    EXPECT_EQ(special->specialType, RoadSort::SpecialPedestrianType::Unknown);
    // Nothing here asks for the body explicitly; stepping the engine has to be enough to build it.
    seconds(0.1f);
    EXPECT_TRUE(special->body);
    EXPECT_EQ(log.count("No pedestrian body template"), 0u);
}

// The ridden vehicles of the registry: each carries its rider, who rides paced by the vehicle.
class RegisteredRiderBodyTest : public RiderCarBodyTest,
                                public ::testing::WithParamInterface<RoadSort::CarBodyType> {};

TEST_P(RegisteredRiderBodyTest, TheRiderRidesInTheRoadColourPacedByTheVehicle) {
    const RoadSort::CarBodyType type = GetParam();
    // The cast gives null both when no prefab is registered for the type and when the prefab is no
    // rider body.
    const auto* prefab = dynamic_cast<const RiderCarBody*>(RoadSort::CarBody::getPrefab(type));
    ASSERT_TRUE(prefab) << "a rider body is registered";
    EXPECT_EQ(prefab->bodyType, type);
    EXPECT_FALSE(dynamic_cast<const RoadSort::PedestrianCarBody*>(prefab)) << "ridden, not walked";
    EXPECT_GT(prefab->agentRadius, 0.0f);
    EXPECT_FALSE(prefab->pedestrianSeatOrientations.empty()) << "it can take a waiting pedestrian";

    // Blue differs from the helper's default red, so the colour checks cannot pass by default.
    builtCar(type, Common::ColorType::Blue);
    auto* body = dynamic_cast<RiderCarBody*>(car->body.get());
    ASSERT_TRUE(body);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider && rider->body && rider->body->animator) << "the rider's body is built at once";
    EXPECT_EQ(rider->color, Common::ColorType::Blue);
    ASSERT_FALSE(body->colorableRenderers.empty());
    engine::Renderer* frame = body->colorableRenderers[0].renderer.get();
    ASSERT_TRUE(frame && frame->material());
    EXPECT_EQ(frame->material()->color(), Common::ColorTypeHelper::getColor(Common::ColorType::Blue));
    // Nothing is asked about the number of wheels: a body with an empty list passes, but a null
    // entry or a wheel without the turning component fails.
    for (const auto& wheel : body->wheels) {
        ASSERT_TRUE(wheel);
        const auto* turning = wheel->gameObject().getComponent<RotateWheelAccordingToMovement>();
        ASSERT_TRUE(turning) << "every wheel turns";
        EXPECT_EQ(turning->rotation, RoadSort::CarBody::kWheelRotation);
    }
    seconds(0.3f);
    EXPECT_TRUE(plays(rider, "RideBike"));
    ASSERT_TRUE(body->animatorSpeedByMovement);
    EXPECT_FLOAT_EQ(body->animatorSpeedByMovement->referenceSpeed, 1.0f);

    // Driven at half a unit a second, the rider pedals at half speed.
    for (int frame = 0; frame < 30; ++frame) {
        // The car is moved by its transform alone, with no agent. Each frame adds 0.5 * kFrame,
        // which is 0.5 units/s, and divided by the reference speed 1 that gives the animator speed
        // 0.5.
        car->transform().setPosition(car->transform().position() +
                                     engine::Vector3{0, 0, 0.5f * PathAgentTestScene::kFrame});
        scene.engine.step(PathAgentTestScene::kFrame);
    }
    EXPECT_NEAR(rider->body->animator->speed, 0.5f, 0.02f);
    EXPECT_EQ(log.count("No pedestrian body template"), 0u);
}

TEST_P(RegisteredRiderBodyTest, TheAngryRiderWavesAndRidesOnAfterTwoSeconds) {
    builtCar(GetParam());
    auto* body = dynamic_cast<RiderCarBody*>(car->body.get());
    ASSERT_TRUE(body && body->riderPedestrian);
    Pedestrian* rider = body->riderPedestrian.get();
    // The vehicle stands: its rider's pace has run the animator down to speed 0.
    seconds(0.3f);
    ASSERT_TRUE(rider->transform().isChildOf(car->transform()));
    EXPECT_EQ(car->showAngryPedestrian(), rider) << "the rider is the angry passenger";
    // The checks fall 0.5, 1.5 and 2.5 s after the request, on both sides of the 2 s the wave
    // lasts. From a standstill the wave is seen only if the pace lets go of the animator.
    seconds(0.5f);
    EXPECT_TRUE(plays(rider, "Wave"));
    seconds(1.0f);
    EXPECT_TRUE(plays(rider, "Wave")) << "still waving before 2 s";
    seconds(1.0f);
    EXPECT_TRUE(plays(rider, "RideBike"));
    car->hideAngryPedestrian();
    seconds(1.0f);
    EXPECT_TRUE(body->riderPedestrian) << "the rider stays on its vehicle";
}

TEST_P(RegisteredRiderBodyTest, HiddenPeopleShrinkAwayAndGrowBackToTheirScale) {
    builtCar(GetParam());
    auto* body = dynamic_cast<RiderCarBody*>(car->body.get());
    ASSERT_TRUE(body && body->riderPedestrian && body->riderPedestrian->body);
    engine::Transform& figure = body->riderPedestrian->body->animator->gameObject().transform();
    // A newly built body is still growing in, so reading the scale earlier would record a value
    // below its full size.
    seconds(1.2f);
    const float full = figure.localScale().x;
    ASSERT_GT(full, 0.0f) << "grown in once built";
    expectHiddenAndShownBack(*body, figure, full);
}

// A type listed here runs through every TEST_P of the suite. The walking Stickman is left out
// because those tests demand a ridden body with a pace; it has its own test below.
INSTANTIATE_TEST_SUITE_P(Ridden, RegisteredRiderBodyTest,
                         ::testing::Values(RoadSort::CarBodyType::Bike, RoadSort::CarBodyType::MotorBike,
                                           RoadSort::CarBodyType::Scooter, RoadSort::CarBodyType::Vespa,
                                           RoadSort::CarBodyType::Camel),
                         [](const ::testing::TestParamInfo<RoadSort::CarBodyType>& info) {
                             // GoogleTest uses this as the test name's suffix, so the names must
                             // be unique and free of spaces and punctuation.
                             return std::string(RoadSort::carBodyTypeName(info.param));
                         });

TEST_F(RiderCarBodyTest, TheRegisteredWalkerWalksWithItsAgentAndItsCompanionWalksBeside) {
    const auto* prefab = dynamic_cast<const RoadSort::PedestrianCarBody*>(
        RoadSort::CarBody::getPrefab(RoadSort::CarBodyType::Stickman));
    ASSERT_TRUE(prefab);
    // Passes when either the effect or the transform to tilt is missing, since leaning takes both.
    EXPECT_FALSE(prefab->tiltEffect && prefab->tiltableTransform) << "a walker does not lean";
    const engine::VertexPath path = scene.straightPath({1, 5}, {8, 5});
    car = engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
    car->setCarBody(RoadSort::CarBodyType::Stickman);
    // Set before initializeBody(), so that the walker receives this agent while the body is being
    // built.
    car->setAgent(scene.agentAt(path, 2.0f));
    car->initializeBody();
    auto* body = dynamic_cast<RoadSort::PedestrianCarBody*>(car->body.get());
    ASSERT_TRUE(body && body->riderPedestrian);
    Pedestrian* walker = body->riderPedestrian.get();
    EXPECT_EQ(walker->agent.get(), car->agent.get());
    EXPECT_FALSE(body->animatorSpeedByMovement);
    seconds(0.5f);
    // The walk is shown because the agent moves, so a standing agent ends the test here instead of
    // failing the animation check with a misleading message.
    ASSERT_TRUE(car->agent->moving);
    EXPECT_TRUE(plays(walker, "Walk")) << "its agent moves";
    EXPECT_NEAR(walker->transform().position().x, car->agent->transform().position().x, 1e-4f);
    EXPECT_EQ(car->showAngryPedestrian(), walker);
    seconds(0.5f);
    EXPECT_TRUE(plays(walker, "Wave"));
    seconds(2.0f);
    EXPECT_TRUE(plays(walker, "Walk")) << "after waving it walks on with its agent";

    Pedestrian* companion =
        engine::GameObject::create("Companion", &scene.level->transform())->addComponent<Pedestrian>();
    // Built at once, so the companion already has a body when it is picked up, without waiting for
    // a step.
    companion->initializeBody();
    car->pickUpPedestrian(companion);
    seconds(0.5f);
    EXPECT_TRUE(plays(companion, "Walk")) << "a pedestrian picked up by a walker walks instead of sitting";
}

}  // namespace
