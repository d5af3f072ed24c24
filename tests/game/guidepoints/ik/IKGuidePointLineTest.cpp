/*
 * Checks how an IK guide point and its touch line work together once the level has started: the
 * line takes its length from the provider's target, drags are clamped to that stretch, and
 * progress is read from the bone's remaining distance. SetUp() wires the provider, marker, line
 * and guide point first and calls startLevel() last, so the tests read finished results without
 * running frames themselves.
 */
#include <gtest/gtest.h>

#include "game/guidepoints/ProgressProviderContainer.h"
#include "game/guidepoints/TouchLine.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "tests/game/guidepoints/ik/IKRigScene.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;

// A left-hand IK guide point on a touch line that starts at the hand and runs right, in a level whose
// progress container names an IK provider with the hand's target 0.4 to the right of the hand.
class IKGuidePointLineTest : public gametest::IKRigScene {
  protected:
    void SetUp() override {
        gametest::IKRigScene::SetUp();
        addRig({{&engine::BipedReferences::leftHand, "LeftHand", kHand}});

        auto* progress = engine::GameObject::create("Progress", &root->transform());
        provider = progress->addComponent<IKProgressProvider>();
        auto* cache = engine::GameObject::create("Pose", &progress->transform())
                          ->addComponent<IKBoneOrientationCache>();
        cache->ik = rig;
        marker =
            engine::GameObject::create("LeftHand", &cache->transform())->addComponent<IKBoneOrientation>();
        marker->effectorType = FullBodyBipedEffector::LeftHand;
        marker->ik = rig;
        // The target's offset sets the numbers below: it gives a line length of 0.4 and a starting
        // distance of 0.4 for progress.
        marker->transform().setPosition(kHand + Vector3(0.4f, 0, 0));
        root->addComponent<ProgressProviderContainer>()->progressProvider = provider;

        line = engine::GameObject::create("Line", &root->transform())->addComponent<TouchLine>();
        line->transform().setPosition(kHand);
        guidePoint = addGuidePoint<IKGuidePoint>(kHand, line);
        guidePoint->ik = rig;
        guidePoint->effectorType = FullBodyBipedEffector::LeftHand;
        guidePoint->avoidGoingBeyondLineStart = true;
        guidePoint->avoidGoingBeyondLineEnd = true;
        startLevel();
    }

    static constexpr Vector3 kHand{20, 10, 0};
    IKProgressProvider* provider = nullptr;
    IKBoneOrientation* marker = nullptr;
    TouchLine* line = nullptr;
    IKGuidePoint* guidePoint = nullptr;
};

TEST_F(IKGuidePointLineTest, TheLineEndsAtTheTargetAndHoldsItsStart) {
    ASSERT_EQ(guidePoint->touchPlane.get(), line);
    ASSERT_EQ(guidePoint->orientationProgresses.size(), 1u);
    EXPECT_EQ(guidePoint->getTargetPosition(), marker->transform().position());
    EXPECT_NEAR(line->length, 0.4f, 1e-5f);
    EXPECT_TRUE(line->avoidGoingBeyondLineStart);
    // The first point lies past the end and 1 above the line, so it loses its height and is
    // clamped to 0.4. The second lies behind the start and comes back to the hand.
    gametest::expectNear(line->snapToLine(kHand + Vector3(3, 1, 0)), kHand + Vector3(0.4f, 0, 0));
    gametest::expectNear(line->snapToLine(kHand - Vector3(3, 0, 0)), kHand);
}

TEST_F(IKGuidePointLineTest, ProgressFallsAsTheHandNearsItsTarget) {
    EXPECT_NEAR(guidePoint->getProgress(), 1, 1e-5f);
    // Progress is the remaining distance over the starting one: at 0.3 along, 0.1 / 0.4 = 0.25,
    // and at 0.35, 0.05 / 0.4 = 0.125. The completion threshold must stay between these two
    // readings.
    rig->references.leftHand.get()->setPosition(kHand + Vector3(0.3f, 0, 0));
    EXPECT_NEAR(guidePoint->getProgress(), 0.25f, 1e-4f);
    EXPECT_GT(guidePoint->getProgress(), guidePoint->autocompletionThreshold);
    rig->references.leftHand.get()->setPosition(kHand + Vector3(0.35f, 0, 0));
    EXPECT_NEAR(guidePoint->getProgress(), 0.125f, 1e-4f);
    EXPECT_LT(guidePoint->getProgress(), guidePoint->autocompletionThreshold) << "close enough to complete";
}

}  // namespace
