/*
 * Tests the scale templates as physical objects: group templates are built into a scene, the level
 * is started and frames are run until the plates settle. The checks then compare positions along
 * the path from rod to hook to chain to plate, and the tilt once one side is loaded. The last test
 * needs no simulation and looks at the layout of the single plate templates. Gravity on the plates
 * is off until the level starts, so heights taken before that are the built ones.
 */
#include "game/balancescale/BalanceScaleTemplates.h"

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/rope/chain_renderer.h"
#include "game/balancescale/Chain.h"
#include "tests/game/balancescale/TemplateScaleScene.h"

namespace {

using balance_test::TemplateScaleScene;
using BalanceScale::BalanceScaleTemplates;

constexpr engine::Color kRed{1, 0, 0, 1};

// Adds nothing to the shared scene; it gives these tests their own suite name.
class BalanceScaleTemplatesTest : public TemplateScaleScene {};

TEST_F(BalanceScaleTemplatesTest, PlatesHangFromTheirChainsAndTheHeavierSideSinks) {
    buildGroup(BalanceScaleTemplates::kCountScale, 1);
    // Taken before the level starts and used for both plates, so it also requires the right plate
    // to hang about level with the left.
    const float startHeight = plate(true)->transform().position().y;
    for (bool left : {true, false}) {
        auto* body = plate(left)->getComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_FALSE(body->useGravity()) << "until the plate starts";
    }
    startLevel();
    // 180 frames are 3 s at 60 frames a second, enough time for an unsupported plate to fall far
    // outside the 0.25 tolerance.
    engine.runFrames(180);
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        BalanceScale::ScalePlate* hung = plate(left);
        EXPECT_TRUE(hung->getComponent<engine::Rigidbody>()->useGravity());
        EXPECT_NEAR(hung->transform().position().y, startHeight, 0.25f) << "held by the chains, not fallen";
        BalanceScale::ScaleHook* hook = left ? scale->rod->leftHook.get() : scale->rod->rightHook.get();
        for (BalanceScale::Chain* chain : {hook->leftChain.get(), hook->rightChain.get()}) {
            ASSERT_NE(chain, nullptr);
            EXPECT_EQ(chain->materialA, refs->chainMaterialA);
            EXPECT_EQ(chain->linkMesh, refs->chainMesh);
            ASSERT_TRUE(chain->rope);
            // Particles run from 0 at the hook end to count - 1 at the plate end, so checking both
            // ends shows that the rope joins its two anchors.
            const int last = chain->rope->particleCount() - 1;
            EXPECT_NEAR((chain->rope->particlePosition(last) - chain->end->position()).magnitude(), 0, 0.05f)
                << "the rope ends at the plate's anchor";
            EXPECT_NEAR((chain->rope->particlePosition(0) - chain->start->position()).magnitude(), 0, 0.05f);
        }
    }

    // The first stack belongs to the left plate and the right one stays empty, so a positive tilt
    // angle here means that the left side is down.
    put(stack(0), 40, kRed);
    engine.runFrames(180);
    EXPECT_GT(scale->getTiltAngle(), 5);
    EXPECT_LT(plate(true)->transform().position().y, plate(false)->transform().position().y - 0.3f)
        << "the heavier left plate hangs lower";
}

TEST_F(BalanceScaleTemplatesTest, HangingPlatesComeToRestUnderTheirHooks) {
    buildGroup(BalanceScaleTemplates::kSortScaleGroup, 3);
    // Unequal loads, placed before the start, make the scale move first, so coming to rest is
    // really put to the test.
    put(stack(0), 2, kRed);
    put(stack(4), 5, kRed);
    startLevel();
    engine.runFrames(600);  // 10 s
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        BalanceScale::ScalePlate* hung = plate(left);
        BalanceScale::ScaleHook* hook = left ? scale->rod->leftHook.get() : scale->rod->rightHook.get();
        EXPECT_LT(hung->getComponent<engine::Rigidbody>()->velocity().magnitude(), 0.05f)
            << "no lasting swing";
        // The offset is measured from the hook and not from a fixed point, because the hooks move
        // with the tilting rod. The plate must hang between 1.35 and 1.85 below.
        const engine::Vector3 below = hung->transform().position() - hook->transform().position();
        EXPECT_NEAR(below.x, 0, 0.1f) << "straight under the hook";
        EXPECT_NEAR(below.y, -1.6f, 0.25f);
        EXPECT_NEAR(hung->transform().rotation().eulerAngles().z, 0, 1e-3f) << "the plate stays level";
    }
}

TEST_F(BalanceScaleTemplatesTest, PlateTemplatesHoldTheirStacksInARowUnderTheirAnchors) {
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        // The template table counts from 0, so the plate with three stacks is entry 2.
        engine::GameObject* made = engine::instantiate(
            *BalanceScale::BalanceScalePrefRefs::Template(BalanceScaleTemplates::kScalePlates[count - 1])
                 .get(),
            &level->transform());
        auto* hung = made->getComponent<BalanceScale::ScalePlate>();
        const std::vector<BalanceScale::WeightStack*> stacks = hung->getWeightStacks();
        ASSERT_EQ(int(stacks.size()), count);
        // Compares each stack with its left neighbour, which also fixes the order getWeightStacks
        // returns; with a single stack there is nothing to compare.
        for (size_t i = 1; i < stacks.size(); ++i)
            EXPECT_GT(stacks[i]->transform().position().x, stacks[i - 1]->transform().position().x);
        // The small margin lets an anchor share its x with the outermost stack. With one stack,
        // front and back are the same and the anchors lie on either side of it.
        EXPECT_LT(hung->leftAnchor->position().x, stacks.front()->transform().position().x + 1e-4f);
        EXPECT_GT(hung->rightAnchor->position().x, stacks.back()->transform().position().x - 1e-4f);
        EXPECT_NE(made->getComponent<engine::Rigidbody>(), nullptr);
        engine::destroyImmediate(made);
    }
}

}  // namespace
