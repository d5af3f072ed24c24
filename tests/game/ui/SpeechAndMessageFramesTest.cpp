// What a player sees of the speech levels and of the story, selection and message screens at 540 x 960,
// drawn by the renderer from content: the chat with its typing indicator, his message and the two answer
// buttons, a chosen answer, the story card in front of a level and the text bubble its character says;
// the gameplay screen's pop-up message, the story book, the level-selection grid, a toast, the modal text
// dialog, a fade-through title with its subtitle, floating texts and the red alert with its boss. The
// frames are compared with stored reference frames in tests/game/ui/golden/ (regenerate them with
// PP_UPDATE_GOLDEN=1, then look at them).
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas_render/canvas_renderer.h"
#include "engine/content/resources.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/localization/localized_text.h"
#include "engine/random/rand.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/InputManager.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/ui/FadeThroughMessageUI.h"
#include "game/ui/RandomTextMessagesUI.h"
#include "game/ui/RedAlertEffectUI.h"
#include "game/ui/SpeechBubble.h"
#include "game/ui/SpeechCutScene.h"
#include "game/ui/StoryBeginLevelUI.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/ui/ToastMessageUI.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/UIModalTextDialog.h"
#include "game/ui/UIUtils.h"
#include "game/util/TransformUtils.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/RoadScene.h"

namespace {

using gametest::RoadScene;

// Builds the path from the source tree rather than the working directory, so the comparison finds
// the stored frames wherever the test binary is started.
std::string referenceFrame(const std::string& name) {
    return std::string(PP_SOURCE_DIR) + "/tests/game/ui/golden/" + name + ".png";
}

::testing::AssertionResult matches(const std::string& name) {
    return engine::testing::matchesGoldenFile(engine::Display::screen(), referenceFrame(name),
                                              "screen_" + name);
}

// The game scene's main camera with its rig.
void mainCamera() {
    // The object is created inactive and switched on last, so the tag, the background colour and
    // both components are in place before the camera becomes active.
    engine::GameObject* camera = engine::GameObject::createInactive("Main Camera");
    camera->tag = "MainCamera";
    camera->addComponent<engine::Camera>()->backgroundColor = {0.19215687f, 0.3019608f, 0.4745098f, 1};
    camera->addComponent<CameraMultiTarget>();
    camera->setActive(true);
}

// Plays two levels of one list in a row through real taps. The scene member is built before the
// constructor body runs, so the body can fill in its references, and it outlives the destructor
// body.
class SpeechLevelFramesTest : public ::testing::Test {
  protected:
    SpeechLevelFramesTest() {
        engine::TypeRegistry::add<Vimbel::InputManager>();
        engine::TypeRegistry::add<engine::LocalizedText>();
        // Clears render state that another test in the same process may have left, before this one
        // sets its own screen size and renderer.
        engine::testing::resetRenderState();
        engine::Screen::setSize(540, 960);
        engine::CanvasRenderer::install();
        engine::Display::setWantFrames(true);
        scene.listTemplate = "levels/speech_levels";  // the chat, then the story card and the bubble
        // The templates are handed over before a test calls scene.start, because the level flow
        // takes its screens and the text bubble from these references.
        scene.refs->gameTransition = PrefabRefs::Template(std::string("templates/ui/game_transition"));
        scene.refs->levelUi = PrefabRefs::Template(std::string("templates/ui/level_hud"));
        scene.refs->levelCompleteUi = PrefabRefs::Template(std::string("templates/ui/level_complete"));
        scene.refs->levelFailUi = PrefabRefs::Template(std::string("templates/ui/level_failed"));
        scene.refs->textSpeechBubble = PrefabRefs::Template(std::string("templates/ui/text_speech_bubble"));
        mainCamera();
    }
    ~SpeechLevelFramesTest() override { engine::testing::resetRenderState(); }

    // Takes a position in screen pixels and runs three frames, so the input has been handled
    // before the caller looks at the result.
    void tap(engine::Vector2 at) {
        engine::InputInjector::tap(0, at);
        scene.frames(3);
    }
    // Looks the chat up anew on each call, since the loaded level changes during the test. The
    // result is null while no level is loaded or the level has no chat.
    SpeechCutScene* chat() {
        Level* level = scene.loaded();
        return level ? TransformUtils::find<SpeechCutScene>(&level->transform(), 5, false) : nullptr;
    }
    // Taps the button of the answer that does not fail the level.
    bool answer() {
        SpeechCutScene* c = chat();
        // Returns false instead of tapping when no choice is open, so the caller's ASSERT_TRUE
        // stops the test at the turn that went wrong.
        if (!c || !c->isChoiceOpen()) return false;
        // Choice 0 belongs to the top button and choice 1 to the bottom one. If the top answer has
        // failWhenSelected set, the bottom one is taken; this relies on at most one of the two
        // failing the level.
        const int choice = c->getChoice(0)->failWhenSelected ? 1 : 0;
        engine::Button* button = choice == 0 ? c->topSelectionButton.get() : c->bottomSelectionButton.get();
        // Taps where the button is drawn rather than calling its handler, so the layout, the input
        // and the button are exercised as well.
        tap(UIUtils::getScreenPosition(engine::RectTransform::of(button->gameObject())));
        return true;
    }

    RoadScene scene;
};

TEST_F(SpeechLevelFramesTest, TheChatAndTheStoryCardWithItsBubbleMatchTheirReferenceFrames) {
    scene.start(1);
    ASSERT_NE(chat(), nullptr);
    // His message replaces the typing indicator after 1.5 s. The first picture at 0.5 s therefore
    // still shows typing, and the second, at 0.5 + 1.25 = 1.75 s, shows the message with both
    // answers.
    scene.seconds(0.5f);
    EXPECT_TRUE(matches("chat_typing"));
    scene.seconds(1.25f);
    ASSERT_TRUE(chat()->isChoiceOpen());
    EXPECT_TRUE(matches("chat_choice"));
    ASSERT_TRUE(answer());
    scene.seconds(0.25f);
    EXPECT_TRUE(matches("chat_answered"));
    // Turn 0 was answered above, so this covers turns 1 and 2. His next message comes 2 s after an
    // answer, and the three frames that tap has already run give the margin.
    for (int turn = 1; turn < 3; ++turn) {
        scene.seconds(2);
        ASSERT_TRUE(answer()) << "turn " << turn;
    }
    // The last message appears after 2 s; the other 0.25 s lets it settle before the picture is
    // taken.
    scene.seconds(2.25f);
    EXPECT_TRUE(matches("chat_end"));
    scene.seconds(1);
    // The cast gives null for a different kind of screen, so this checks which screen is open and
    // not just that there is one.
    ASSERT_NE(dynamic_cast<LevelCompleteUI*>(scene.screen()), nullptr) << "the chat completed the level";
    scene.seconds(0.5f);
    tap({270, 480});  // continue
    ASSERT_TRUE(scene.runUntilStarted());
    scene.seconds(0.5f);
    EXPECT_TRUE(matches("story_card"));
    // This tap must be used up by the card. If it also reached the level behind it, the level
    // could finish, which the isFinished check below would show.
    tap({270, 440});  // the card's continue button
    scene.seconds(0.5f);
    Level* level = scene.loaded();
    std::vector<TextSpeechBubbleSprite*> bubbles;
    TransformUtils::findAll(&level->transform(), bubbles, 6, false);
    ASSERT_EQ(bubbles.size(), 1u) << "the character speaks";
    EXPECT_FALSE(level->isFinished()) << "the tap was the card's";
    EXPECT_TRUE(matches("speech_bubble"));
    // Checked at the end, so an error logged at any point of the run fails the test and is
    // reported with its text and context.
    for (const engine::LogLine& line : scene.log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text << " (" << line.contextName << ")";
}

// The screens drawn from their templates over the game's background.
class MessageScreenFramesTest : public ::testing::Test {
  protected:
    MessageScreenFramesTest() {
        engine::testing::resetRenderState();
        engine::Screen::setSize(540, 960);
        engine::CanvasRenderer::install();
        engine::Display::setWantFrames(true);
        // A fixed seed makes random choices the same in each run; otherwise a picture that depends
        // on them could not match a stored frame.
        engine::Rand::initState(3);
        mainCamera();
    }
    ~MessageScreenFramesTest() override { engine::testing::resetRenderState(); }

    template <class T>
    T& show(const std::string& path) {
        // Loads the template and returns the T of a fresh copy. The template must carry that
        // component on its root object, because the result is dereferenced directly.
        engine::GameObject* prefab =
            engine::Resources::load<engine::GameObject>(path, engine::LoadMode::Required);
        engine::GameObject* copy = engine::instantiate(*prefab);
        return *copy->getComponent<T>();
    }
    void frames(int n) { engine.runFrames(n, RoadScene::kFrame); }
    // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 29.9999 gives 30
    // frames, where plain truncation would give 29.
    void seconds(float s) { frames(int(s / RoadScene::kFrame + 0.5f)); }

    // Declared before the engine, so it is already capturing while the engine is built and still
    // is while the engine is torn down.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(MessageScreenFramesTest, EachScreenMatchesItsReferenceFrame) {
    auto& gameplay = show<UIGameplay>("templates/ui/gameplay");
    seconds(0.5f);
    gameplay.showTextMessage("well done");
    seconds(0.9f);
    EXPECT_TRUE(matches("gameplay_message"));
    // Each screen is destroyed before the next is shown, so that a picture holds only the screen
    // it is named after.
    engine::destroy(&gameplay.gameObject());

    auto& toast = show<ToastMessageUI>("templates/ui/toast");
    // Set on the copy before any frame has run, so the first frame already works with this text.
    toast.message = "Progress saved";
    seconds(0.5f);
    EXPECT_TRUE(matches("toast"));
    engine::destroy(&toast.gameObject());

    auto& modal = show<UIModalTextDialog>("templates/ui/modal_text_dialog");
    modal.setMessage(std::string("No internet"), std::string("Connect to play the bonus level."), false);
    seconds(0.5f);
    EXPECT_TRUE(matches("modal_dialog"));
    engine::destroy(&modal.gameObject());

    auto& title = show<FadeThroughMessageUI>("templates/ui/fade_through_message");
    title.message = "Later that day";
    title.subtitle = "At the pier";
    // The picture is taken at 1.5 s, well inside these 5 s, so the title has not run out by then.
    title.duration = 5;
    seconds(1.5f);
    EXPECT_TRUE(matches("fade_through"));
    engine::destroy(&title.gameObject());

    auto& alert = show<RedAlertEffectUI>("templates/ui/red_alert");
    alert.message = "HARD LEVEL";
    alert.showBossImage();
    seconds(1.25f);
    EXPECT_TRUE(matches("red_alert"));
    engine::destroy(&alert.gameObject());

    show<UIManager>("templates/ui/level_selection");
    seconds(0.5f);
    EXPECT_TRUE(matches("level_selection"));
    // Removes whatever UIManager objects exist at this point, not just the copy that show made.
    for (UIManager* screen : engine::findObjectsOfType<UIManager>())
        engine::destroy(&screen->gameObject());

    show<UIManager>("templates/ui/story_book");
    // The reference frame shows the second page, so this waits longer than the 0.5 s given to the
    // level selection.
    seconds(1.5f);
    EXPECT_TRUE(matches("story_book")) << "the second page";
    for (UIManager* screen : engine::findObjectsOfType<UIManager>())
        engine::destroy(&screen->gameObject());

    auto& floating = show<RandomTextMessagesUI>("templates/ui/floating_messages");
    // The floating texts refer to an object in the world, so a bare one is made and assigned
    // before the first frame runs.
    engine::GameObject* source = engine::GameObject::create("Source");
    source->transform().setPosition({0, 1, 10});
    floating.worldTransform = &source->transform();
    seconds(1.6f);
    EXPECT_TRUE(matches("floating_messages"));
    engine::destroy(&floating.gameObject());
    // One more frame after the last destroy, so that errors logged while the screen goes away are
    // counted below too.
    frames(1);
    for (const engine::LogLine& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text << " (" << line.contextName << ")";
}

}  // namespace
