#include "game/guidepoints/ik/IKBoneOrientationCache.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

TEST(IKBoneOrientationCacheTest, GatheringFindsEveryOrientationBelowAndKeepsTheHeadsApart) {
    engine::Engine engine;
    engine::GameObject* character = engine::GameObject::create("Character");
    auto* ik = character->addComponent<engine::FullBodyIK>();
    engine::Transform* head = &engine::GameObject::create("Head", &character->transform())->transform();
    engine::Transform* hand = &engine::GameObject::create("Hand", &character->transform())->transform();
    ik->references.head = head;

    auto* cache = engine::GameObject::create("Pose")->addComponent<IKBoneOrientationCache>();
    cache->ik = ik;
    auto* handTarget =
        engine::GameObject::create("HandTarget", &cache->transform())->addComponent<IKBoneOrientation>();
    handTarget->bone = hand;
    handTarget->effectorType = engine::FullBodyBipedEffector::LeftHand;
    handTarget->ik = ik;
    engine::GameObject* hidden = engine::GameObject::createInactive("HeadTarget", &cache->transform());
    auto* headTarget = hidden->addComponent<IKBoneOrientation>();
    headTarget->bone = head;

    cache->generate();
    ASSERT_EQ(cache->orientations.size(), 2u);
    EXPECT_EQ(cache->headOrientation.get(), headTarget);
    EXPECT_EQ(handTarget->effector(), &ik->solver.getEffector(engine::FullBodyBipedEffector::LeftHand));
    EXPECT_EQ(headTarget->effector(), nullptr) << "no IK component, no effector";
}

}  // namespace
