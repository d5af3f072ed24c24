/*
 * Runs a Pedestrian in a live engine and checks what its body's animator and renderers end up
 * showing. The fixture registers the visual templates and creates the prefs object first, because
 * a spawned pedestrian builds its body from them during its first step. From there a test sets a
 * movement or an accessory, lets simulated time pass through seconds(), and reads the result back
 * with shown(). A captured log tells whether a body template was missing. The last test drives the
 * accessory bench through its debug buttons instead of a pedestrian.
 */
#include "game/roadsort/levels/agents/Pedestrian.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/characters/animation/CharacterMovement.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/AgentVisualTemplates.h"
#include "game/roadsort/levels/agents/MeshPedestrianAccessoryGenerator.h"
#include "game/roadsort/levels/agents/PedestrianAnimations.h"
#include "game/util/RotateBehaviours.h"

namespace {

using RoadSort::Pedestrian;
using Movement = RoadSort::Pedestrian::Movement;

// Ten moves of 0.1 along x, one per 0.02 s step, give the component 0.2 s of steady motion to turn
// by. The step before the loop runs it once at rest.
TEST(PedestrianTest, OrientedToMovementItTurnsToFaceWhereItWalks) {
    engine::LogCapture log;
    engine::Engine engine;
    auto* pedestrian = engine::GameObject::create("Pedestrian")->addComponent<RoadSort::Pedestrian>();
    OrientToMovement* orient = pedestrian->orientToMovement();
    EXPECT_EQ(pedestrian->orientToMovement(), orient) << "one component, however often it is asked";
    engine.step(0.02f);
    for (int frame = 0; frame < 10; ++frame) {
        pedestrian->transform().setPosition(pedestrian->transform().position() + engine::Vector3{0.1f, 0, 0});
        engine.step(0.02f);
    }
    EXPECT_LT(engine::Quaternion::angle(pedestrian->transform().rotation(),
                                        engine::Quaternion::lookRotation({1, 0, 0})),
              1.0f);
}

// A pedestrian of the built-in body, whose animator's states name the moves it shows.
class PedestrianAnimationTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The members are constructed before this body runs, so the engine exists by the time objects
    // are created.
    PedestrianAnimationTest() {
        RoadSort::AgentVisualTemplates::registerFactories();
        refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();
    }
    // The body is built during the step at the end, without a call to initializeBody, so the type
    // and the accessories have to be set before it.
    Pedestrian* pedestrian(RoadSort::PedestrianBodyType type = RoadSort::PedestrianBodyType::Stickman,
                           std::shared_ptr<Pedestrian::Accessories> accessories = nullptr) {
        auto* p = engine::GameObject::create("Pedestrian")->addComponent<Pedestrian>();
        p->bodyType = type;
        p->accessories = std::move(accessories);
        engine.step(kFrame);
        return p;
    }
    // Steps whole frames while the elapsed time is below s: a wait that is no multiple of kFrame
    // is rounded up, and zero steps nothing.
    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame)
            engine.step(kFrame);
    }
    // The state the body's animator plays or moves to.
    static std::string shown(const Pedestrian* p) {
        // Without a body or animator a placeholder comes back, so a failed comparison prints
        // readable text instead of dereferencing null.
        const engine::Animator* animator = p->body ? p->body->animator.get() : nullptr;
        if (!animator) return "(no animator)";
        const engine::AnimatorStateInfo next = animator->getNextAnimatorStateInfo(0);
        // During a blend the target state counts, so a move is seen as soon as its transition
        // begins.
        const engine::AnimatorStateInfo now =
            animator->isInTransition(0) ? next : animator->getCurrentAnimatorStateInfo(0);
        // A state can only be asked whether it has a given name, so the known trigger names are
        // tried in turn. This relies on each state being named like its trigger.
        for (const std::string& name : RoadSort::PedestrianAnimations::triggerNames())
            if (now.isName(name)) return name;
        return "(none)";
    }

    // Declared before the engine, the log is already capturing while the engine is constructed and
    // outlives it at teardown.
    engine::LogCapture log;
    engine::Engine engine;
    RoadSort::RoadSortPrefRefs* refs = nullptr;
};

TEST_F(PedestrianAnimationTest, AMovementShowsOnlyOnceItHeldAQuarterSecond) {
    Pedestrian* p = pedestrian();
    ASSERT_TRUE(p->body) << "built from the registry's Stickman";
    EXPECT_EQ(shown(p), "Idle");
    p->setMovement(Movement::Forward);
    seconds(0.1f);
    p->setMovement(Movement::Idle);
    // Each of the 30 frames (0.5 s) is checked, since a walk that flashed up briefly would be gone
    // by a single check at the end.
    for (int frame = 0; frame < 30; ++frame) {
        engine.step(kFrame);
        ASSERT_EQ(shown(p), "Idle") << "frame " << frame << ": a walk of 0.1 s is never shown";
    }
    p->setMovement(Movement::Forward);
    // The hold has to start again from zero: if the earlier 0.1 s still counted, 0.1 + 0.2 = 0.3 s
    // would pass the quarter second and show the walk here. The next 0.1 s brings the new hold
    // itself to 0.3 s.
    seconds(0.2f);
    EXPECT_EQ(shown(p), "Idle");
    seconds(0.1f);
    EXPECT_EQ(shown(p), "Walk");
    EXPECT_EQ(p->animatorMovement, Movement::Forward);
}

TEST_F(PedestrianAnimationTest, EachMovementPlaysItsTriggerAndAnAccessoryRenamesThem) {
    // Idle comes last because a pedestrian starts in it; after Sit it is a real change of state.
    const std::pair<Movement, const char*> moves[] = {
        {Movement::Forward, "Walk"}, {Movement::Backwards, "WalkBack"}, {Movement::Wave, "Wave"},
        {Movement::Talk, "Talk"},    {Movement::Sitting, "Sit"},        {Movement::Idle, "Idle"}};
    Pedestrian* p = pedestrian();
    for (const auto& [movement, state] : moves) {
        p->setMovement(movement);
        seconds(0.5f);
        EXPECT_EQ(shown(p), state);
    }

    // The list receives only the raw pointer; the unique_ptr keeps ownership and holds the
    // definition alive through the checks below.
    auto runner = std::make_unique<RoadSort::MovementPedestrianAccessoryDefinition>();
    runner->movementTriggers = {{Movement::Forward, "Run"}};
    auto accessories = std::make_shared<Pedestrian::Accessories>();
    accessories->emplace_back(runner.get());
    Pedestrian* running = pedestrian(RoadSort::PedestrianBodyType::Stickman, accessories);
    running->setMovement(Movement::Forward);
    seconds(0.5f);
    EXPECT_EQ(shown(running), "Run");
    running->setMovement(Movement::Wave);
    seconds(0.5f);
    EXPECT_EQ(shown(running), "Wave") << "movements the list leaves out keep their usual trigger";
}

TEST_F(PedestrianAnimationTest, ACelebrationIsNotReplacedWhenTheAgentStops) {
    Pedestrian* p = pedestrian();
    p->setMovement(Movement::Forward);
    seconds(0.5f);
    EXPECT_TRUE(p->celebrateAndTerminate());
    // The celebration shows after 0.2 s, less than the quarter second a movement must be held, so
    // it does not wait for that hold. The Idle that follows gets a full second, four times the
    // hold, to replace it.
    seconds(0.2f);
    EXPECT_EQ(shown(p), "Celebrate");
    p->setMovement(Movement::Idle);
    seconds(1.0f);
    EXPECT_EQ(shown(p), "Celebrate");
}

TEST_F(PedestrianAnimationTest, APedestrianWithoutABodyTemplateLogsOnceAndDoesNothing) {
    // Emptied before the spawn, because the first step already looks for a template.
    refs->pedestrianBodies.clear();
    Pedestrian* p = pedestrian(RoadSort::PedestrianBodyType::Robber);
    EXPECT_FALSE(p->body);
    // Every call here meets a null body. The first step and the explicit initializeBody both look
    // for the template in vain, yet the message is counted once.
    EXPECT_NO_THROW({
        p->setMovement(Movement::Forward);
        p->sitDown();
        p->celebrateAndTerminate();
        p->initializeBody();
        seconds(0.5f);
    });
    EXPECT_EQ(log.count("No pedestrian body template for body type \"Robber\""), 1u);
}

TEST_F(PedestrianAnimationTest, ABodyMovedByItsAgentRunsItsMovesAtTheMovementsPace) {
    // Reference speed 5 with the defaults: 10 units/s is capped at 1, 2.5 units/s half speed.
    const std::pair<float, float> cases[] = {{10.0f, 1.0f}, {2.5f, 0.5f}};
    // A new pedestrian per case keeps the speed reached in one from leaking into the next.
    for (const auto& [unitsPerSecond, expected] : cases) {
        Pedestrian* p = pedestrian();
        ASSERT_TRUE(p->body && p->body->animator);
        // The pace component sits on the body while only the pedestrian above it is moved, so it
        // must pick up motion inherited from the parent. 10 / 5 = 2 is capped at 1, and 2.5 / 5
        // gives 0.5.
        auto* pace = p->body->gameObject().addComponent<AnimatorSpeedByMovement>();
        pace->animator = p->body->animator;
        for (int frame = 0; frame < 10; ++frame) {
            p->transform().setPosition(p->transform().position() +
                                       engine::Vector3{unitsPerSecond * kFrame, 0, 0});
            engine.step(kFrame);
        }
        EXPECT_NEAR(p->body->animator->speed, expected, 1e-3f) << unitsPerSecond << " units/s";
    }
}

TEST_F(PedestrianAnimationTest, AMeshAccessoryGivesTheNamedPartsTheirMeshesAndShowsThem) {
    const auto coat = engine::mesh_builders::capsule(0.2f, 0.6f, 6, 1);
    const auto sleeve = engine::mesh_builders::sphere(0.1f, 6, 4);

    // The built-in body draws its figure with a plain mesh renderer.
    auto accessories = std::make_shared<Pedestrian::Accessories>();
    RoadSort::MeshPedestrianAccessoryDefinition swap;
    // Three cases in one list: a part that exists, a name that matches no part and is passed over,
    // and a repeated name with a null mesh that must not erase the coat.
    swap.meshes = {{"Figure", coat}, {"Nowhere", sleeve}, {"Figure", nullptr}};
    accessories->emplace_back(&swap);
    Pedestrian* p = pedestrian(RoadSort::PedestrianBodyType::Stickman, accessories);
    ASSERT_TRUE(p->body);
    const engine::Transform* figure = p->body->transform().find("Figure");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getComponent<engine::MeshFilter>()->sharedMesh(), coat)
        << "a config without a mesh keeps the one given before";

    // A skinned part, hidden and two levels below the animator, takes its mesh and is shown; a part deeper
    // than five levels is not searched.
    auto* body = engine::GameObject::create("Body")->addComponent<RoadSort::PedestrianBody>();
    engine::GameObject* rig = engine::GameObject::create("Rig", &body->transform());
    body->animator = rig->addComponent<engine::Animator>();
    engine::GameObject* group = engine::GameObject::create("Clothes", &rig->transform());
    engine::GameObject* jacket = engine::GameObject::create("Jacket", &group->transform());
    auto* skinned = jacket->addComponent<engine::SkinnedMeshRenderer>();
    jacket->setActive(false);
    engine::Transform* deep = &rig->transform();
    for (int level = 0; level < 6; ++level)
        deep = &engine::GameObject::create("Level " + std::to_string(level), deep)->transform();
    // Six levels lie between the rig and this part, which puts it at depth seven, while Jacket is
    // at depth two.
    engine::GameObject* buried = engine::GameObject::create("Buried", deep);
    auto* buriedFilter = buried->addComponent<engine::MeshFilter>();
    RoadSort::MeshPedestrianAccessoryDefinition dress;
    dress.meshes = {{"Jacket", sleeve}, {"Buried", coat}};
    // Equipped directly on a hand-built body, so no pedestrian or template takes part.
    dress.equip(*body);
    EXPECT_EQ(skinned->sharedMesh(), sleeve);
    EXPECT_TRUE(jacket->activeSelf());
    EXPECT_FALSE(buriedFilter->sharedMesh());
    EXPECT_EQ(log.count("No pedestrian body template"), 0u);
}

}  // namespace

namespace {

// A figure being dressed on the developer's bench: its body, an animator with a skinned "Body" and a
// hidden skinned "Jacket".
TEST_F(PedestrianAnimationTest, TheMeshAccessoryBenchLoadsTheSavedDefinitionAndClearsBackToTheBody) {
    const auto coat = engine::mesh_builders::capsule(0.2f, 0.6f, 6, 1);
    engine::GameObject* bench = engine::GameObject::create("Bench");
    auto* generator = bench->addComponent<RoadSort::MeshPedestrianAccessoryGenerator>();
    engine::GameObject* figure = engine::GameObject::create("Figure", &bench->transform());
    auto* body = figure->addComponent<RoadSort::PedestrianBody>();
    engine::GameObject* rig = engine::GameObject::create("Rig", &figure->transform());
    body->animator = rig->addComponent<engine::Animator>();
    engine::GameObject* plain = engine::GameObject::create("Body", &rig->transform());
    plain->addComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject* jacket = engine::GameObject::create("Jacket", &rig->transform());
    auto* jacketRenderer = jacket->addComponent<engine::SkinnedMeshRenderer>();
    jacket->setActive(false);

    // Without a saved definition, load does nothing; saving never does anything.
    generator->handleDebugButtonPressed(generator->loadDefinition);
    generator->handleDebugButtonPressed(generator->saveDefinition);
    EXPECT_FALSE(jacket->activeSelf());
    EXPECT_FALSE(jacketRenderer->sharedMesh());

    RoadSort::MeshPedestrianAccessoryDefinition saved;
    saved.meshes = {{"Jacket", coat}};
    generator->savedDefinition = &saved;
    generator->handleDebugButtonPressed(generator->loadDefinition);
    EXPECT_TRUE(jacket->activeSelf());
    EXPECT_EQ(jacketRenderer->sharedMesh(), coat);

    // Hidden by hand so that clearing has something to restore; otherwise the last check would
    // pass even if clearing never touched this part.
    plain->setActive(false);
    generator->handleDebugButtonPressed(generator->clearMeshes);
    EXPECT_FALSE(jacket->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
}

}  // namespace
