// A text bubble: lays its message out on one or two lines, sizes its background to it, places a picture
// over an emoji name written in the text ("#pizza"), and, while following its speaker, stays inside the
// screen with its hook (the tail) sliding towards the speaker.
//
// Layout (whenever the message changes): the first emoji name is replaced by nine spaces; a text of 12 or
// more characters is broken once, before the word that reaches half its length (counting half of each
// word), and then shown at font size 40; the background gets the text's preferred width plus 75, and the
// bubble's measured size (for keeping it on screen) is that width plus 100 by the background's height plus
// 150. The emoji picture goes over the third of the nine spaces one frame later; the name only chooses
// where it goes, the picture is the template's. The picture is placed through the bubble's own space, so
// it lands over the character even while the bubble is still scaled to nothing as it comes up.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vector2.h"
#include "engine/scene/event.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class Image;
class LocalizedText;
class RichText;
}  // namespace engine

class TextSpeechBubbleSprite : public OverheadSpeechSprite {
    PP_TYPE(TextSpeechBubbleSprite, OverheadSpeechSprite)
  public:
    static constexpr int kLineBreakMinimumLength = 12;
    static constexpr int kTwoLineFontSize = 40;
    static constexpr const char* kEmojiReplacement = "         ";  // nine spaces
    static constexpr int kEmojiCharacterOffset = 2;

    engine::Handle<engine::Image> bg;
    engine::Handle<engine::RichText> tmpText;
    engine::Handle<engine::LocalizedText> localizeStringEvent;
    std::string message;  // the text as laid out
    bool allowAutomaticLineBreak = true;
    engine::Handle<engine::Image> emojiImage;
    engine::Handle<engine::Image> hook;
    engine::Vector2 bubbleSize;
    engine::Vector2 canvasSize;  // the parent rectangle's size, measured once
    float maxHookOffset = 0;

    static void describe(engine::TypeBuilder<TextSpeechBubbleSprite>& t);

    // From the "Levels" table.
    void setMessage(int64_t keyId, const std::string& fallback);
    // keyId 0 shows the fallback alone; otherwise the fallback shows until the entry's text arrives.
    void setMessage(const std::string& table, int64_t keyId, const std::string& fallback);
    // Sets the text directly, without layout.
    void setText(const std::string& t);
    void onUpdateString(const std::string& s);
    void updateText();

    // The line-break rule of the layout, on its own (the text unchanged when it does not apply).
    static std::string breakIntoTwoLines(const std::string& text);

    void updatePosition() override;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void showFallback(const std::string& fallback);
    engine::Task doPlaceEmoji(int characterIndex);
    engine::Connection updateConnection_;
};
