// The built-in hint and fence pieces the road-sorting registry names by default load with the parts the
// hint and the barriers use.
#include "game/roadsort/levels/HintTemplates.h"

#include <gtest/gtest.h>

#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/roadsort/board/PathBarrier.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/ui/ImageFollowingWorldTarget.h"

namespace {

TEST(HintTemplatesTest, TheRegistryNamesTheBuiltInTrailHandAndFencePiece) {
    engine::LogCapture log;
    engine::Engine engine;
    // A freshly added component carries its default handles, and those are what this test reads.
    auto* refs = engine::GameObject::create("RoadSortPrefRefs")->addComponent<RoadSort::RoadSortPrefRefs>();

    const engine::GameObject* trail = refs->boardHintTrailRenderer.get();
    // The pointer checks that end the test are the ones whose pointer is used further down; the
    // others only record a failure.
    ASSERT_NE(trail, nullptr);
    const auto* renderer = trail->getComponent<engine::TrailRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->emitting) << "the hint starts it";
    EXPECT_NE(renderer->sharedMaterial(), nullptr) << "the hint colours it";

    const engine::GameObject* hand = refs->handImage.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand->getComponent<ImageFollowingWorldTarget>(), nullptr);

    const engine::GameObject* fence = refs->barrier.get();
    ASSERT_NE(fence, nullptr);
    const auto* view = fence->getComponent<RoadSort::PathBarrierView>();
    ASSERT_NE(view, nullptr);
    // The size must be settled before element 0 is read below.
    ASSERT_EQ(view->colorCodedRenderers.size(), 1u);
    EXPECT_NE(view->colorCodedRenderers[0].get(), nullptr);
    // Comparing the path ties the default to the built-in piece itself, where the checks above
    // would accept another object with the same parts.
    EXPECT_EQ(refs->barrier.path(), RoadSort::HintTemplates::kBarrierLine);
}

}  // namespace
