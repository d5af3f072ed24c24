#include "game/roadsort/levels/agents/RiderCarBody.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "game/characters/animation/CharacterMovement.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/SpecialPedestrian.h"
#include "tests/game/roadsort/board/PathAgentTestScene.h"

namespace {

using RoadSort::CarPedestrian;
using RoadSort::Pedestrian;
using RoadSort::RiderCarBody;

// A car visual carrying a rider body of type T, its rider a plain pedestrian inside it.
class RiderCarBodyTest : public ::testing::Test {
  protected:
    RiderCarBodyTest() {
        RoadSort::AgentVisualTemplates::registerFactories();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    template <class T>
    T* riderCar() {
        car = engine::GameObject::create("Car", &scene.level->transform())->addComponent<CarPedestrian>();
        auto* body = engine::GameObject::create("Body", &car->transform())->template addComponent<T>();
        engine::GameObject::create("Rider", &body->transform())->template addComponent<Pedestrian>();
        car->body = body;
        return body;
    }
    static bool plays(const Pedestrian* p, const char* state) {
        const engine::Animator* a = p && p->body ? p->body->animator.get() : nullptr;
        if (!a) return false;
        const engine::AnimatorStateInfo now =
            a->isInTransition(0) ? a->getNextAnimatorStateInfo(0) : a->getCurrentAnimatorStateInfo(0);
        return now.isName(state);
    }
    void seconds(float s) {
        for (float t = 0; t < s; t += PathAgentTestScene::kFrame)
            scene.engine.step(PathAgentTestScene::kFrame);
    }

    engine::LogCapture log;
    PathAgentTestScene scene;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
    CarPedestrian* car = nullptr;
};

TEST_F(RiderCarBodyTest, TheRiderRidesPacedByTheVehicle) {
    RiderCarBody* body = riderCar<RiderCarBody>();
    body->initialize(false);
    body->initialize(false);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider);
    ASSERT_TRUE(rider->body && rider->body->animator) << "the rider's body is built at once";
    seconds(0.3f);
    EXPECT_TRUE(plays(rider, "RideBike"));
    auto* pace = body->animatorSpeedByMovement.get();
    ASSERT_TRUE(pace);
    EXPECT_EQ(&pace->gameObject(), &rider->body->animator->gameObject());
    EXPECT_FLOAT_EQ(pace->referenceSpeed, 1.0f);
    EXPECT_EQ(rider->body->animator->gameObject().getComponents<AnimatorSpeedByMovement>().size(), 1u)
        << "initializing again adds no second pace";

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
    EXPECT_FALSE(body->animatorSpeedByMovement->enabled()) << "unpaced while waving";
    EXPECT_TRUE(plays(rider, "Wave"));
    seconds(2.0f);
    EXPECT_TRUE(body->animatorSpeedByMovement->enabled());
    EXPECT_TRUE(plays(rider, "RideBike"));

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
    engine::Transform& figure = rider->body->animator->gameObject().transform();
    const float full = figure.localScale().x;
    ASSERT_GT(full, 0.0f);
    body->showPeople();
    EXPECT_NEAR(figure.localScale().x, 0.0f, 1e-4f) << "grows from nothing";
    seconds(1.2f);
    EXPECT_NEAR(figure.localScale().x, full, 1e-4f) << "grown back to its own size";
    car->hidePassengers();
    seconds(0.4f);
    EXPECT_NEAR(figure.localScale().x, 0.0f, 1e-4f);
    body->showPeople();
    seconds(1.2f);
    EXPECT_NEAR(figure.localScale().x, full, 1e-4f);
}

TEST_F(RiderCarBodyTest, AWalkingBodyFollowsTheCarsAgentAtItsOwnPace) {
    RoadSort::PedestrianCarBody* body = riderCar<RoadSort::PedestrianCarBody>();
    const engine::VertexPath path = scene.straightPath({1, 5}, {8, 5});
    car->setAgent(scene.agentAt(path, 2.0f));
    body->initialize(false);
    Pedestrian* rider = body->riderPedestrian.get();
    ASSERT_TRUE(rider && rider->body && rider->body->animator);
    EXPECT_EQ(rider->agent.get(), car->agent.get());
    EXPECT_FALSE(body->animatorSpeedByMovement);
    seconds(0.1f);
    EXPECT_TRUE(rider->body->animator->gameObject().getComponents<AnimatorSpeedByMovement>().empty());
}

TEST_F(RiderCarBodyTest, TheSpecialPedestrianTemplateBuildsItsBodyLikeAnyPedestrian) {
    const engine::GameObject* prefab = refs->specialPedestrian.get();
    ASSERT_TRUE(prefab);
    engine::GameObject* copy = engine::instantiate(*prefab, &scene.level->transform());
    auto* special = copy->getComponent<RoadSort::SpecialPedestrian>();
    ASSERT_TRUE(special);
    EXPECT_EQ(special->specialType, RoadSort::SpecialPedestrianType::Unknown);
    seconds(0.1f);
    EXPECT_TRUE(special->body);
    EXPECT_EQ(log.count("No pedestrian body template"), 0u);
}

}  // namespace
