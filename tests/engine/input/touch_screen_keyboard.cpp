/*
 * Opens on-screen keyboards, feeds them text and checks their text, their status and which one is
 * current. Injected typing, submitting and cancelling are checked only after the engine has
 * stepped, while applyTypedText and close act on a keyboard directly. Input state is static, so
 * the fixture resets it before and after each test.
 */
#include "engine/input/touch_screen_keyboard.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

class KeyboardTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
    Engine engine;
};

TEST_F(KeyboardTest, TypedTextReachesTheOpenKeyboardUntilItIsSubmitted) {
    auto k = TouchScreenKeyboard::open("", TouchScreenKeyboardType::Default, false, false, true);
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_TRUE(k->secure());
    InputInjector::typeText("wex");
    engine.step(0.1f);
    EXPECT_EQ(k->text(), "wex");
    // The order of the injected events decides the result: "ly" comes before the submit and is
    // appended to "wex", giving "wexly".
    InputInjector::typeText("ly");
    InputInjector::submitKeyboard();
    InputInjector::typeText("zz");  // after the submit: lost
    engine.runFrames(2);
    EXPECT_EQ(k->text(), "wexly");
    EXPECT_EQ(k->status(), TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
}

TEST_F(KeyboardTest, EditingRules) {
    struct Case {
        const char* typed;
        bool multiline;
        // A limit of 0 leaves the length free, as the multiline case keeps all seven characters,
        // while 4 cuts "abcdef" to "abcd".
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"abc\bd", false, 0, "abd"},
        {"\b\bx", false, 0, "x"},
        {"one\ntwo", false, 0, "onetwo"},
        {"one\ntwo", true, 0, "one\ntwo"},
        {"abcdef", false, 4, "abcd"},
        {"h\xC3\xA9llo\b", false, 0, "h\xC3\xA9ll"},  // characters, not bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto k = TouchScreenKeyboard::open("", TouchScreenKeyboardType::Default, true, c.multiline, false,
                                           false, "", c.limit);
        k->applyTypedText(c.typed);
        EXPECT_EQ(k->text(), c.expected);
    }
}

TEST_F(KeyboardTest, OpeningAnotherOrClosingLosesFocus) {
    auto first = TouchScreenKeyboard::open("a");
    auto second = TouchScreenKeyboard::open("b");
    EXPECT_EQ(first->status(), TouchScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(TouchScreenKeyboard::current(), second);
    InputInjector::cancelKeyboard();
    engine.step(0.1f);
    EXPECT_EQ(second->status(), TouchScreenKeyboard::Status::Canceled);
    auto third = TouchScreenKeyboard::open("c");
    // Closing from code ends in LostFocus, not Canceled, and the text entered so far stays
    // readable.
    third->close();
    EXPECT_EQ(third->status(), TouchScreenKeyboard::Status::LostFocus);
    EXPECT_FALSE(third->active());
    EXPECT_EQ(third->text(), "c");
}

}  // namespace
}  // namespace engine
