/*
 * Checks the mesh of a single chain link, its use by a generated scale chain, and the fallback
 * look handed out by the registry. The first test reads the geometry straight from the mesh. The
 * second hangs a chain between two bodies and compares the drawn link size with the spacing of the
 * rope's particles. The third activates a registry with one material preset and looks at which
 * slots were filled.
 */
#include "game/balancescale/ChainLinkMesh.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/rope/chain_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/balancescale/BalanceScalePrefRefs.h"
#include "game/balancescale/Chain.h"
#include "game/balancescale/ScaleHook.h"
#include "tests/support/service_stand_ins.h"

namespace {

using BalanceScale::ChainLinkMesh;

class ChainLinkMeshTest : public ::testing::Test {
  protected:
    ChainLinkMeshTest() { testsupport::resetServiceStandIns(); }
    engine::Engine engine;
};

TEST_F(ChainLinkMeshTest, TheLinkIsAnOvalAlongZWhoseFacesLookOutwards) {
    const std::shared_ptr<engine::Mesh> mesh = ChainLinkMesh::create();
    const engine::Bounds& bounds = mesh->bounds();
    EXPECT_NEAR(bounds.center.magnitude(), 0, 1e-5f);
    EXPECT_NEAR(bounds.size().z, ChainLinkMesh::kLinkLength, 1e-5f) << "the largest extent";
    // The width is bounded on both sides: up to the full nominal width, but over 80% of it, so a
    // link built from flat segments may fall slightly short.
    EXPECT_LE(bounds.size().y, ChainLinkMesh::kLinkWidth + 1e-5f);
    EXPECT_GT(bounds.size().y, 0.8f * ChainLinkMesh::kLinkWidth);
    EXPECT_LE(bounds.size().x, 2 * ChainLinkMesh::kWireRadius + 1e-5f);
    // Triangles that faced inwards would be culled, leaving the links invisible.
    const std::vector<int> tris = mesh->triangles();
    ASSERT_FALSE(tris.empty());
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    for (size_t i = 0; i < tris.size(); i += 3) {
        const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        // The cross product of two edges gives the direction the winding faces. Its dot product
        // with the summed vertex normals must be strictly positive, so a reversed triangle fails,
        // and so does one of zero area, whose cross product is zero.
        const engine::Vector3 face =
            engine::Vector3::cross(v[size_t(b)] - v[size_t(a)], v[size_t(c)] - v[size_t(a)]);
        ASSERT_GT(engine::Vector3::dot(face, n[size_t(a)] + n[size_t(b)] + n[size_t(c)]), 0)
            << "triangle " << i / 3;
    }
}

TEST_F(ChainLinkMeshTest, AScaleChainDrawsLinksALittleLongerThanItsParticleSpacing) {
    auto* solver = engine::GameObject::create("Solver")->addComponent<engine::RopeSolver>();
    auto* hook = engine::GameObject::create("Hook");
    auto* plate = engine::GameObject::create("Plate");
    auto* start = engine::GameObject::create("Start", &hook->transform());
    auto* end = engine::GameObject::create("End", &plate->transform());
    start->transform().setPosition({-0.1f, 0, 0});
    end->transform().setPosition({-0.45f, -1.6f, 0});
    auto* chain = engine::GameObject::create("LeftChain")->addComponent<BalanceScale::Chain>();
    chain->start = &start->transform();
    chain->end = &end->transform();
    chain->solver = solver;
    chain->thickness = BalanceScale::ScaleHook::kChainThickness;
    chain->linkMesh = ChainLinkMesh::create();
    // Ends, solver, thickness and mesh are set before this call because the link scale and the
    // particle spacing checked below come out of it.
    chain->generateChain();
    const auto renderers = chain->gameObject().getComponents<engine::ChainRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    // The link's long axis is Z, so the Z scale times the mesh length is the length seen in the
    // scene.
    const float drawnLength = renderers[0]->linkScale.z * ChainLinkMesh::kLinkLength;
    const float spacing = chain->blueprint->restSpacing();
    EXPECT_GT(drawnLength, spacing) << "neighbouring links overlap";
    // Below two spacings, a link overlaps its direct neighbour without spanning the whole gap to
    // the one after.
    EXPECT_LT(drawnLength, 2 * spacing);
    // Every other link is drawn by each renderer.
    ASSERT_GT(renderers[0]->linkCount(), 2);
    // The renderers complement each other: the first leaves out link 0 and draws link 1, the
    // second does the opposite, so neither link is missing or drawn twice.
    EXPECT_FALSE(renderers[0]->isLinkVisible(0));
    EXPECT_TRUE(renderers[0]->isLinkVisible(1));
    EXPECT_TRUE(renderers[1]->isLinkVisible(0));
    EXPECT_FALSE(renderers[1]->isLinkVisible(1));
}

TEST_F(ChainLinkMeshTest, TheRegistryLendsTheBuiltInLookWhenContentSetsNone) {
    // Created inactive so that a material can be assigned before activation, the way content would
    // do it.
    auto* object = engine::GameObject::createInactive("Registry");
    auto* refs = object->addComponent<BalanceScale::BalanceScalePrefRefs>();
    const auto own = std::make_shared<engine::Material>();
    refs->chainMaterialB = own;
    object->setActive(true);
    ASSERT_TRUE(refs->chainMaterialA);
    ASSERT_TRUE(refs->chainMesh);
    EXPECT_EQ(refs->chainMaterialB, own) << "content's own material stays";
    EXPECT_GT(refs->chainMesh->vertexCount(), 0);
    // Slot B holds the test's own material here, so the built-in B colour is taken from a fresh
    // one.
    EXPECT_NE(refs->chainMaterialA->color(), ChainLinkMesh::createMaterialB()->color())
        << "neighbouring links differ";
}

}  // namespace
