/*
 * Checks the component that puts an emoji bubble over a level character after a delay and takes it
 * away again. The fixture supplies what it works with: the bubble template in PrefabRefs, a HUD
 * with a safe area, and a level. emoji() makes a configured character, forceInitialize() starts
 * its delay, and bubbles() searches the HUD for what has appeared.
 */
#include "game/ui/EmojiSpeechBubble.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using uitest::child;

// A HUD with a safe area at the scene's root, the bubble template in the shared registry, and a level
// whose character carries the emoji component.
class EmojiSpeechBubbleTest : public ::testing::Test {
  protected:
    EmojiSpeechBubbleTest() {
        const std::string path = scene.addTemplate("tests/ui/emoji", [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            root.addComponent<EmojiSpeechBubbleSprite>();
        });
        engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->emojiSpeechBubble =
            PrefabRefs::Template(path);
        // Inactive until the safe area is in place, so the HUD finds it when it wakes.
        engine::GameObject* hudObject = engine::GameObject::createInactive("Hud");
        hudObject->addComponent<engine::Canvas>();
        hud = hudObject->addComponent<LevelUI>();
        child(*hudObject, "SafeArea").addComponent<SafeArea>();
        hudObject->setActive(true);
        level = engine::GameObject::create("Level")->addComponent<Level>();
    }
    EmojiSpeechBubble& emoji(float delay, float life) {
        // The character wakes only after its fields are set, so the component never runs with
        // default values.
        engine::GameObject* character = engine::GameObject::createInactive("Character", &level->transform());
        auto* bubble = character->addComponent<EmojiSpeechBubble>();
        bubble->delayBeforeShowing = delay;
        bubble->life = life;
        bubble->emojiType = EmojiType::Hearts;
        bubble->offset = {3, 4, 5};
        character->setActive(true);
        return *bubble;
    }
    // Returns plain pointers that are good only while the bubbles live; a test that runs on past
    // their end needs a handle.
    std::vector<EmojiSpeechBubbleSprite*> bubbles() {
        std::vector<EmojiSpeechBubbleSprite*> found;
        TransformUtils::findAll<EmojiSpeechBubbleSprite>(&hud->transform(), found, 5, false);
        return found;
    }

    // Declared before the scene, so the settings store exists before the engine and outlives it.
    gametest::TempSettings settings;
    uitest::BubbleTestScene scene;
    LevelUI* hud = nullptr;
    Level* level = nullptr;
};

TEST_F(EmojiSpeechBubbleTest, TheBubbleShowsAfterTheDelayAndGoesLifePlusDelayLater) {
    EmojiSpeechBubble& component = emoji(1, 2);
    const engine::Handle<EmojiSpeechBubble> alive(&component);
    component.forceInitialize();  // the level has started
    // Stops two frames short of the 1 s delay; the three frames after the check then cross it by
    // one.
    scene.seconds(1 - 2 * uitest::kFrame);
    EXPECT_TRUE(bubbles().empty());
    scene.seconds(3 * uitest::kFrame);
    const std::vector<EmojiSpeechBubbleSprite*> shown = bubbles();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->followedTransform.get(), &component.transform());
    EXPECT_EQ(shown[0]->emojiType, EmojiType::Hearts);
    // Only x and y of the offset are passed on: the 5 in z becomes 0.
    EXPECT_EQ(shown[0]->followedPositionOffset, engine::Vector3(3, 4, 0));
    const engine::Handle<EmojiSpeechBubbleSprite> bubble(shown[0]);

    // The bubble appears at 1 s and stays for life plus delay, 2 + 1 = 3 s, so it starts to hide
    // at 4 s. The check at about 4.3 s leaves time for the hiding animation.
    scene.seconds(3 - 4 * uitest::kFrame);  // 3.95 s after the start
    ASSERT_NE(bubble.get(), nullptr);
    EXPECT_NEAR(bubble->transform().localScale().x, 1, 1e-3f) << "not yet hiding";
    EXPECT_NE(alive.get(), nullptr);
    scene.seconds(0.35f);
    EXPECT_EQ(bubble.get(), nullptr);
    EXPECT_EQ(alive.get(), nullptr) << "the component removes itself";
}

TEST_F(EmojiSpeechBubbleTest, DisabledDuringItsDelayItNeverShows) {
    EmojiSpeechBubble& component = emoji(1, 0);
    component.forceInitialize();
    scene.seconds(0.5f);
    // Disabling halfway through drops the pending bubble for good. Enabling again does not restart
    // the delay, and each wait of 1 s would be enough for the remaining half second.
    component.setEnabled(false);
    scene.seconds(1);
    EXPECT_TRUE(bubbles().empty());
    component.setEnabled(true);
    scene.seconds(1);
    EXPECT_TRUE(bubbles().empty()) << "once per level start";
}

}  // namespace
