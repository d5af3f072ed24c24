/*
 * Presses play twice within one frame on a screen parented under a level, and expects one play of
 * that level, input switched off and the screen destroyed half a second later.
 */
#include "game/ui/StartLevelUI.h"

#include <gtest/gtest.h>

#include "game/core/Level.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

class PlayCountingLevel : public Level {
  public:
    int plays = 0;
    void playLevel() override { ++plays; }
};

TEST(StartLevelUITest, PlayStartsTheLevelItBelongsToOnceAndLeaves) {
    uitest::UiTestScene scene;
    auto* level = engine::GameObject::create("Level")->addComponent<PlayCountingLevel>();
    engine::GameObject* screenObject = engine::GameObject::create("StartLevel", &level->transform());
    auto* screen = screenObject->addComponent<StartLevelUI>();
    // The raw pointer dangles once the screen is destroyed; the handle then reads null.
    const engine::Handle<StartLevelUI> handle(screen);
    scene.frames(1);
    screen->handlePlayClick();
    screen->handlePlayClick();
    EXPECT_EQ(level->plays, 1);
    EXPECT_FALSE(screen->inputEnabled);
    scene.seconds(0.5f);
    EXPECT_EQ(handle.get(), nullptr);
}

}  // namespace
