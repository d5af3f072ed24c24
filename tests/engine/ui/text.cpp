/*
 * Checks how Text measures, wraps, fits and places its characters under a fixed metric: a
 * character advances half the font size and a line is 1.2 times the font size high, so the
 * expected numbers can be worked out by hand. Each test makes a Text with label(), changes its
 * fields and reads either a derived size or the whole TextLayout. Two tests use layoutAt() as the
 * reference: one for the preferred sizes, one for the best-fit size.
 */
#include "engine/ui/text.h"

#include <climits>
#include <cstdint>
#include <string>

#include "ui_fixture.h"

namespace engine {
namespace {

class TextTest : public UITest {
  protected:
    // Each call adds a new element under the canvas and leaves the earlier ones in place, so a
    // loop over cases gets a fresh Text with default settings every time.
    Text& label(const std::string& s, Vector2 size, int fontSize = 20) {
        Text& t = *element("Label", nullptr, {0, 0}, size).gameObject().addComponent<Text>();
        t.text = s;
        t.fontSize = fontSize;
        return t;
    }
};

TEST_F(TextTest, PreferredSizesFollowTheFixedMetric) {
    struct Case {
        const char* text;
        int fontSize;
        float width;  // widest line: 0.5 * size per character
        int lines;
    };
    // The rect is far larger than any of these texts, so only explicit line breaks make lines. For
    // the third case the widest line is 4 * 5 = 20 and the height is 3 * 12 = 36. An empty text
    // still takes one line of height.
    const Case cases[] = {
        {"Hello", 20, 50, 1},
        {"Hello world", 40, 220, 1},
        {"ab\nabcd\nabc", 10, 20, 3},
        {"<color=#FF0000>Green</color> cars", 20, 100, 1},  // tags take no room
        {"caf\xC3\xA9", 20, 40, 1},                         // characters, not bytes
        {"", 20, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text& t = label(c.text, {10000, 10000}, c.fontSize);
        EXPECT_FLOAT_EQ(t.preferredWidth(), c.width);
        EXPECT_FLOAT_EQ(t.preferredHeight(), float(c.lines) * 1.2f * float(c.fontSize));
    }
}

// The preferred size is remembered between calls; every change to what it depends on must show, and it
// must equal the full layout's size.
TEST_F(TextTest, PreferredSizesFollowEveryChangeAndMatchTheLayout) {
    Text& t = label("one two three four", {100, 500});
    // Calling this after every step also makes the Text remember its sizes again, so the next
    // change is tested against a filled cache. A step without the call would let a missed
    // invalidation go unseen.
    auto expectLikeLayout = [&](const char* step) {
        // A wrap width of 0 means no wrapping. The preferred width is compared with the unwrapped
        // layout and the preferred height with the one wrapped at the rect's width.
        const float wrap =
            t.horizontalOverflow == HorizontalWrapMode::Wrap ? t.rectTransform().rect().width : 0.f;
        const TextLayout unwrapped = t.layoutAt(float(t.fontSize), 0);
        const TextLayout wrapped = t.layoutAt(float(t.fontSize), wrap);
        EXPECT_EQ(t.preferredWidth(), unwrapped.width) << step;
        EXPECT_EQ(t.preferredHeight(), wrapped.height) << step;
    };
    expectLikeLayout("first");
    const float before = t.preferredHeight();
    t.text = "one two three four five six seven";
    expectLikeLayout("longer text");
    // At 10 characters a line the first text takes two lines, \"one two\" and \"three four\"; the
    // longer one takes four.
    EXPECT_GT(t.preferredHeight(), before);
    t.setText("a\n\nb  c");
    expectLikeLayout("line breaks and spaces");
    t.fontSize = 33;
    expectLikeLayout("font size");
    t.lineSpacing = 1.5f;
    expectLikeLayout("line spacing");
    t.text = "<b>bold</b> and <color=#00FF00>green</color> words here";
    expectLikeLayout("tags");
    t.supportRichText = false;
    expectLikeLayout("tags shown");
    // This change happens on the RectTransform, not on the Text, and still has to alter the
    // wrapped height.
    t.rectTransform().setSizeDelta({40, 500});
    expectLikeLayout("narrower");
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    expectLikeLayout("no wrapping");
    t.text = "";
    expectLikeLayout("empty");
}

TEST_F(TextTest, WrappingBreaksAtTheLastSpaceThatFits) {
    Text& t = label("one two three", {80, 1000}, 20);  // 8 characters per line
    const TextLayout L = t.layout();
    ASSERT_EQ(L.lines.size(), 2u);
    // Adding the \"t\" of \"three\" would make nine characters, so the line ends at the second
    // space, and that space belongs to neither line.
    EXPECT_EQ(L.lines[0], U"one two");
    EXPECT_EQ(L.lines[1], U"three");
    EXPECT_FLOAT_EQ(t.preferredHeight(), 2 * 24.f);
    // A word longer than the line breaks inside.
    t.text = "abcdefghijk";
    EXPECT_EQ(t.layout().lines, (std::vector<std::u32string>{U"abcdefgh", U"ijk"}));
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t.layout().lines.size(), 1u);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        Vector2 rect;
        bool wrap;
        int expected;  // between 10 and 40
    };
    // In the fifth case size 21 advances 10.5, which leaves room for one character per line in a
    // width of 20; four lines or more of 25.2 then exceed the height of 100. The last case shows
    // that the minimum is returned even when it does not fit.
    const Case cases[] = {
        {"abcd", {100, 100}, true, 40},       // 4 * 20 = 80 wide at 40
        {"abcdefgh", {100, 100}, true, 40},   // two lines of 5 + 3 at 40: 100 wide, 96 high
        {"abcdefgh", {100, 100}, false, 25},  // one line: 8 * 12.5 = 100 at 25
        {"abcdefgh", {100, 20}, false, 16},   // height: 1.2 * 16 = 19.2 fits, 17 gives 20.4
        {"ab cd", {20, 100}, true, 20},       // two lines of 2: 20 wide, 48 high at 20
        {"abcdefghij", {10, 10}, true, 10},   // nothing fits: the minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text& t = label(c.text, c.rect, 14);
        t.resizeTextForBestFit = true;
        t.resizeTextMinSize = 10;
        t.resizeTextMaxSize = 40;
        t.horizontalOverflow = c.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
        // The effective size is in canvas units and the reported one in pixels; they agree here
        // because the canvas scale is 1.
        EXPECT_EQ(t.effectiveFontSize(), float(c.expected));
        EXPECT_EQ(t.fontSizeUsedForBestFit(), c.expected);
    }
}

TEST_F(TextTest, BestFitFindsTheSameSizeAsTryingEverySizeDownward) {
    // Texts of words and line breaks in rectangles of many shapes, wrapped and not: the chosen size is
    // the largest that fits, found by trying every size from the maximum down.
    const char* texts[] = {"a",     "ab cd",           "one two three four",  "abcdefghijklmnop q",
                           "x\nyz", "aa bbb c dddd e", "w w w w w w w w w w", "long words wrap inside them"};
    uint32_t seed = 12345;
    // Returns a value from 0 to n - 1, so n must be positive. The unsigned arithmetic wraps by
    // definition, and the shift drops the low bits, which repeat quickly in a generator of this
    // kind. The fixed seed gives the same cases in every run, but adding or reordering a draw
    // changes all the later ones.
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (const char* s : texts) {
        for (int k = 0; k < 25; ++k) {
            const Vector2 rect{float(1 + next(400)), float(1 + next(400))};
            Text& t = label(s, rect, 14);
            t.resizeTextForBestFit = true;
            t.resizeTextMinSize = 1 + next(20);
            // The maximum is built on top of the minimum, so this range is never inverted;
            // reversed bounds have their own test below.
            t.resizeTextMaxSize = t.resizeTextMinSize + next(200);
            t.horizontalOverflow = next(2) ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
            const float wrap = t.horizontalOverflow == HorizontalWrapMode::Wrap ? rect.x : 0.f;
            // Starting from the minimum gives the right answer when the loop finds no size that
            // fits.
            int expected = t.resizeTextMinSize;
            for (int size = t.resizeTextMaxSize; size >= t.resizeTextMinSize; --size) {
                const TextLayout L = t.layoutAt(float(size), wrap);
                // The small tolerance keeps rounding in the float sums from rejecting a text that
                // fills the rect exactly.
                if (L.width <= rect.x + 1e-3f && L.height <= rect.y + 1e-3f) {
                    expected = size;
                    break;
                }
            }
            SCOPED_TRACE(std::string(s) + " in " + std::to_string(rect.x) + " x " + std::to_string(rect.y));
            EXPECT_EQ(t.effectiveFontSize(), float(expected));
        }
    }
}

TEST_F(TextTest, BestFitClampsItsRangeAndItsPixelSizeSaturates) {
    struct Case {
        int minSize, maxSize;
        int expected;
    };
    const int maxSize = TextGraphic::kMaxBestFitSize;
    // The bounds are put in order and limited to 1..kMaxBestFitSize. INT_MAX with INT_MIN
    // therefore means the full range, while INT_MIN with 0 leaves only size 1.
    const Case cases[] = {
        {10, 5000, maxSize},          // "ab" fits at any size here: the largest allowed
        {10, INT_MAX, maxSize},       // would otherwise try two billion sizes
        {INT_MAX, INT_MIN, maxSize},  // bounds in either order
        {INT_MIN, 0, 1},              // nothing below 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minSize) + " .. " + std::to_string(c.maxSize));
        Text& t = label("ab", {1e6f, 1e6f}, 14);
        t.resizeTextForBestFit = true;
        t.resizeTextMinSize = c.minSize;
        t.resizeTextMaxSize = c.maxSize;
        EXPECT_EQ(t.effectiveFontSize(), float(c.expected));
    }
    // Converting a float beyond the int range is undefined in C++, so the pixel size has to be
    // limited before the conversion. The scale is raised only after the loop, whose cases run at
    // scale 1.
    canvas->constantScaleFactor = 1e30f;
    Text& t = label("ab", {1e6f, 1e6f}, 14);
    t.resizeTextForBestFit = true;
    EXPECT_EQ(t.fontSizeUsedForBestFit(), INT_MAX) << "pixels beyond the int range clamp to it";
}

TEST_F(TextTest, BestFitIsReportedInPixelsOfTheCanvasScale) {
    canvas->constantScaleFactor = 2;
    Text& t = label("abcd", {100, 100}, 14);
    t.resizeTextForBestFit = true;
    EXPECT_FLOAT_EQ(t.pixelsPerUnit(), 2);
    // By the rect alone size 50 would fit, 100 wide and 60 high; the default maximum holds it at
    // 40, which is 80 pixels at scale 2.
    EXPECT_EQ(t.fontSizeUsedForBestFit(), 80);
    EXPECT_EQ(int(float(t.fontSizeUsedForBestFit()) / t.pixelsPerUnit()), 40);
}

TEST_F(TextTest, CharacterCornersFollowAlignment) {
    Text& t = label("ab\ncd", {100, 100}, 20);  // advance 10, line 24
    Vector2 tl, br;
    ASSERT_TRUE(t.characterCorners(0, tl, br));
    EXPECT_EQ(tl, Vector2(-50, 50));
    EXPECT_EQ(br, Vector2(-40, 26));
    // The line break counts as a character: a, b, break, c, d are 0 to 4. One advance right and
    // one line down from the corner (-50, 50) is (-40, 26).
    ASSERT_TRUE(t.characterCorners(4, tl, br));  // 'd' on the second line
    EXPECT_EQ(tl, Vector2(-40, 26));
    t.alignment = TextAnchor::MiddleCenter;
    ASSERT_TRUE(t.characterCorners(0, tl, br));
    // The text block is 20 x 48, so centring it puts its top-left corner at (-10, 24).
    EXPECT_EQ(tl, Vector2(-10, 24));
    t.alignment = TextAnchor::LowerRight;
    ASSERT_TRUE(t.characterCorners(4, tl, br));
    EXPECT_EQ(br, Vector2(50, -50));
    EXPECT_FALSE(t.characterCorners(5, tl, br));
    EXPECT_FALSE(t.characterCorners(-1, tl, br));
}

TEST_F(TextTest, CharacterIndexesCountVisibleCharactersOnly) {
    Text& t = label("<b>ab</b>c", {100, 100}, 20);
    EXPECT_EQ(t.characterCount(), 3);
    Vector2 tl, br;
    ASSERT_TRUE(t.characterCorners(2, tl, br));
    // The \"c\" has index 2 once the tags are gone, two advances of 10 from the left edge at -50.
    EXPECT_EQ(tl.x, -30.f);
    t.supportRichText = false;
    EXPECT_EQ(t.characterCount(), 10);
    // Something that only looks like a tag stays.
    EXPECT_EQ(stripRichTextTags(U"a < b > c"), U"a < b > c");
    // A tag is removed even when nothing closes it.
    EXPECT_EQ(stripRichTextTags(U"<#FF0000>red<size=40>!"), U"red!");
}

TEST_F(TextTest, MaxVisibleCharactersHidesTheRest) {
    Text& t = label("abcd", {100, 100}, 20);
    t.maxVisibleCharacters = 2;
    const TextLayout L = t.layout();
    EXPECT_TRUE(L.characters[1].visible);
    // Hidden characters stay in the layout and keep their index; only their visible flag is
    // cleared.
    EXPECT_FALSE(L.characters[2].visible);
}

}  // namespace
}  // namespace engine
