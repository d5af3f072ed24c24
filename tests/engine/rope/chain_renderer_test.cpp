/*
 * Checks how copies of a link mesh are laid along a rope. The fixture builds one straight rope and
 * a chain renderer on the same object, and the tests read link matrices, visibility, batches and
 * bounds straight from it without stepping the engine. Link matrices follow from the particle
 * positions, modifiers then turn or hide links, and the visible ones become batches.
 */
#include "engine/rope/chain_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "tests/engine/rope/rope_fixture.h"

namespace engine::testing {
namespace {

class ChainRendererTest : public RopeTest {
  protected:
    ChainRendererTest() {
        // Five particles over a length of 1 are 0.25 apart and leave four gaps, one for each link.
        rope = makeRope({0, 0, 0}, {0, 0, 1});  // 5 particles along z
        chain = rope->gameObject().addComponent<ChainRenderer>();
        chain->linkMesh = primitives::cube();
        chain->linkScale = {0.1f, 0.1f, 0.2f};
        chain->setSharedMaterial(std::make_shared<Material>());
    }
    Rope* rope;
    ChainRenderer* chain;
};

TEST_F(ChainRendererTest, OneLinkBetweenEachPairOfParticlesAlongTheRope) {
    ASSERT_EQ(chain->linkCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Matrix4x4 m = chain->linkMatrix(i);
        // A link sits midway between its two particles: link 1 is at 0.125 + 0.25 = 0.375.
        EXPECT_EQ(m.multiplyPoint3x4({0, 0, 0}), Vector3(0, 0, 0.125f + 0.25f * float(i))) << i;
        EXPECT_EQ(m.multiplyVector({0, 0, 1}), Vector3(0, 0, 0.2f)) << i;  // z along the rope, scaled
        EXPECT_EQ(m.multiplyVector({0, 1, 0}), Vector3(0, 0.1f, 0)) << i;
    }
}

TEST_F(ChainRendererTest, ModifiersRepeatAndHideOrTurnLinks) {
    // The second vector of a modifier is a scale, and zero hides the link. Two modifiers repeat
    // over four links, so 0 and 2 vanish.
    chain->linkModifiers = {{{}, {0, 0, 0}, {}}, {{}, {1, 1, 1}, {0, 0, 90}}};
    EXPECT_FALSE(chain->isLinkVisible(0));
    EXPECT_TRUE(chain->isLinkVisible(1));
    EXPECT_FALSE(chain->isLinkVisible(2));
    // Turned a quarter about the link's own axis: its y axis now lies along -x (left-handed turn).
    EXPECT_EQ(chain->linkMatrix(1).multiplyVector({0, 1, 0}).normalized(), Vector3(-1, 0, 0));
    std::vector<GeometryBatch> batches;
    chain->appendBatches(RenderView{}, batches);
    ASSERT_EQ(batches.size(), 2u);  // links 1 and 3
    EXPECT_EQ(batches[0].localToWorld.multiplyPoint3x4({0, 0, 0}), Vector3(0, 0, 0.375f));
    // The batches point to the mesh's own vertices; only the matrix differs from link to link.
    EXPECT_EQ(batches[1].positions, &chain->linkMesh->vertices());
}

TEST_F(ChainRendererTest, BoundsCoverTheRopeAndItsLinks) {
    const Bounds b = chain->bounds();
    EXPECT_LE(b.min().z, 0.f);
    EXPECT_GE(b.max().z, 1.f);
    // The rope itself lies at x = 0, so any width must come from the links.
    EXPECT_GT(b.max().x, 0.f);
    chain->linkMesh = nullptr;
    std::vector<GeometryBatch> batches;
    chain->appendBatches(RenderView{}, batches);
    EXPECT_TRUE(batches.empty());
}

}  // namespace
}  // namespace engine::testing
