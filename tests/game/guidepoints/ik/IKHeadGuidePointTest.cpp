#include "game/guidepoints/ik/IKHeadGuidePoint.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace {

// A head bone at the origin whose target orientation sits 4 along +x.
class IKHeadGuidePointTest : public ::testing::Test {
  protected:
    IKHeadGuidePointTest() {
        head = &engine::GameObject::create("Head")->transform();
        auto* orientation = engine::GameObject::create("HeadTarget")->addComponent<IKBoneOrientation>();
        orientation->transform().setPosition({4, 0, 0});
        orientation->bone = head;
        guidePoint = engine::GameObject::create("HeadGuide")->addComponent<IKHeadGuidePoint>();
        guidePoint->headOrientation = orientation;
    }

    engine::Engine engine;
    engine::Transform* head = nullptr;
    IKHeadGuidePoint* guidePoint = nullptr;
};

TEST_F(IKHeadGuidePointTest, MeasuresTheDistanceLeftOrTheWayAlongTheStartingLine) {
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 1) << "the first reading takes the start";
    EXPECT_FLOAT_EQ(guidePoint->originalPositionDistance, 4);
    struct Row {
        const char* where;
        engine::Vector3 headPosition;
        float distance;
        float crossLine;
    };
    for (const Row& row :
         {Row{"halfway", {2, 0, 0}, 0.5f, 0.5f}, Row{"halfway, 3 aside", {2, 3, 0}, 3.6055513f / 4, 0.5f},
          Row{"behind the start", {-4, 0, 0}, 1, 2}, Row{"on the target", {4, 0, 0}, 0, 0}}) {
        head->setPosition(row.headPosition);
        guidePoint->measureUsingCrossLine = false;
        EXPECT_NEAR(guidePoint->getProgress(), row.distance, 1e-5f) << row.where;
        guidePoint->measureUsingCrossLine = true;
        EXPECT_NEAR(guidePoint->getProgress(), row.crossLine, 1e-5f) << row.where << ", along the line";
    }
}

TEST_F(IKHeadGuidePointTest, AZeroStartingDistanceIsMeasuredAgainAndTheHeadIsSnappedOntoItsPlane) {
    guidePoint->getProgress();
    head->setPosition({2, 0, 3});
    auto* plane = engine::GameObject::create("Plane")->addComponent<TouchPlane>();
    guidePoint->touchPlane = plane;
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 0.5f) << "the head counts where it meets the plane z = 0";
    guidePoint->originalPositionDistance = 0;
    EXPECT_FLOAT_EQ(guidePoint->getProgress(), 1);
    EXPECT_FLOAT_EQ(guidePoint->originalPositionDistance, 2);
}

}  // namespace
