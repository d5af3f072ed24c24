/*
 * Runs a line drawer between two fixed points and reads back the line's end, the collision state
 * and the haptics played. The fixture builds the drawer on an inactive object, so a test can still
 * change its fields or place an obstacle before start() activates it and runs three steps. Moving
 * the obstacle aside and stepping again gives the change back to a free line. Two layers separate
 * obstacles that count as a collision from those that merely end the line.
 */
#include "game/kit/DrawLineRendererBetween.h"

#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/game/services/GameServicesFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kObstacleLayer = 0;
constexpr int kStopOnlyLayer = 8;

// A line from the origin to (0, 0, 3) with vibration on; obstacles are boxes placed on the way. The line
// casts against layer 0 and may be stopped by layer 8.
class DrawLineRendererBetweenTest : public gametest::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        flags->vibration.setEnabled(true);
        runSeconds(1);  // past the shared haptic cool-down of a fresh game
        GameObject* fromObject = GameObject::create("From");
        GameObject* toObject = GameObject::create("To");
        toObject->transform().setPosition({0, 0, 3});
        holder = GameObject::createInactive("Line");
        line = holder->addComponent<engine::LineRenderer>();
        line->setPositionCount(2);
        drawer = holder->addComponent<DrawLineRendererBetween>();
        drawer->lineRenderer = line;
        drawer->from = &fromObject->transform();
        drawer->to = &toObject->transform();
        // Layer masks hold one bit for each layer, so the layer numbers are shifted: 1 << 0 gives
        // 1 and 1 << 8 gives 256.
        drawer->layerMask = 1 << kObstacleLayer;
        drawer->additionalLayerMaskToStopRaycast = 1 << kStopOnlyLayer;
    }

    GameObject* obstacle(Vector3 at, int layer) {
        GameObject* box = GameObject::create("Obstacle");
        box->setLayer(layer);
        box->transform().setPosition(at);
        box->addComponent<engine::BoxCollider>();
        return box;
    }
    // Call this once the drawer's fields are set, since activating the holder is what first
    // enables the drawer.
    void start() {
        holder->setActive(true);
        step(3);
    }
    // Haptics are compared by their recorded text, so other presets and other kinds of call are
    // left out of the count.
    int lightHaptics() const {
        int count = 0;
        for (const std::string& text : hapticTexts())
            count += text == "Preset(LightImpact)";
        return count;
    }

    GameObject* holder = nullptr;
    engine::LineRenderer* line = nullptr;
    DrawLineRendererBetween* drawer = nullptr;
};

TEST_F(DrawLineRendererBetweenTest, StopsAtAnObstacleAndReachesTheEndOnceItLeavesWithOneHaptic) {
    GameObject* box = obstacle({0, 0, 2}, kObstacleLayer);
    start();
    EXPECT_TRUE(drawer->colliding);
    EXPECT_NEAR(line->getPosition(1).z, 1.5f, 1e-3f);  // the box's near face
    EXPECT_NEAR(drawer->lastHitPosition.z, 1.5f, 1e-3f);
    EXPECT_EQ(lightHaptics(), 0);  // the first change plays none

    box->transform().setPosition({10, 0, 2});
    step(3);
    EXPECT_FALSE(drawer->colliding);
    EXPECT_NEAR(line->getPosition(1).z, 3, 1e-4f);
    EXPECT_EQ(line->getPosition(0), Vector3(0, 0, 0));
    // One change when the box was hit and one when it left. The first is silent, which is why two
    // changes give a single haptic below.
    EXPECT_EQ(drawer->collidingToggleCount, 2);
    // Gives a haptic that is not played in the very frame of the change time to be recorded before
    // counting.
    runSeconds(0.5f);
    EXPECT_EQ(lightHaptics(), 1);
}

TEST_F(DrawLineRendererBetweenTest, AnObstacleOfTheStopLayersOnlyStopsTheLineWithoutColliding) {
    obstacle({0, 0, 2}, kStopOnlyLayer);
    start();
    EXPECT_FALSE(drawer->colliding);
    EXPECT_NEAR(line->getPosition(1).z, 1.5f, 1e-3f);
    // A hit on the stop layer ends the line at 1.5 but is no change of the collision state, so the
    // counter never moves.
    EXPECT_EQ(drawer->collidingToggleCount, 0);
}

TEST_F(DrawLineRendererBetweenTest, ExtendedLengthDrawsPastTheEnd) {
    drawer->extendedLength = 1;
    start();
    // The ends are 3 apart and the extension adds 1, so the drawn length is 4.
    EXPECT_NEAR((line->getPosition(1) - line->getPosition(0)).magnitude(), 4, 1e-4f);
}

TEST_F(DrawLineRendererBetweenTest, WithoutStoppingTheLineReachesTheEndButStillReportsTheHit) {
    drawer->stopOnRaycastCollision = false;
    obstacle({0, 0, 2}, kObstacleLayer);
    start();
    // The cast still runs with stopping off; the setting decides where the line ends, not whether
    // a hit is noticed.
    EXPECT_TRUE(drawer->colliding);
    EXPECT_NEAR(line->getPosition(1).z, 3, 1e-4f);
}

TEST_F(DrawLineRendererBetweenTest, AStateWithAGradientShowsItAndOneWithoutShowsItsPlainColour) {
    const engine::Gradient red = engine::Gradient::twoColors({1, 0, 0, 1}, {0.5f, 0, 0, 1});
    // Just the colliding state gets a gradient. The other state has a plain colour, so leaving the
    // box has to replace the gradient and not merely keep it.
    drawer->gradientColorWhenColliding = red;
    drawer->colorWhenNotColliding = {0, 0, 1, 1};
    GameObject* box = obstacle({0, 0, 2}, kObstacleLayer);
    start();
    ASSERT_TRUE(drawer->colliding);
    EXPECT_TRUE(line->colorGradient() == red);

    box->transform().setPosition({10, 0, 2});
    step(3);
    ASSERT_FALSE(drawer->colliding);
    EXPECT_EQ(line->startColor(), engine::Color(0, 0, 1, 1));
    EXPECT_EQ(line->endColor(), engine::Color(0, 0, 1, 1));
}

TEST_F(DrawLineRendererBetweenTest, DisablingShrinksTheLineToItsStart) {
    start();
    holder->setActive(false);
    // No step follows the deactivation, so the line has to shrink during the disabling itself.
    EXPECT_EQ(line->getPosition(1), Vector3(0, 0, 0));
    EXPECT_EQ(drawer->currentToPosition, Vector3(0, 0, 0));
}

TEST_F(DrawLineRendererBetweenTest, AMissingEndIsReportedAndNothingIsDrawn) {
    drawer->to = nullptr;
    // A marker that lies on neither end of the line, so any drawing at all would overwrite it and
    // be seen.
    line->setPosition(1, {7, 7, 7});
    start();
    EXPECT_TRUE(log.contains("DrawLineRendererBetween on Line needs"));
    EXPECT_EQ(line->getPosition(1), Vector3(7, 7, 7));
    EXPECT_EQ(drawer->collidingToggleCount, 0);
}

}  // namespace
