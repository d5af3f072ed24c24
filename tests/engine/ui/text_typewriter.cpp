/*
 * Checks that TextTypewriter reveals a text one character at a time and later takes it away from
 * the front, by moving a window over the laid-out text. The tests start a phase, run whole frames
 * and compare the window's characters with the visible flags in the Text's layout. Two counters
 * fed by the typewriter's events show when a phase has completed.
 */
#include "engine/ui/text_typewriter.h"

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// 10 characters a second at 60 frames a second: one more character every 6 frames.
class TextTypewriterTest : public UITest {
  protected:
    // The base SetUp has to run first, because element() needs its canvas. The Text and the
    // typewriter sit on the same object.
    void SetUp() override {
        UITest::SetUp();
        GameObject& g = element("Title", nullptr, {0, 0}, {1000, 200}).gameObject();
        label = g.addComponent<Text>();
        typewriter = g.addComponent<TextTypewriter>();
        typewriter->charactersPerSecond = 10;
        typewriter->textShowed += [this] { ++showed; };
        typewriter->textDisappeared += [this] { ++gone; };
    }
    std::u32string shown() const { return typewriter->visibleCharacters(); }
    // What shows after each step of `frames` frames, `steps` times.
    std::vector<std::u32string> sample(int steps, int frames) {
        std::vector<std::u32string> seen;
        for (int i = 0; i < steps; ++i) {
            engine.runFrames(frames);
            seen.push_back(shown());
        }
        return seen;
    }
    // The laid-out characters the renderer draws.
    int drawnCharacters() const {
        // Counts the flags in the label's own layout, so it checks that the window reaches the
        // Text and not just what the typewriter reports.
        int n = 0;
        for (const TextCharacter& c : label->layout().characters)
            n += c.visible ? 1 : 0;
        return n;
    }

    Text* label = nullptr;
    TextTypewriter* typewriter = nullptr;
    int showed = 0;
    int gone = 0;
};

TEST_F(TextTypewriterTest, CharactersAppearOneByOneThenDisappearFromTheFirst) {
    typewriter->showText("Roads sorted");
    EXPECT_EQ(shown(), U"");
    EXPECT_EQ(drawnCharacters(), 0);
    EXPECT_EQ(sample(3, 6), (std::vector<std::u32string>{U"R", U"Ro", U"Roa"}));
    // Three characters are out already; nine more steps of six frames complete the twelve.
    engine.runFrames(6 * 9);
    EXPECT_EQ(shown(), U"Roads sorted");
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(typewriter->phase(), TextTypewriter::Phase::Idle);
    EXPECT_EQ(drawnCharacters(), 11);  // the space is laid out but not drawn

    typewriter->startDisappearingText();
    EXPECT_EQ(sample(3, 6), (std::vector<std::u32string>{U"oads sorted", U"ads sorted", U"ds sorted"}));
    // Nine characters are left, one of them the space, which is not drawn.
    EXPECT_EQ(drawnCharacters(), 8);
    engine.runFrames(6 * 9);
    EXPECT_EQ(shown(), U"");
    EXPECT_EQ(drawnCharacters(), 0);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(label->text, "Roads sorted");  // the text stays; only the window moved
}

TEST_F(TextTypewriterTest, RichTextTagsAreNotTypedAndCharactersAreCodePoints) {
    typewriter->showText("<b>Caf\xC3\xA9</b>!");
    // The accented letter is two bytes in the source string but takes a single step.
    EXPECT_EQ(sample(5, 6), (std::vector<std::u32string>{U"C", U"Ca", U"Caf", U"Caf\u00e9", U"Caf\u00e9!"}));
    EXPECT_EQ(showed, 1);
}

TEST_F(TextTypewriterTest, DisappearingMidwayTakesAwayOnlyWhatWasTyped) {
    typewriter->showText("Perfect!");
    engine.runFrames(6 * 3);
    ASSERT_EQ(shown(), U"Per");
    typewriter->startDisappearingText();
    EXPECT_EQ(showed, 0);  // never fully shown
    EXPECT_EQ(sample(3, 6), (std::vector<std::u32string>{U"er", U"r", U""}));
    EXPECT_EQ(gone, 1);
    engine.runFrames(60);
    EXPECT_EQ(shown(), U"");  // the rest of the word never appears
}

TEST_F(TextTypewriterTest, EmptyTextIsShownAndGoneAtOnceAndSkipShowsEverything) {
    typewriter->showText("");
    // No frame has run yet, so the event is raised inside the call itself.
    EXPECT_EQ(showed, 1);
    typewriter->startDisappearingText();
    EXPECT_EQ(gone, 1);

    typewriter->showText("On the move!");
    engine.runFrames(6);
    typewriter->skipTypewriter();
    EXPECT_EQ(shown(), U"On the move!");
    // One count comes from the empty text above and one from the skip.
    EXPECT_EQ(showed, 2);
    engine.runFrames(60);
    EXPECT_EQ(showed, 2);  // skipping ended the typing
}

TEST_F(TextTypewriterTest, ScaledTimeDrivesTheTyping) {
    typewriter->showText("abc");
    Time::setTimeScale(0);
    engine.runFrames(60);
    // At ten characters a second, unscaled time would have typed the whole word in these 60
    // frames.
    EXPECT_EQ(shown(), U"");
    Time::setTimeScale(1);
    engine.runFrames(6);
    // The frozen second is not caught up: six frames give one character, as from a fresh start.
    EXPECT_EQ(shown(), U"a");
}

}  // namespace
}  // namespace engine
