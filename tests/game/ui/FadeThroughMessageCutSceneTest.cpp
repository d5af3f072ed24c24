/*
 * Checks the step that puts a timed message screen into a level and then passes on to the next
 * step. The fixture builds a level with both steps inactive, and a test begins the chain by
 * activating the first one. From there the step creates the screen from the registered template a
 * frame later, copies its own texts and duration into it, and hands over once that duration has
 * passed in scaled time.
 */
#include "game/ui/FadeThroughMessageCutScene.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/PrefabRefs.h"
#include "game/guidepoints/IKLevel.h"
#include "game/ui/FadeThroughMessageUI.h"
#include "tests/game/support/LevelTestSupport.h"

namespace {

constexpr float kDt = 1.f / 60.f;

// A loaded character-puzzle level with a hidden message step (duration 3) followed by a hidden step, and the
// message screen's template in the registry.
class FadeThroughMessageCutSceneTest : public ::testing::Test {
  protected:
    // The fields are filled while the step is inactive, so nothing runs before the title, duration
    // and next step are set. The eight frames at the end let the level run before a test activates
    // the step.
    FadeThroughMessageCutSceneTest() {
        auto* refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        refs->fadeThroughMessageUi = PrefabRefs::Template(screenTemplate.path());
        level = engine::GameObject::create("Level")->addComponent<IKLevel>();
        engine::GameObject* stepObject = engine::GameObject::createInactive("Message", &level->transform());
        step = stepObject->addComponent<FadeThroughMessageCutScene>();
        step->title = "Later that day";
        step->substitle = "At the beach";
        step->duration = 3;
        step->next =
            engine::GameObject::createInactive("Next", &level->transform())->addComponent<CutScene>();
        frames(8);
    }
    void frames(int n) { engine.runFrames(n, kDt); }
    FadeThroughMessageUI* screen() const { return engine::findObjectOfType<FadeThroughMessageUI>(); }
    // Both halves matter: the old step must have switched itself off and the next one must be on.
    bool advanced() const {
        return !step->gameObject().activeSelf() && step->next->gameObject().activeSelf();
    }

    engine::LogCapture log;
    engine::Engine engine;
    // Declared after the engine, so it is built when the engine exists and destroyed before the
    // engine goes. The constructor body needs its path for the registry.
    gametest::ScopedTemplate screenTemplate{"tests/ui/fade_through_message", [](engine::GameObject& root) {
                                                root.addComponent<FadeThroughMessageUI>();
                                            }};
    IKLevel* level = nullptr;
    FadeThroughMessageCutScene* step = nullptr;
};

TEST_F(FadeThroughMessageCutSceneTest, TheScreenComesAFrameAfterTheStepAndTheChainMovesOnAfterItsDuration) {
    step->gameObject().setActive(true);
    frames(1);
    EXPECT_TRUE(step->isInitialized());
    EXPECT_EQ(screen(), nullptr) << "not in the step's first frame";
    frames(1);
    FadeThroughMessageUI* shown = screen();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform().parent(), &level->transform());
    EXPECT_EQ(shown->message, "Later that day");
    EXPECT_EQ(shown->subtitle, "At the beach");
    EXPECT_FLOAT_EQ(shown->duration, 3);

    // With the two frames above this stops just short of the roughly 180 frames in 3 s; the five
    // frames after it cross that mark.
    frames(int(3 / kDt) - 3);
    EXPECT_FALSE(advanced());
    frames(5);
    EXPECT_TRUE(advanced());
}

TEST_F(FadeThroughMessageCutSceneTest, WithTimeStoppedTheChainNeverMovesOn) {
    step->gameObject().setActive(true);
    frames(2);
    ASSERT_NE(screen(), nullptr);
    engine::Time::setTimeScale(0);
    frames(int(10 / kDt));
    EXPECT_FALSE(advanced());
    // The time scale is set through a static call, so it is put back to 1 for whatever runs next.
    engine::Time::setTimeScale(1);
}

}  // namespace
