/*
 * Builds chains between two transforms and checks the rope blueprint, link renderers and pins that
 * come out, along with the degenerate and teardown cases. The fixture makes a solver, a hook body,
 * a plate body and an unconfigured chain; a test places the ends, sets options and then calls
 * generateChain, which reads them. Later frames are run only where simulation, a timed task or
 * deferred destruction has to take effect.
 */
#include "game/balancescale/Chain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/primitives.h"
#include "engine/rope/chain_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

using BalanceScale::Chain;

// The raw pointers own nothing: the objects are made through the engine's scene. The ends hang
// under separate bodies so that tests can tell which body each pin targets.
class ChainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        solver = engine::GameObject::create("Solver")->addComponent<engine::RopeSolver>();
        hookBody = engine::GameObject::create("Hook");
        plateBody = engine::GameObject::create("Plate");
        start = &engine::GameObject::create("Start", &hookBody->transform())->transform();
        end = &engine::GameObject::create("End", &plateBody->transform())->transform();
        chain = engine::GameObject::create("Chain")->addComponent<Chain>();
        chain->solver = solver;
    }
    // Moves the ends and also hands them to the chain. Until this is called the chain has neither
    // end, which the missing-end test depends on.
    void place(engine::Vector3 a, engine::Vector3 b) {
        start->setPosition(a);
        end->setPosition(b);
        chain->start = start;
        chain->end = end;
    }

    engine::Engine engine;
    engine::RopeSolver* solver = nullptr;
    engine::GameObject* hookBody = nullptr;
    engine::GameObject* plateBody = nullptr;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    Chain* chain = nullptr;
};

TEST_F(ChainTest, AFixedParticleCountSetsTheResolutionFromLengthAndThickness) {
    place({0, 2, 0}, {0, 1, 0});
    chain->fixedParticleCount = true;
    chain->thickness = 0.1f;
    chain->generateChain();
    ASSERT_TRUE(chain->blueprint);
    // The ends are 1 unit apart and the thickness is 0.1, for which the resolution must come out
    // as 0.5 and the particle count as 5.
    EXPECT_NEAR(chain->blueprint->resolution, 0.5f, 1e-4f);
    EXPECT_TRUE(chain->blueprint->isGenerated());
    EXPECT_EQ(chain->blueprint->particleCount(), 5);
}

TEST_F(ChainTest, TheChainIsBuiltWithItsRopeRenderersAndPins) {
    place({-1, 3, 0}, {1, 3, 0});
    chain->materialA = std::make_shared<engine::Material>();
    chain->materialB = std::make_shared<engine::Material>();
    chain->linkMesh = engine::primitives::cube();
    chain->thickness = 0.05f;
    chain->generateChain();
    // fixedParticleCount was left alone, so the resolution is the default and does not follow from
    // the length of 2 and the thickness of 0.05.
    EXPECT_NEAR(chain->blueprint->resolution, Chain::kDefaultResolution, 1e-6f);
    EXPECT_EQ(chain->transform().parent(), &solver->transform());
    EXPECT_NEAR(chain->transform().position().y, 3, 1e-4f);
    const engine::RopePath& path = chain->blueprint->path;
    // Control point 0 is the start and 1 the end. The pins keep the same order, and the second
    // pin's particle group 1 matches the end point.
    ASSERT_EQ(path.controlPointCount(), 2);
    EXPECT_EQ(path.controlPoint(0).name, "start");
    EXPECT_EQ(path.controlPoint(1).name, "end");
    EXPECT_EQ(path.controlPoint(0).filter, -65535);
    EXPECT_NEAR(path.controlPoint(0).outTangent.x, 1, 1e-4f) << "along the chain's own x axis";
    ASSERT_TRUE(chain->rope);
    EXPECT_EQ(chain->rope->maxCompression, 1);
    const auto renderers = chain->gameObject().getComponents<engine::ChainRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    // A unit cube link: s = 2 x 1, drawn at s x 200.
    EXPECT_EQ(renderers[0]->linkScale, (engine::Vector3{400, 400, 400}));
    EXPECT_EQ(renderers[0]->sharedMaterial(), chain->materialA);
    EXPECT_EQ(renderers[1]->sharedMaterial(), chain->materialB);
    ASSERT_EQ(renderers[0]->linkModifiers.size(), 2u);
    // Each renderer alternates between modifiers. The first turns its second link a quarter turn
    // about Z, while the second renderer scales its own to zero, which hides it and leaves that
    // place to the other renderer.
    EXPECT_EQ(renderers[0]->linkModifiers[1].rotation, (engine::Vector3{0, 0, 90}));
    EXPECT_EQ(renderers[1]->linkModifiers[1].scale, (engine::Vector3{0, 0, 0}));
    ASSERT_EQ(chain->attachments.size(), 2u);
    EXPECT_EQ(chain->attachments[0]->target.get(), &hookBody->transform());
    // The hook end is held by a static pin and the plate end by a dynamic one, so swapping the two
    // pins would fail here.
    EXPECT_EQ(chain->attachments[0]->attachmentType(), engine::AttachmentType::Static);
    EXPECT_EQ(chain->attachments[1]->target.get(), &plateBody->transform());
    EXPECT_EQ(chain->attachments[1]->particleGroup, 1);
    EXPECT_EQ(chain->attachments[1]->attachmentType(), engine::AttachmentType::Dynamic);
}

TEST_F(ChainTest, AChainWithoutBothEndsBuildsNothing) {
    // Only the start is set. The build must stop before any side effect, which is why the parent
    // is checked too: a chain that stopped late would already hang under the solver.
    chain->start = start;
    chain->generateChain();
    EXPECT_FALSE(chain->blueprint);
    EXPECT_FALSE(chain->rope);
    EXPECT_TRUE(chain->attachments.empty());
    EXPECT_EQ(chain->transform().parent(), nullptr);
}

TEST_F(ChainTest, CoincidentEndsGiveZeroTangentsAndTheDefaultResolution) {
    // With both ends at one point the length is 0 and there is no direction to normalise. The
    // tangents must be zero, and the resolution 0.6 even though a fixed particle count is asked
    // for.
    place({0, 1, 0}, {0, 1, 0});
    chain->fixedParticleCount = true;
    chain->generateChain();
    ASSERT_TRUE(chain->blueprint);
    EXPECT_EQ(chain->blueprint->path.controlPoint(0).outTangent, engine::Vector3::zero());
    EXPECT_EQ(chain->blueprint->path.controlPoint(1).inTangent, engine::Vector3::zero());
    EXPECT_NEAR(chain->blueprint->resolution, 0.6f, 1e-6f);
    ASSERT_TRUE(chain->rope);
    // A division by zero during the build could surface only once the solver moves particles, so a
    // few frames run before each position is checked for NaN and infinity.
    engine.runFrames(5);
    for (int i = 0; i < chain->rope->particleCount(); ++i) {
        const engine::Vector3 p = chain->rope->particlePosition(i);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST_F(ChainTest, APinTurnsDynamicTwoSecondsAfterItIsAsked) {
    place({0, 2, 0}, {0, 1, 0});
    chain->generateChain();
    ASSERT_EQ(chain->attachments.size(), 2u);
    // The start pin is used because it begins static; the end pin is dynamic from the outset and
    // would show no change.
    const engine::Handle<engine::ParticleAttachment> pin = chain->attachments[0];
    ASSERT_EQ(pin->attachmentType(), engine::AttachmentType::Static);
    chain->startTask(chain->doMakeDynamic(pin));
    engine.runFrames(110);  // about 1.8 s
    EXPECT_EQ(pin->attachmentType(), engine::AttachmentType::Static);
    // 130 frames in total, about 2.2 s at the same rate, so the two-second mark lies between the
    // two checks.
    engine.runFrames(20);
    EXPECT_EQ(pin->attachmentType(), engine::AttachmentType::Dynamic);
}

TEST_F(ChainTest, DestroyingTheChainReleasesItsPinsAndRope) {
    place({0, 2, 0}, {0, 1, 0});
    chain->generateChain();
    // Pins, rope and owning object are copied or referenced before the destroy, since the chain
    // cannot be read afterwards. The handles then test false once their targets are gone.
    const std::vector<engine::Handle<engine::ParticleAttachment>> pins = chain->attachments;
    const engine::Handle<engine::Rope> rope = chain->rope;
    engine::GameObject& object = chain->gameObject();
    engine::destroy(chain);
    // Destruction takes effect with the frame, so the handles are tested after it.
    engine.runFrames(1);
    for (const auto& pin : pins)
        EXPECT_FALSE(pin);
    EXPECT_FALSE(rope);
    // Only the chain component was destroyed. Its object and renderers remain, so they must be
    // left with no links.
    for (const engine::ChainRenderer* renderer : object.getComponents<engine::ChainRenderer>())
        EXPECT_EQ(renderer->linkCount(), 0) << "nothing left to draw";
}

}  // namespace
