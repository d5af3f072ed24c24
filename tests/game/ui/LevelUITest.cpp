/*
 * Assembles a HUD from plain scene objects and checks what it shows, hides, creates and removes.
 * Each case calls makeHud, activates the result and then drives the HUD through its public methods
 * or its buttons, running frames where layout, deferred destruction or an animation needs them.
 * Objects that the HUD works with, such as the level, the manager, the flags and the template
 * registry, are made only in the cases that need them, which also lets a case check the HUD
 * without one.
 */
#include "game/ui/LevelUI.h"

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_particle_image.h"
#include "game/core/ContinueButton.h"
#include "game/core/ContinueButtonBehavior.h"
#include "game/core/CutScene.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/guidepoints/GuidePoint.h"
#include "game/guidepoints/GuidePointSprite.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/MessageFeedbackText.h"
#include "game/ui/SafeArea.h"
#include "game/ui/StopInputManagerTouch.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using uitest::child;

// Stands for a family's boosters panel, which this folder cannot name.
class PanelStandIn : public engine::Behaviour {
    PP_TYPE_INLINE(PanelStandIn, engine::Behaviour)
};

// Replaces the advancing with a count, so the number of clicks that got through can be read off.
class CountingCutScene : public CutScene {
  public:
    int advances = 0;
    void advanceCutSceneByContinueButton() override { ++advances; }
};

class CountingBehavior : public ContinueButtonBehavior {
  public:
    // Keeps the buttons themselves, in order of the calls, so that both how often and with which
    // button can be checked.
    std::vector<engine::Button*> shown;
    void handleButtonShown(engine::Button* button) override { shown.push_back(button); }
};

// A HUD built in the scene: a full-screen canvas with a safe area, restart and settings buttons, two debug
// navigation objects, an inactive guide-point sprite template, confetti, a continue button and a boosters
// panel.
class LevelUITest : public ::testing::Test {
  protected:
    // Returns the HUD still inactive, so its fields are all wired before it wakes; the caller must
    // activate it. The member hud is set to the newest HUD, which is the one that sprites()
    // searches.
    LevelUI& makeHud() {
        engine::GameObject* root = engine::GameObject::createInactive("Hud");
        root->addComponent<engine::Canvas>();
        hud = root->addComponent<LevelUI>();
        child(*root, "SafeArea").addComponent<SafeArea>();
        hud->restartButton = child(*root, "Restart").addComponent<engine::Button>();
        hud->settingsButton = child(*root, "Settings").addComponent<engine::Button>();
        for (const char* name : {"Next", "Prev"}) {
            engine::GameObject& nav = child(*root, name);
            // Starts hidden, so that with the flag on it is the HUD that has to show it.
            nav.setActive(false);
            hud->debugNavObjects.emplace_back(&nav);
        }
        engine::GameObject& sprite = child(*root, "GuidePointSprite");
        sprite.addComponent<GuidePointSprite>();
        // Left inactive to serve as a template: copies are made from it, and it does not count as
        // a sprite itself.
        sprite.setActive(false);
        hud->guidePointImagePrefab = sprite.getComponent<GuidePointSprite>();
        engine::GameObject& confetti = child(*root, "Confetti");
        hud->confettiImage = confetti.addComponent<engine::UIParticleImage>();
        confetti.setActive(false);
        engine::GameObject& continueObject = child(*root, "Continue");
        // The plain button sits on the same object as the ContinueButton, and it is the one that a
        // behavior is told about.
        continueObject.addComponent<engine::Button>();
        hud->continueButton = continueObject.addComponent<ContinueButton>();
        continueObject.setActive(false);
        // Starts active, the opposite of the debug objects, so with its flag off the HUD has to
        // hide it.
        hud->boostersPanel = child(*root, "Boosters").addComponent<PanelStandIn>();
        return *hud;
    }
    // Clears the defaults while the object is inactive, so that a flag's value comes from the test
    // alone.
    FeatureFlags& flags() {
        engine::GameObject* object = engine::GameObject::createInactive("FeatureFlags");
        auto* registry = object->addComponent<FeatureFlags>();
        registry->defaults = {};
        object->setActive(true);
        return *registry;
    }
    Level& level(const std::string& name = "Level") {
        return *engine::GameObject::create(name)->addComponent<Level>();
    }
    // Makes a guide point with a control point as its child. The child matters because a sprite
    // follows the control point and not the guide point's own transform.
    GuidePoint& guidePoint(engine::Transform& parent, bool hidden = false) {
        engine::GameObject* object = engine::GameObject::create("GuidePoint", &parent);
        auto* point = object->addComponent<GuidePoint>();
        point->controlPoint = &engine::GameObject::create("Control Point", &object->transform())->transform();
        point->hideGuidePointSprite = hidden;
        return *point;
    }
    // Collects the sprites under the newest HUD. The inactive template is not among them, so the
    // result holds just the copies that are showing.
    std::vector<GuidePointSprite*> sprites() {
        std::vector<GuidePointSprite*> found;
        TransformUtils::findAll<GuidePointSprite>(&hud->transform(), found, 5, false);
        return found;
    }

    // Declared before the scene, so the settings are set up first and are still in place while the
    // scene is torn down.
    gametest::TempSettings settings;
    uitest::UiTestScene scene;
    LevelUI* hud = nullptr;
};

TEST_F(LevelUITest, OnlyMarkedElementsCountAsButtonsForTheTouchHub) {
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    engine::GameObject& marked = child(ui.gameObject(), "Marked");
    // With a size delta of zero the rectangle is exactly the area between its anchors. The marked
    // image fills the upper half of the canvas and the plain one below fills the lower half.
    engine::RectTransform::of(marked).setAnchors({0, 0.5f}, {1, 1});
    engine::RectTransform::of(marked).setSizeDelta({0, 0});
    marked.addComponent<engine::Image>();
    marked.addComponent<StopInputManagerTouch>();
    engine::GameObject& plain = child(ui.gameObject(), "Plain");
    engine::RectTransform::of(plain).setAnchors({0, 0}, {1, 0.5f});
    engine::RectTransform::of(plain).setSizeDelta({0, 0});
    plain.addComponent<engine::Image>();
    // Run once before the positions are asked for, after both images have been placed.
    scene.frames(1);
    const float w = float(engine::Screen::width());
    const float h = float(engine::Screen::height());
    // Three quarters of the height is the middle of the marked half, one quarter the middle of the
    // plain half.
    EXPECT_TRUE(ui.isButtonAtScreenPosition({w / 2, h * 0.75f}));
    EXPECT_FALSE(ui.isButtonAtScreenPosition({w / 2, h * 0.25f}))
        << "a plain image lets gameplay have the touch";
    // Asks at the same point again with no image there, so that "hit but not marked" and "nothing
    // hit" are both covered.
    plain.setActive(false);
    EXPECT_FALSE(ui.isButtonAtScreenPosition({w / 2, h * 0.25f})) << "nothing hit";
}

TEST_F(LevelUITest, DebugNavigationAndBoostersFollowTheirFlags) {
    // Each round builds its own registry and HUD, since the flags must be set before the HUD
    // wakes.
    for (bool on : {false, true}) {
        FeatureFlags& registry = flags();
        registry.debugNav.setEnabled(on);
        registry.boosters.setEnabled(on);
        LevelUI& ui = makeHud();
        ui.gameObject().setActive(true);
        scene.frames(1);
        for (const auto& nav : ui.debugNavObjects)
            EXPECT_EQ(nav->activeSelf(), on) << nav->name();
        EXPECT_EQ(ui.boostersPanel->gameObject().activeSelf(), on);

        // In the round with the flags on, the debug objects are showing at this point, so the call
        // really has to hide them.
        ui.hideUiWhileLoading();
        for (const auto& nav : ui.debugNavObjects)
            EXPECT_FALSE(nav->activeSelf()) << "hidden either way";
        EXPECT_FALSE(ui.restartButton->gameObject().activeSelf());
        EXPECT_FALSE(ui.settingsButton->gameObject().activeSelf());
        // Destruction takes effect with the frame below. Without that frame the next round would
        // start with the old registry and HUD still in the scene.
        engine::destroy(&ui.gameObject());
        engine::destroy(&registry.gameObject());
        scene.frames(1);
    }
}

TEST_F(LevelUITest, TheSettingsButtonOpensTheSettingsDialog) {
    // An empty template is enough, as only its appearance is checked. A copy is named after the
    // last part of the path, hence "settings(Clone)".
    const std::string path = scene.addTemplate("tests/hud/settings", [](engine::GameObject&) {});
    auto* refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
    refs->settingsUi = PrefabRefs::Template(path);
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    scene.frames(1);
    ASSERT_TRUE(ui.settingsButton->press());
    EXPECT_NE(engine::GameObject::find("settings(Clone)"), nullptr);
}

TEST_F(LevelUITest, GuidePointSpritesFollowTheGuidePointsOfTheLevel) {
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    Level& owner = level();
    // The one guide point that should get a sprite. Of the other two, one asks for none and one
    // lies too deep to be found.
    GuidePoint& shown = guidePoint(owner.transform());
    guidePoint(owner.transform(), true);
    engine::Transform* deep = &owner.transform();
    // Sixteen nested objects put the guide point, as a child of the last, at depth 17.
    for (int k = 0; k < 16; ++k)
        deep = &engine::GameObject::create("Depth " + std::to_string(k + 1), deep)->transform();
    guidePoint(*deep);  // 17 levels below the level
    child(ui.gameObject(), "Feedback").addComponent<MessageFeedbackText>();

    ui.updateGuidePoints(&owner);
    scene.frames(1);
    // The second call must keep to one sprite per guide point; if it added another, the count
    // below would be 2.
    ui.updateGuidePoints(&owner);
    scene.frames(1);
    const auto made = sprites();
    ASSERT_EQ(made.size(), 1u) << "one sprite for the one guide point that shows one";
    EXPECT_EQ(made[0]->guidePoint.get(), &shown);
    EXPECT_EQ(made[0]->followedTransform.get(), shown.controlPoint.get());
    EXPECT_TRUE(made[0]->gameObject().activeSelf());
    EXPECT_EQ(made[0]->transform().parent(), &ui.transform()) << "on the HUD's canvas";
    std::vector<MessageFeedbackText*> feedback;
    TransformUtils::findAll<MessageFeedbackText>(&ui.transform(), feedback, 5, false);
    // The feedback text placed on the HUD above is gone after the updates.
    EXPECT_TRUE(feedback.empty());
    EXPECT_NE(ui.guidePointImagePrefab.get(), nullptr) << "the inactive template stays";

    // The sprite is looked up by its guide point, and a frame is run before the check so that the
    // destruction can take effect.
    ui.destroyGuidePointSprite(&shown);
    scene.frames(1);
    EXPECT_TRUE(sprites().empty());
}

TEST_F(LevelUITest, TheContinueButtonShowsOnlyForALevelThatIsNotFinished) {
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    Level& current = level();
    auto* behavior = engine::GameObject::create("Behavior")->addComponent<CountingBehavior>();
    ContinueButton* button = ui.showContinueButton(behavior);
    ASSERT_EQ(button, ui.continueButton.get());
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(button->continueButtonBehavior.get(), behavior);
    // The button is already showing, so this call must not tell the behavior again.
    ui.showContinueButton(behavior);
    ASSERT_EQ(behavior->shown.size(), 1u) << "told once, when the button appeared";
    EXPECT_EQ(behavior->shown[0], button->getComponent<engine::Button>());

    // Hidden first, so that the last check would notice if the refused call below switched the
    // button on.
    ui.hideContinueButton();
    EXPECT_FALSE(button->gameObject().activeSelf());
    current.finished = true;
    EXPECT_EQ(ui.showContinueButton(behavior), nullptr);
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(LevelUITest, TheCompleteButtonAdvancesTheCurrentLevelsCutScene) {
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    // The three clicks go from nothing to a full set: no manager, a manager whose level has no cut
    // scene, then a cut scene under that level. Only the last one may count, which gives 1.
    ui.handleCompleteButtonClick();  // no game manager: nothing
    auto* manager = engine::GameObject::createInactive("GameManager")->addComponent<GameManager>();
    // Set while the object is inactive, because the test supplies the level itself.
    manager->loadLevelOnStart = false;
    manager->gameObject().setActive(true);
    Level& current = level();
    manager->level = &current;
    ui.handleCompleteButtonClick();  // no cut scene: nothing
    auto* cutScene =
        engine::GameObject::create("CutScene", &current.transform())->addComponent<CountingCutScene>();
    ui.handleCompleteButtonClick();
    EXPECT_EQ(cutScene->advances, 1);
}

TEST_F(LevelUITest, SpeechBubblesComeUpUnderTheSafeAreaAndShrinkAwayWhenRemoved) {
    const std::string path = scene.addTemplate("tests/hud/emoji", [](engine::GameObject& root) {
        engine::RectTransform::of(root);
        root.addComponent<EmojiSpeechBubbleSprite>();
    });
    auto* refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
    refs->emojiSpeechBubble = PrefabRefs::Template(path);
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    engine::Transform& speaker = engine::GameObject::create("Speaker")->transform();
    engine::Transform& other = engine::GameObject::create("Other")->transform();

    // The offset {3, 4} is two-dimensional and is kept with z = 0; the scale 2 applies to all
    // three axes.
    EmojiSpeechBubbleSprite* bubble = ui.addEmojiSpeechBubble(&speaker, EmojiType::Happy, {3, 4}, 2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform().parent(), &ui.safeArea->transform());
    EXPECT_EQ(bubble->emojiType, EmojiType::Happy);
    EXPECT_EQ(bubble->followedTransform.get(), &speaker);
    EXPECT_EQ(bubble->followedPositionOffset, engine::Vector3(3, 4, 0));
    EXPECT_EQ(bubble->transform().localScale(), engine::Vector3(2, 2, 2));
    // Belongs to a different speaker and shows later that removal picks bubbles by the transform
    // they follow.
    EmojiSpeechBubbleSprite* kept = ui.addEmojiSpeechBubble(&other, EmojiType::Happy, {0, 0}, 1);
    // Lets the appearing end, so that the shrinking measured below starts from the full scale of
    // 2.
    scene.seconds(0.5f);  // the bubbles come up

    // A handle turns null when its object is destroyed, whereas the raw pointer would dangle. This
    // is why the handle is asserted before bubble is read again.
    const engine::Handle<EmojiSpeechBubbleSprite> removed(bubble);
    ui.removeSpeechBubble(&speaker, true);
    // Half of the 0.25 s, when the scale must lie strictly between 2 and 0.
    scene.seconds(0.125f);
    ASSERT_NE(removed.get(), nullptr);
    EXPECT_LT(bubble->transform().localScale().x, 2);
    EXPECT_GT(bubble->transform().localScale().x, 0);
    // The other half plus two frames, so that the end of the shrinking and the destruction have
    // both been reached.
    scene.seconds(0.125f + 2 * uitest::kFrame);
    EXPECT_EQ(removed.get(), nullptr) << "gone after 0.25 s";
    EXPECT_NE(engine::Handle<EmojiSpeechBubbleSprite>(kept).get(), nullptr)
        << "another speaker's bubble stays";
}

TEST_F(LevelUITest, ConfettiShowsWhenAsked) {
    LevelUI& ui = makeHud();
    ui.gameObject().setActive(true);
    // makeHud leaves the confetti inactive, so its being active afterwards is due to this call.
    ui.showConfetti();
    EXPECT_TRUE(ui.confettiImage->gameObject().activeSelf());
}

}  // namespace
