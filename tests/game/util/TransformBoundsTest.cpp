/*
 * Checks the boxes computed for transforms and for the renderers below them, and that an outline
 * colour reaches a whole subtree. Scenes are built from primitives with known unit sizes, so the
 * expected corners follow from positions and scales. The functions under test differ in what they
 * count: the transform alone, mesh renderers only, or renderers of any kind.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/util/ToonShaderUtils.h"
#include "game/util/TransformUtils.h"

namespace {

class TransformBoundsTest : public ::testing::Test {
  protected:
    engine::Engine engine;
};

TEST_F(TransformBoundsTest, GetBoundsIsTheWorldScaleAroundTheWorldPosition) {
    auto* parent = engine::GameObject::create("Parent");
    parent->transform().setLocalScale({2, 2, 2});
    auto* child = engine::GameObject::create("Child", &parent->transform());
    child->transform().setLocalPosition({1, 0, 0});
    child->transform().setLocalScale({1, 3, 0.5f});
    // No renderer is involved. The parent's scale of 2 doubles the local position 1 to 2 and the
    // local scale (1, 3, 0.5) to the size (2, 6, 1).
    const engine::Bounds b = TransformUtils::getBounds(child->transform());
    EXPECT_EQ(b.center, (engine::Vector3{2, 0, 0}));
    EXPECT_EQ(b.size(), (engine::Vector3{2, 6, 1}));
}

TEST_F(TransformBoundsTest, RendererBoundsJoinTheSubtreeAndMeshBoundsSkipOtherRenderers) {
    engine::GameObject* root = engine::createPrimitive(engine::PrimitiveType::Cube);
    engine::GameObject* second = engine::createPrimitive(engine::PrimitiveType::Cube);
    second->transform().setParent(&root->transform(), false);
    second->transform().setLocalPosition({3, 0, 0});
    // Inactive, yet it must count: the cube centred at x = 3 reaches 3.5, the maximum expected
    // below.
    second->setActive(false);
    auto* line = engine::GameObject::create("Line", &root->transform())->addComponent<engine::LineRenderer>();
    // The line reaches y = 10, far above the cubes at 0.5, so the maximum y shows whether it was
    // counted.
    line->setPositions({{0, 0, 0}, {0, 10, 0}});
    line->useWorldSpace = true;

    const engine::Bounds meshes = TransformUtils::getBoundsFromMeshRenderers(root->transform());
    EXPECT_EQ(meshes.min(), (engine::Vector3{-0.5f, -0.5f, -0.5f}));
    EXPECT_EQ(meshes.max(), (engine::Vector3{3.5f, 0.5f, 0.5f})) << "inactive renderers count";
    // Only a lower limit, since the line's width may add to the height.
    EXPECT_GE(TransformUtils::getBoundsFromRenderers(root->transform()).max().y, 10.0f);

    // Called with a reference, the function returns a zero box at the origin when nothing is
    // found, so callers cannot tell this from a real box of no size there.
    const engine::Bounds none =
        TransformUtils::getBoundsFromRenderers(engine::GameObject::create("Bare")->transform());
    EXPECT_EQ(none.center, engine::Vector3::zero());
    EXPECT_EQ(none.extents, engine::Vector3::zero());
}

TEST_F(TransformBoundsTest, TheToonOutlineColourReachesEveryRendererOfTheSubtree) {
    engine::GameObject* root = engine::createPrimitive(engine::PrimitiveType::Cube);
    engine::GameObject* child = engine::createPrimitive(engine::PrimitiveType::Sphere);
    child->transform().setParent(&root->transform(), false);
    const engine::Color yellow{1, 0.9f, 0, 1};
    ToonShaderUtils::setHybridToonShaderOutlineColor(&root->transform(), yellow);
    for (engine::GameObject* object : {root, child})
        EXPECT_EQ(object->getComponent<engine::MeshRenderer>()->material()->getColor("_OutlineColor"),
                  yellow);
    // The primitives start out with this common material; writing to it directly would recolour
    // every other object that uses it.
    EXPECT_NE(engine::primitives::defaultMaterial()->getColor("_OutlineColor"), yellow)
        << "the shared material is left alone";
}

}  // namespace
