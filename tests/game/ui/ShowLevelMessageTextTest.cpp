/*
 * Tests a hint component that puts a text message onto the HUD of the level it sits under. The
 * fixture registers a message template in PrefabRefs and builds a level whose HUD has a canvas and
 * a safe area. The tests hang a ShowLevelMessageText under that level, call showText, then compare
 * its instance handle with the messages found under the HUD. Time moves through scene.frames and
 * scene.seconds, so the grow and shrink effects are read at chosen moments.
 */
#include "game/ui/ShowLevelMessageText.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/ui/AlertWiggleButton.h"
#include "game/ui/LevelUI.h"
#include "game/ui/SafeArea.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/BubbleTestScene.h"

namespace {

using uitest::child;

// A level with a HUD (canvas, safe area) and the message template in the shared registry.
class ShowLevelMessageTextTest : public ::testing::Test {
  protected:
    ShowLevelMessageTextTest() {
        const std::string path = scene.addTemplate("tests/ui/levelMessage", [](engine::GameObject& root) {
            engine::RectTransform::of(root);
            auto* label = root.addComponent<LevelMessageText>();
            engine::GameObject& box = child(root, "Container");
            label->container = &engine::RectTransform::of(box);
            label->text = child(box, "Text").addComponent<engine::Text>();
        });
        // showText is given only the text, so the template it instantiates has to be reachable
        // through PrefabRefs before the first call.
        engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->levelMessageText =
            PrefabRefs::Template(path);
        level = engine::GameObject::create("Level")->addComponent<Level>();
        // The HUD is built inactive so that its canvas, LevelUI, SafeArea and inner rectangle all
        // exist when it is activated. Nothing here assigns hud->safeArea or its safeAreaTransform:
        // the components fill those in themselves.
        engine::GameObject* hudObject = engine::GameObject::createInactive("Hud", &level->transform());
        hudObject->addComponent<engine::Canvas>();
        hud = hudObject->addComponent<LevelUI>();
        hudObject->addComponent<SafeArea>();
        child(*hudObject, "SafeArea");
        hudObject->setActive(true);
        level->levelUi = hud;
    }
    // The search starts at the HUD, so a message parented elsewhere would not be counted, and an
    // empty result after a shrink means the object has left the HUD.
    std::vector<LevelMessageText*> messages() {
        std::vector<LevelMessageText*> found;
        TransformUtils::findAll<LevelMessageText>(&hud->transform(), found, 5, true);
        return found;
    }

    // Declared before the scene, so the temporary settings are in place before any object is built
    // and outlast the scene's teardown.
    gametest::TempSettings settings;
    uitest::BubbleTestScene scene;
    Level* level = nullptr;
    LevelUI* hud = nullptr;
};

TEST_F(ShowLevelMessageTextTest, ASecondTextReplacesTheFirstUnderTheSafeAreaAndWiggles) {
    auto* shower =
        engine::GameObject::create("Hint", &level->transform())->addComponent<ShowLevelMessageText>();
    scene.frames(1);
    // The two calls run with no frame between them, so finding one message afterwards shows that
    // the first is already gone from the HUD when the second call returns.
    shower->showText("Connect the houses");
    shower->showText("Pick up <color=#FF0000>Green</color> pedestrians");
    const std::vector<LevelMessageText*> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], shower->instance.get());
    EXPECT_EQ(shown[0]->text->text, "Pick up <color=#FF0000>Green</color> pedestrians");
    EXPECT_EQ(shown[0]->transform().parent(), &hud->safeArea->safeAreaTransform->transform());
    EXPECT_EQ(shower->ui.get(), hud);
    ASSERT_NE(shown[0]->gameObject().getComponent<AlertWiggleButton>(), nullptr);
    scene.seconds(0.25f);
    EXPECT_GT(shown[0]->transform().localScale().x, 1.01f) << "wiggling";
}

TEST_F(ShowLevelMessageTextTest, DisablingShrinksTheMessageAwayInAQuarterSecond) {
    auto* shower =
        engine::GameObject::create("Hint", &level->transform())->addComponent<ShowLevelMessageText>();
    shower->showText("Connect the houses");
    scene.seconds(0.3f);
    // The handle is copied because disabling empties shower->instance at once, while the message
    // object lives on until it has shrunk. The copy is the way to watch that object and to see it
    // become null.
    const engine::Handle<LevelMessageText> shown = shower->instance;
    shower->setEnabled(false);
    EXPECT_EQ(shower->instance.get(), nullptr);
    scene.seconds(0.125f);
    ASSERT_NE(shown.get(), nullptr);
    const float halfway = shown->transform().localScale().x;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    // 0.125 + 0.125 reaches the full quarter second; the two extra frames leave room for the last
    // shrink step and the removal.
    scene.seconds(0.125f + 2 * uitest::kFrame);
    EXPECT_EQ(shown.get(), nullptr);
    EXPECT_TRUE(messages().empty());

    shower->setEnabled(true);
    scene.frames(2);
    EXPECT_TRUE(messages().empty()) << "nothing until the next text";
}

// The shared HUD's SafeArea sits on the object that is the safe rectangle, without an inner one.
TEST(ShowLevelMessageTextHudTest, ASafeAreaWithoutAnInnerRectangleTakesTheMessageItself) {
    gametest::TempSettings settings;
    uitest::BubbleTestScene scene;
    const std::string path = scene.addTemplate("tests/ui/levelMessageOwn", [](engine::GameObject& root) {
        engine::RectTransform::of(root);
        // Unlike the fixture's template, this one leaves container unset and puts the text
        // directly under the root.
        root.addComponent<LevelMessageText>()->text = child(root, "Text").addComponent<engine::Text>();
    });
    engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>()->levelMessageText =
        PrefabRefs::Template(path);
    Level* level = engine::GameObject::create("Level")->addComponent<Level>();
    engine::GameObject* hudObject = engine::GameObject::createInactive("Hud", &level->transform());
    hudObject->addComponent<engine::Canvas>();
    auto* hud = hudObject->addComponent<LevelUI>();
    child(*hudObject, "SafeArea").addComponent<SafeArea>();
    hudObject->setActive(true);
    level->levelUi = hud;
    auto* shower =
        engine::GameObject::create("Hint", &level->transform())->addComponent<ShowLevelMessageText>();
    shower->showText("Connect the roads");
    ASSERT_NE(shower->instance.get(), nullptr);
    // With no inner rectangle to use, the parent is the SafeArea's own transform. The log check
    // that follows makes sure this is reached without a missing reference error on the way.
    EXPECT_EQ(shower->instance->transform().parent(), &hud->safeArea->transform());
    EXPECT_EQ(scene.log().count("MissingReferenceError"), 0u);
}

TEST_F(ShowLevelMessageTextTest, OutsideALevelWithAHudTheMessageIsOneLoggedErrorNotACrash) {
    // Created without a parent, so there is no level above it from which to reach a HUD.
    // guardedCall turns the resulting failure into a log entry, and instance must stay empty.
    auto* stray = engine::GameObject::create("Stray")->addComponent<ShowLevelMessageText>();
    engine::guardedCall(stray, [stray] { stray->showText("Hello"); });
    EXPECT_EQ(scene.log().count("MissingReferenceError"), 1u);
    EXPECT_EQ(stray->instance.get(), nullptr);
}

}  // namespace
