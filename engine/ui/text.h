// Text labels with a fixed, documented font metric, so that layouts are the same everywhere and tests
// can compute them by hand. In canvas units, for a font size s:
//   - every character (letters, digits, spaces, symbols, emoji alike) advances 0.5 * s;
//   - a line is 1.2 * s * lineSpacing high; a character's box is its advance wide and a line high;
//   - rich-text tags (<b>, </color>, <color=#FF0000>, <size=40>, <#FF0000>, ...) take no room when
//     supportRichText is on, and character indexes count the characters left after removing them.
// Characters are Unicode code points of the UTF-8 text.
//
// Layout: lines break at "\n"; with horizontalOverflow Wrap a line also breaks at the last space that
// keeps it within the rectangle's width (the space itself is dropped), or inside a word longer than the
// width. Lines are aligned in the rectangle by `alignment`, the block of lines vertically as well.
//   preferredWidth  = the widest line without wrapping, at fontSize;
//   preferredHeight = the number of lines at the rectangle's width (wrapping as set) times the line height;
//   best fit (resizeTextForBestFit): the largest whole size from resizeTextMaxSize down to
//   resizeTextMinSize whose layout fits the rectangle (no line wider, lines no higher than it); the
//   minimum when none fits. Both bounds are clamped to 1 .. kMaxBestFitSize first. fontSizeUsedForBestFit()
//   reports it in pixels (times pixelsPerUnit(), the canvas scale factor), as a text generator does, so
//   dividing by pixelsPerUnit() gives canvas units.
// Text is the plain UI label; RichText is the rich text label of the text package (same metric).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// One laid-out character, corners in the label's local space.
struct TextCharacter {
    char32_t character = 0;
    int index = 0;  // in the visible text
    int line = 0;
    bool visible =
        true;  // false for spaces, line breaks, before firstVisibleCharacter and beyond maxVisibleCharacters
    Vector2 bottomLeft, topLeft, topRight, bottomRight;
};

struct TextLayout {
    float fontSize = 0;    // canvas units
    float lineHeight = 0;  // canvas units
    std::vector<std::u32string> lines;
    std::vector<TextCharacter> characters;  // one per character of the visible text, in order
    float width = 0;                        // the widest line
    float height = 0;                       // all lines
};

class TextGraphic : public Graphic {
    PP_TYPE(TextGraphic, Graphic)
  public:
    static constexpr float AdvancePerSize = 0.5f;
    static constexpr float LineHeightPerSize = 1.2f;
    // The largest size best fit tries, in canvas units: far above any screen, low enough that layouts
    // stay exact in float.
    static constexpr int kMaxBestFitSize = 1000;

    static void describe(TypeBuilder<TextGraphic>& t);

    std::string text;
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    bool supportRichText = true;
    int maxVisibleCharacters = -1;  // -1: all
    // Characters before this index are hidden (a typewriter taking the text away from its start).
    int firstVisibleCharacter = 0;
    std::string font;  // font name, for the renderer
    // A rim of outlineColor this wide (canvas units) drawn around every glyph, under the glyphs, so the
    // label reads over light and dark backgrounds alike; 0 draws none. Its alpha is multiplied by the
    // label's final alpha; the rim is the glyphs drawn at offsets around them, so a partly transparent
    // rim shows darker where the copies overlap.
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    void setText(std::string t) { text = std::move(t); }
    // The text without rich-text tags (when supported).
    std::u32string visibleText() const;
    int characterCount() const { return int(visibleText().size()); }

    float preferredWidth() const;
    float preferredHeight() const;
    float pixelsPerUnit() const;
    // The size best fit chose (or fontSize without best fit), in pixels.
    int fontSizeUsedForBestFit() const;
    // The size the text is laid out at, in canvas units.
    float effectiveFontSize() const;

    TextLayout layout() const;
    // layout(), kept until the text, a field it depends on or the rectangle changes (the renderer asks
    // every frame); valid until the next call or a change.
    const TextLayout& cachedLayout() const;
    // Corners of the character at `index` of the visible text; false when there is none.
    bool characterCorners(int index, Vector2& topLeft, Vector2& bottomRight) const;

    // Layout at a given size and wrapping width (<= 0: no wrapping); the rectangle places the lines.
    TextLayout layoutAt(float size, float wrapWidth) const;

    // Whether what decides the text's preferred size changed since the last call (the layout pass
    // watches enabled texts).
    bool layoutFieldsChanged();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    // The last preferred size measured, with what it was measured from (layout in the pass asks often).
    struct Measured {
        bool valid = false;
        std::string text, font;
        int fontSize = 0;
        float lineSpacing = 0, wrap = 0;
        bool richText = false;
        float width = 0, height = 0;
    };
    const Measured& measured(Measured& m, float wrap) const;
    mutable Measured measuredWidth_, measuredHeight_;
    mutable std::u32string scratchVisible_, scratchStripped_;
    // What cachedLayout() was laid out from.
    struct LayoutKey {
        std::string text;
        float width = 0, height = 0, x = 0, y = 0;
        std::tuple<int, float, TextAnchor, HorizontalWrapMode, bool, int, int, bool, int, int> fields{};
    };
    mutable bool layoutValid_ = false;
    mutable LayoutKey layoutKey_;
    mutable TextLayout layout_;
    std::string seenText_;
    std::string seenFont_;
    std::tuple<int, float, HorizontalWrapMode, VerticalWrapMode, bool, int, int, bool, int> seen_{};
};

class Text : public TextGraphic {
    PP_TYPE(Text, TextGraphic)
};

class RichText : public TextGraphic {
    PP_TYPE(RichText, TextGraphic)
};

// The text of `s` with rich-text tags removed.
std::u32string stripRichTextTags(const std::u32string& s);

}  // namespace engine

PP_ENUM(engine::TextAnchor, {engine::TextAnchor::UpperLeft, "UpperLeft"},
        {engine::TextAnchor::UpperCenter, "UpperCenter"}, {engine::TextAnchor::UpperRight, "UpperRight"},
        {engine::TextAnchor::MiddleLeft, "MiddleLeft"}, {engine::TextAnchor::MiddleCenter, "MiddleCenter"},
        {engine::TextAnchor::MiddleRight, "MiddleRight"}, {engine::TextAnchor::LowerLeft, "LowerLeft"},
        {engine::TextAnchor::LowerCenter, "LowerCenter"}, {engine::TextAnchor::LowerRight, "LowerRight"})
PP_ENUM(engine::HorizontalWrapMode, {engine::HorizontalWrapMode::Wrap, "Wrap"},
        {engine::HorizontalWrapMode::Overflow, "Overflow"})
PP_ENUM(engine::VerticalWrapMode, {engine::VerticalWrapMode::Truncate, "Truncate"},
        {engine::VerticalWrapMode::Overflow, "Overflow"})
