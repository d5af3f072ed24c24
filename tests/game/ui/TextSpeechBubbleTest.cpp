/*
 * Runs a level whose objects carry speech bubble components and checks when their bubbles come up,
 * whom they follow and when they go. The components sit in the level template; the bubble on
 * screen is a separate TextSpeechBubbleSprite, recognised by the transform it follows. The
 * fixture's members register the templates, its constructor hands their paths to the scene, and
 * start() loads the level and looks up the objects to work on. The voice-over key is checked
 * without a level.
 */
#include "game/ui/TextSpeechBubble.h"

#include <gtest/gtest.h>

#include "engine/scene/type_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/SafeArea.h"
#include "game/ui/SetSpeechBubbleText.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/util/TransformUtils.h"
#include "tests/game/support/RoadScene.h"
#include "tests/game/ui/UiTestScene.h"

namespace {

using gametest::RoadScene;
using gametest::ScopedTemplate;

// Notes when the level's life cycle initialised it.
class TimedBubble : public TextSpeechBubble {
    PP_TYPE_INLINE(TimedBubble, TextSpeechBubble)
  public:
    float initializedAt = -1;
    void initialize() override {
        // Noted before the base class runs, so delays are measured from the start of the
        // initialisation.
        initializedAt = engine::Time::time();
        TextSpeechBubble::initialize();
    }
};

// A level whose "Speaker" says `message` 1 s after the level starts, for `life` 2 s, and whose
// "Listener" has a bubble that follows the "Target" object instead.
class TextSpeechBubbleTest : public ::testing::Test {
  protected:
    TextSpeechBubbleTest() {
        engine::TypeRegistry::add<TimedBubble>();
        scene.refs->levelUi = PrefabRefs::Template(hud.path());
        scene.refs->textSpeechBubble = PrefabRefs::Template(bubble.path());
        scene.levelPaths = {level.path()};
    }
    // Must run before speaker, follower and target are used: they point into the loaded level, not
    // into the template, and are null until then.
    void start() {
        scene.start(1);
        // Searching by type alone yields the speaker, whose object comes first in the level; the
        // listener, of the same type, is looked up by name.
        speaker = TransformUtils::find<TimedBubble>(&scene.loaded()->transform(), 3, true);
        follower = TransformUtils::find<TimedBubble>(&scene.loaded()->transform(), "Listener", 3);
        target = TransformUtils::find<engine::Transform>(&scene.loaded()->transform(), "Target", 3);
    }
    // Compares addresses only and reads nothing through `followed`. Bubbles live under the loaded
    // level, so that is where the search starts.
    std::vector<TextSpeechBubbleSprite*> bubblesFollowing(const engine::Transform* followed) {
        std::vector<TextSpeechBubbleSprite*> all, out;
        TransformUtils::findAll(&scene.loaded()->transform(), all, 6, false);
        for (TextSpeechBubbleSprite* b : all)
            if (b->followedTransform.get() == followed) out.push_back(b);
        return out;
    }
    // Steps until a bubble follows `followed`; the time it came up, or -1.
    float runUntilShown(const engine::Transform* followed, float limit = 3) {
        for (float t = 0; t < limit; t += RoadScene::kFrame) {
            // Looks before it steps, so a bubble that is already up is reported at the current
            // time.
            if (!bubblesFollowing(followed).empty()) return engine::Time::time();
            scene.frames(1);
        }
        return -1;
    }

    // Members are built in this order and destroyed in reverse: the templates go before the scene
    // does, and all of them exist when the constructor body asks for their paths.
    RoadScene scene{1};
    ScopedTemplate hud{"tests/bubbles/hud", [](engine::GameObject& root) {
                           root.addComponent<engine::Canvas>();
                           root.addComponent<LevelUI>();
                           engine::GameObject* area =
                               engine::GameObject::create("SafeArea", &root.transform());
                           engine::RectTransform::of(*area);
                           area->addComponent<SafeArea>();
                       }};
    ScopedTemplate bubble{"tests/bubbles/text", [](engine::GameObject& root) {
                              engine::RectTransform::of(root);
                              root.addComponent<TextSpeechBubbleSprite>();
                              engine::GameObject* label =
                                  engine::GameObject::create("Text", &root.transform());
                              engine::RectTransform::of(*label);
                              label->addComponent<engine::RichText>();
                          }};
    ScopedTemplate level{
        "tests/bubbles/level", [](engine::GameObject& root) {
            root.addComponent<Level>();
            engine::GameObject* speakerObject = engine::GameObject::create("Speaker", &root.transform());
            auto* says = speakerObject->addComponent<TimedBubble>();
            says->message = "Hello there";
            // The timing checks rely on these values: the bubble shows 1 s after the start and
            // goes 3 s after that.
            says->life = 2;
            says->delayBeforeShowing = 1;
            engine::GameObject* targetObject = engine::GameObject::create("Target", &root.transform());
            engine::GameObject* listenerObject = engine::GameObject::create("Listener", &root.transform());
            auto* follows = listenerObject->addComponent<TimedBubble>();
            follows->message = "Over there";
            // The target is an object of its own, so a bubble that followed the listener instead
            // would be told apart.
            follows->optionalTarget = &targetObject->transform();
        }};
    TimedBubble* speaker = nullptr;
    TimedBubble* follower = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(TextSpeechBubbleTest, ABubbleWithALifeComesUpAfterItsDelayAndGoesAwayThreeSecondsLater) {
    start();
    ASSERT_NE(speaker, nullptr);
    ASSERT_GE(speaker->initializedAt, 0) << "initialised when the level started";
    const float shownAt = runUntilShown(&speaker->transform());
    ASSERT_GE(shownAt, 0);
    EXPECT_NEAR(shownAt - speaker->initializedAt, 1, 2 * RoadScene::kFrame);
    EXPECT_EQ(bubblesFollowing(&speaker->transform()).front()->message, "Hello there");

    // `speaker` dangles once its life is over, so the handle reports its end and the object, which
    // stays, supplies the transform.
    const engine::Handle<TextSpeechBubble> component(speaker);
    engine::GameObject* object = &speaker->gameObject();
    scene.seconds(3 - 3 * RoadScene::kFrame);
    ASSERT_NE(component.get(), nullptr) << "still there just before 3 s";
    EXPECT_EQ(bubblesFollowing(&object->transform()).size(), 1u);
    // The previous wait ended 3 frames short of 3 s; 4 frames go one past it, then come the hiding
    // time and two frames to spare.
    scene.seconds(4 * RoadScene::kFrame + LevelUI::kBubbleHideSeconds + 2 * RoadScene::kFrame);
    EXPECT_EQ(component.get(), nullptr) << "the component is destroyed";
    EXPECT_TRUE(bubblesFollowing(&object->transform()).empty()) << "and its bubble removed";
    EXPECT_NE(TransformUtils::find<engine::Transform>(&scene.loaded()->transform(), "Speaker", 3), nullptr)
        << "its object stays";
}

TEST_F(TextSpeechBubbleTest, DisablingDuringTheDelayMeansTheBubbleNeverShows) {
    start();
    speaker->setEnabled(false);
    // Twice the delay of 1 s, so a bubble that was still going to show would be up by now.
    scene.seconds(2);
    EXPECT_TRUE(bubblesFollowing(&speaker->transform()).empty());
    speaker->setEnabled(true);  // enabling does not show it again: it shows once, when the level starts
    scene.seconds(2);
    EXPECT_TRUE(bubblesFollowing(&speaker->transform()).empty());
}

TEST_F(TextSpeechBubbleTest, ABubbleFollowsItsTargetAndDisablingRemovesOnlyThatTargetsBubbles) {
    start();
    ASSERT_NE(follower, nullptr);
    ASSERT_NE(target, nullptr);
    // Waits for the speaker's bubble too, since both must be up before one is taken away.
    ASSERT_GE(runUntilShown(&speaker->transform()), 0);
    EXPECT_EQ(bubblesFollowing(target).size(), 1u) << "follows its target";
    EXPECT_TRUE(bubblesFollowing(&follower->transform()).empty()) << "not its own object";
    follower->setEnabled(false);
    // Long enough for the hiding, yet it has to end within the speaker's own 3 s or the last check
    // would fail.
    scene.seconds(LevelUI::kBubbleHideSeconds + 2 * RoadScene::kFrame);
    EXPECT_TRUE(bubblesFollowing(target).empty());
    EXPECT_EQ(bubblesFollowing(&speaker->transform()).size(), 1u) << "another speaker's bubble stays";
}

TEST_F(TextSpeechBubbleTest, SetSpeechBubbleTextGivesTheBubbleItsTextForTheNextShow) {
    start();
    ASSERT_GE(runUntilShown(&speaker->transform()), 0);
    // Inactive until bubble and text are set, because enabling is what assigns the message.
    engine::GameObject* setterObject =
        engine::GameObject::createInactive("Setter", &scene.loaded()->transform());
    auto* setter = setterObject->addComponent<SetSpeechBubbleText>();
    setter->bubble = speaker;
    setter->text = "Goodbye";
    setter->refreshExistingBubble = true;
    setterObject->setActive(true);  // assigns when enabled
    EXPECT_EQ(speaker->message, "Goodbye");
    EXPECT_EQ(bubblesFollowing(&speaker->transform()).front()->message, "Hello there")
        << "the bubble on screen keeps its text";
    // A direct call assigns at once, without another enabling.
    setter->setText("See you");
    EXPECT_EQ(speaker->message, "See you");
}

TEST(TextSpeechBubbleVoiceOverTest, TheKeyIsTheMessageInSnakeCaseCutTo15Characters) {
    uitest::UiTestScene scene;
    TextSpeechBubble& bubble =
        *engine::GameObject::createInactive("Speaker")->addComponent<TextSpeechBubble>();
    const std::pair<const char*, const char*> cases[] = {
        {"Hello there", "hello_there"},
        {"Pick up pedestrian", "pick_up_pedestr"},
        {"", ""},
    };
    // "Pick up pedestrian" has 18 characters; in lower case with underscores, its first 15 are
    // "pick_up_pedestr".
    for (const auto& [message, key] : cases) {
        bubble.message = message;
        EXPECT_EQ(bubble.getVoiceOverKeyForMessage(), key) << message;
    }
}

}  // namespace
