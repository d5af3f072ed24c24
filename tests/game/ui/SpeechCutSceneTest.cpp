/*
 * Drives a chat level turn by turn and checks its timing, its choices and its ways of ending. A
 * turn shows the typing indicator, then his message with two answer buttons; a click shows her
 * answer, and after a pause the next turn begins. Tests build a chat, activate it, advance time in
 * frames and call the button handlers directly. An answer can also fail or complete the level,
 * wait for a continuation or leave the conversation where it is.
 */
#include "game/ui/SpeechCutScene.h"

#include <gtest/gtest.h>

#include "engine/scene/type_info.h"
#include "game/core/LevelCompletionCutScene.h"
#include "game/ui/SelfieSpeechBubble.h"
#include "tests/game/ui/ChatTestScene.h"

namespace {

using uitest::shown;

// Stands for the scene objects an answer's advance event is bound to.
class AdvanceListener : public engine::Behaviour {
    PP_TYPE_INLINE(AdvanceListener, engine::Behaviour)
  public:
    int heard = 0;
    static void describe(engine::TypeBuilder<AdvanceListener>& t) {
        // The name registered here is the one that the advance event is given in addCall, so the
        // two strings must stay the same.
        t.operation("hear", &AdvanceListener::hear);
    }
    void hear() { ++heard; }
};

class SpeechCutSceneTest : public ::testing::Test {
  protected:
    SpeechCutSceneTest() { engine::TypeRegistry::add<AdvanceListener>(); }

    // Makes the chat, activates it and runs one frame, so a test begins with the first typing
    // indicator showing. Her answers come in pairs, top before bottom: turn k uses entries 2k and
    // 2k + 1, so the bottom answer of turn 1 is her(3).
    SpeechCutScene& start(const std::vector<std::string>& his, const std::vector<std::string>& her) {
        chat = &scene.chat(his, her);
        chat->gameObject().setActive(true);
        scene.frames(1);
        return *chat;
    }
    // Runs until the typing indicator of the current turn has given way to his message.
    void throughTyping() { scene.seconds(SpeechCutScene::kTypingSeconds); }
    bool buttonsShown() const { return chat->buttonCanvas->gameObject().activeSelf(); }
    const engine::Handle<SpeechBubble>& his(int k) const { return chat->hisSpeechBubbles[size_t(k)]; }
    const engine::Handle<SpeechBubble>& her(int k) const { return chat->herSpeechBubbles[size_t(k)]; }
    size_t errors() {
        size_t n = 0;
        // The comparison counts as 1 or 0, so this adds one for each error line and ignores the
        // other levels.
        for (const engine::LogLine& line : scene.log().lines())
            n += line.level == engine::LogLevel::Error;
        return n;
    }

    uitest::ChatTestScene scene;
    SpeechCutScene* chat = nullptr;
};

TEST_F(SpeechCutSceneTest, ATurnTypesShowsHisMessageOffersHerAnswersAndMovesOn) {
    start({"Hi", "Bye"}, {"Hello", "Go away"});
    EXPECT_TRUE(shown(chat->hisTypingSpeechBubble)) << "typing";
    EXPECT_FALSE(shown(his(0)));
    EXPECT_FALSE(buttonsShown());
    // Together with the frame already run by start, this ends three frames short of the typing
    // time; the four frames below then carry it past the end.
    scene.seconds(SpeechCutScene::kTypingSeconds - 4 * uitest::kFrame);
    EXPECT_FALSE(shown(his(0))) << "still typing just before 1.5 s";
    scene.frames(4);
    EXPECT_FALSE(shown(chat->hisTypingSpeechBubble));
    EXPECT_TRUE(shown(his(0)));
    // The camera rig is turned to -10 for his message and to 10 for her answer.
    EXPECT_FLOAT_EQ(scene.rig->yaw, -10);
    ASSERT_TRUE(buttonsShown());
    EXPECT_EQ(uitest::ChatTestScene::label(chat->topSelectionButton.get()), "Hello");
    EXPECT_EQ(uitest::ChatTestScene::label(chat->bottomSelectionButton.get()), "Go away");

    chat->handleTopButtonClicked();
    EXPECT_FLOAT_EQ(scene.rig->yaw, 10);
    EXPECT_TRUE(shown(her(0)));
    EXPECT_FALSE(shown(her(1)));
    EXPECT_FALSE(buttonsShown());
    // The 2 s span both the pause after her answer and the next typing, so his second message is
    // hidden four frames before that and visible after it.
    scene.seconds(2 - 4 * uitest::kFrame);
    EXPECT_FALSE(shown(his(1))) << "his answer comes 2 s later";
    scene.frames(4);
    EXPECT_TRUE(shown(his(1)));
    // Turn 1 has a message but would need answers 2 and 3, and only two answers exist. That is the
    // regular end of a chat, so no buttons appear and no error is logged.
    scene.seconds(1);
    EXPECT_FALSE(buttonsShown()) << "no answers are left: the conversation ends";
    EXPECT_EQ(errors(), 0u);
}

// The typing indicator shows where his message of the turn appears, also when the chat's canvas changed
// size while the messages were hidden (a level is laid out before its canvas has the screen's size).
TEST_F(SpeechCutSceneTest, TheTypingIndicatorShowsWhereHisMessageOfTheTurnAppears) {
    chat = &scene.chat({"Hi!", "Dinner?", "Tulips?"}, {"Hello", "Go away", "Sure", "No", "Yes", "No"});
    // Anchors and pivot are all at the top left, so the position is the offset of the bubble's
    // top-left corner from the canvas corner, with negative y going down.
    auto place = [](SpeechBubble& bubble, engine::Vector2 at, float width) {
        engine::RectTransform& rect = engine::RectTransform::of(bubble.gameObject());
        rect.setAnchors({0, 1}, {0, 1});
        rect.setPivot({0, 1});
        rect.setSizeDelta({width, 60});
        rect.setAnchoredPosition(at);
    };
    // The indicator is 110 wide and the messages 360, so only their top-left corners can coincide,
    // and those are what is compared.
    place(*chat->hisTypingSpeechBubble, {24, -190}, 110);
    for (int k = 0; k < 3; ++k)
        place(*his(k), {24, -190 - 140.f * float(k)}, 360);
    // The size changes after the bubbles are placed and before the chat is activated, which is the
    // case described above the test.
    engine::Screen::setSize(1080, 1920);
    chat->gameObject().setActive(true);
    scene.frames(1);
    auto topLeft = [](SpeechBubble& bubble) {
        return engine::RectTransform::of(bubble.gameObject()).worldCorners()[1];
    };
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(shown(chat->hisTypingSpeechBubble)) << "turn " << turn;
        const engine::Vector3 typing = topLeft(*chat->hisTypingSpeechBubble);
        const engine::Vector3 message = topLeft(*his(turn));
        EXPECT_NEAR(typing.x, message.x, 0.01f) << "turn " << turn;
        EXPECT_NEAR(typing.y, message.y, 0.01f) << "turn " << turn;
        // World y counts from the bottom of the 1920 high screen, so the expected tops are 1730,
        // 1590 and 1450 for turns 0 to 2. This also catches both bubbles being wrong by the same
        // amount.
        EXPECT_NEAR(typing.y, 1920 - 190 - 140.f * float(turn), 0.01f) << "turn " << turn;
        throughTyping();
        // The last turn has no next indicator to wait for. In the others, the extra frame after
        // the pause lets the next typing begin.
        if (turn < 2) {
            chat->handleTopButtonClicked();
            scene.seconds(SpeechCutScene::kAnswerSeconds);
            scene.frames(1);
        }
    }
}

TEST_F(SpeechCutSceneTest, OnlyTheFirstClickOfAnOpenChoiceCounts) {
    start({"Hi", "And?", "Bye"}, {"Hello", "Go away", "Fine", "No"});
    throughTyping();
    // All three clicks happen without a frame between them. The first closes the choice, so the
    // others must neither show the second answer nor start further turns.
    chat->handleTopButtonClicked();
    chat->handleBottomButtonClicked();
    chat->handleTopButtonClicked();
    EXPECT_TRUE(shown(her(0)));
    EXPECT_FALSE(shown(her(1)));
    scene.seconds(SpeechCutScene::kAnswerSeconds + 2 * uitest::kFrame);
    EXPECT_EQ(chat->currentSpeechIndex, 1) << "one turn on, not three";
    chat->handleBottomButtonClicked();  // while typing: no choice is open
    throughTyping();
    EXPECT_TRUE(shown(his(1)));
    EXPECT_FALSE(shown(her(3)));
    ASSERT_TRUE(chat->isChoiceOpen());
    chat->handleBottomButtonClicked();
    EXPECT_TRUE(shown(her(3)));
}

TEST_F(SpeechCutSceneTest, AFailingAnswerShowsItselfAndFailsTheLevelASecondLater) {
    start({"Hi", "Bye"}, {"Go away", "Hello"});
    // Set after the chat has started, which is early enough because the flag only matters once the
    // answer is chosen.
    her(0)->failWhenSelected = true;
    throughTyping();
    chat->handleTopButtonClicked();
    EXPECT_TRUE(shown(her(0)));
    // Two frames before the second is over nothing has failed yet; three more frames pass it by
    // one, and the failure must be reported exactly once.
    scene.seconds(1 - 2 * uitest::kFrame);
    EXPECT_EQ(scene.level->failures, 0);
    scene.frames(3);
    EXPECT_EQ(scene.level->failures, 1);
    // Longer than the 2 s after which an ordinary answer brings his next message.
    scene.seconds(3);
    EXPECT_FALSE(shown(his(1))) << "a failing answer does not continue the conversation";
}

TEST_F(SpeechCutSceneTest, AfterAnEarlierFailureAFailingAnswerCompletesTheLevelInstead) {
    engine::GameObject* completionObject =
        engine::GameObject::createInactive("Completion", &scene.level->transform());
    auto* completion = completionObject->addComponent<LevelCompletionCutScene>();
    // Both delays start above zero, so the checks for 0 below prove that the chat cleared them
    // before the completion ran.
    completion->delayBeforeShowingConfetti = 2;
    completion->delayBeforeCompletion = 3;
    // One earlier failure in a row is enough to turn a failing answer into a completed level; with
    // none, the same answer fails it, as in the test above.
    scene.manager->numberOfLevelFailsInARow = 1;
    start({"Hi", "Bye"}, {"Go away", "Hello"});
    her(0)->failWhenSelected = true;
    throughTyping();
    chat->handleTopButtonClicked();
    scene.seconds(1 + 2 * uitest::kFrame);
    EXPECT_TRUE(completionObject->activeSelf());
    EXPECT_EQ(completion->delayBeforeShowingConfetti, 0);
    EXPECT_EQ(completion->delayBeforeCompletion, 0);
    EXPECT_EQ(scene.level->failures, 0);
}

TEST_F(SpeechCutSceneTest, AnAnswerWithAnAdvanceEventWaitsForItsContinuationWhichRunsOnce) {
    start({"Hi", "And?", "Bye"}, {"Hello", "Go away", "Fine", "No"});
    engine::GameObject* listenerObject = engine::GameObject::create("Listener");
    auto* listener = listenerObject->addComponent<AdvanceListener>();
    her(0)->advanceEvent.addCall(listener, "hear");
    throughTyping();
    chat->handleTopButtonClicked();
    // The event fires within the click itself; no frame has to run first.
    EXPECT_EQ(listener->heard, 1);
    scene.seconds(3);
    EXPECT_FALSE(shown(her(0))) << "waits for the continuation";
    EXPECT_EQ(chat->currentSpeechIndex, 0);

    // The first call shows the waiting answer and resumes the conversation; the second finds
    // nothing waiting and must not advance it again.
    her(0)->forceAdvanceSpeechBubble();
    her(0)->forceAdvanceSpeechBubble();
    EXPECT_TRUE(shown(her(0)));
    scene.seconds(SpeechCutScene::kAnswerSeconds + 2 * uitest::kFrame);
    EXPECT_EQ(chat->currentSpeechIndex, 1) << "the second call skipped no turn";
    // Leaves time for turn 1 to finish typing. The index stays at 1 because the chat now waits for
    // a click.
    scene.seconds(3);
    EXPECT_EQ(chat->currentSpeechIndex, 1);
    EXPECT_TRUE(chat->isChoiceOpen());
}

TEST_F(SpeechCutSceneTest, ASelfieAnswerKeepsTheConversationWhereItIs) {
    // The chat is made without answers and they are added by hand, because the top one has to be a
    // SelfieSpeechBubble. This happens before activation, so the chat starts with both in its
    // list.
    chat = &scene.chat({"Hi", "Bye"}, {});
    for (const char* text : {"Selfie", "Hello"}) {
        engine::GameObject& element = uitest::child(chat->gameObject(), text);
        SpeechBubble* bubble = text == std::string("Selfie") ? element.addComponent<SelfieSpeechBubble>()
                                                             : element.addComponent<SpeechBubble>();
        element.setActive(false);
        chat->herSpeechBubbles.emplace_back(bubble);
    }
    chat->gameObject().setActive(true);
    scene.frames(1);
    throughTyping();
    chat->handleTopButtonClicked();
    scene.seconds(3);
    // The selfie answer itself stays hidden too, and the 3 s are longer than an ordinary answer
    // needs to bring the next message.
    EXPECT_FALSE(shown(her(0)));
    EXPECT_FALSE(shown(his(1)));
    EXPECT_EQ(chat->currentSpeechIndex, 0);
}

TEST_F(SpeechCutSceneTest, AMissingMessageEndsTheConversationWithOneError) {
    // Four answers serve two turns, but there is only one message, so turn 1 has answers and
    // nothing for him to say.
    start({"Hi"}, {"Hello", "Go away", "Fine", "No"});
    throughTyping();
    ASSERT_TRUE(chat->isChoiceOpen());
    chat->handleTopButtonClicked();
    // Covers the pause after the answer and the typing time of the missing turn, with half a
    // second to spare.
    scene.seconds(SpeechCutScene::kAnswerSeconds + SpeechCutScene::kTypingSeconds + 0.5f);
    ASSERT_EQ(errors(), 1u);
    EXPECT_TRUE(scene.log().containsLevel(engine::LogLevel::Error, "\"Chat\""));
    EXPECT_TRUE(scene.log().containsLevel(engine::LogLevel::Error, "index 1"));
    EXPECT_TRUE(chat->hasEnded());
    EXPECT_FALSE(shown(chat->hisTypingSpeechBubble));
    EXPECT_FALSE(buttonsShown());
    // Once the chat has ended, neither a click nor a direct advance may start it again or log the
    // error a second time.
    chat->handleTopButtonClicked();
    chat->advanceHisSpeech();
    scene.seconds(3);
    EXPECT_EQ(errors(), 1u);
}

}  // namespace
