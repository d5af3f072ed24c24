/*
 * Turns a message into a laid-out bubble and keeps that bubble on the canvas. Both the fallback
 * and a localized text that arrives later are stored in message and pass through updateText, which
 * writes the label and measures the bubble. Those measurements, bubbleSize and maxHookOffset, are
 * what updatePosition uses to clamp the bubble and slide its hook, so they must be renewed
 * whenever the text changes. An emoji picture is placed by a separate task, because it needs the
 * finished text's character positions.
 */
#include "game/ui/TextSpeechBubbleSprite.h"

#include <algorithm>
#include <vector>

#include "engine/input/utf8.h"
#include "engine/localization/localized_text.h"
#include "engine/math/matrix4x4.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ContextualNotification.h"

void TextSpeechBubbleSprite::describe(engine::TypeBuilder<TextSpeechBubbleSprite>& t) {
    t.field("bg", &TextSpeechBubbleSprite::bg)
        .field("tmpText", &TextSpeechBubbleSprite::tmpText)
        .field("localizeStringEvent", &TextSpeechBubbleSprite::localizeStringEvent)
        .field("allowAutomaticLineBreak", &TextSpeechBubbleSprite::allowAutomaticLineBreak)
        .field("emojiImage", &TextSpeechBubbleSprite::emojiImage)
        .field("hook", &TextSpeechBubbleSprite::hook);
}

void TextSpeechBubbleSprite::onEnable() {
    if (engine::LocalizedText* localized = localizeStringEvent.get())
        updateConnection_ =
            localized->onUpdateString.addListener([this](std::string s) { onUpdateString(s); }, this);
}

void TextSpeechBubbleSprite::onDisable() {
    updateConnection_.disconnect();
    OverheadSpeechSprite::onDisable();
}

void TextSpeechBubbleSprite::setMessage(int64_t keyId, const std::string& fallback) {
    setMessage("Levels", keyId, fallback);
}

void TextSpeechBubbleSprite::setMessage(const std::string& table, int64_t keyId,
                                        const std::string& fallback) {
    engine::LocalizedText* localized = localizeStringEvent.get();
    if (keyId == 0) {
        // Switched off so that an entry set earlier does not replace the fallback.
        if (localized) localized->setEnabled(false);
        showFallback(fallback);
        return;
    }
    showFallback(fallback);
    if (!localized) return;
    // The new entry is set before the component is enabled, so it does not start on the previous
    // one.
    localized->setStringReference(engine::LocalizedString(table, keyId));
    localized->setEnabled(true);
}

void TextSpeechBubbleSprite::showFallback(const std::string& fallback) {
    setText(fallback);
    // updateText reads message, not the label, so message has to be set before the call.
    message = fallback;
    updateText();
}

void TextSpeechBubbleSprite::setText(const std::string& t) {
    if (engine::RichText* text = tmpText.get()) text->text = t;
}

void TextSpeechBubbleSprite::onUpdateString(const std::string& s) {
    message = s;
    updateText();
}

std::string TextSpeechBubbleSprite::breakIntoTwoLines(const std::string& text) {
    const std::vector<char32_t> chars = engine::utf8::decode(text);
    // Length is counted in decoded characters, so accented or non-Latin text is not broken earlier
    // for taking more bytes.
    if (int(chars.size()) < kLineBreakMinimumLength) return text;
    std::vector<std::vector<char32_t>> words(1);
    for (char32_t c : chars) {
        // Existing line breaks count as spaces, so at most one break is left in the result.
        // Repeated spaces give empty words, which the join below turns back into the same number
        // of separators.
        if (c == U' ' || c == U'\n')
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    const int half = int(chars.size()) / 2;
    size_t breakWord = 0;
    int sum = 0;
    for (size_t w = 0; w < words.size(); ++w) {
        const int length = int(words[w].size());
        // "HELLO THERE FRIEND" has 18 characters, so half is 9. HELLO gives 3 + 0, too little, and
        // sum becomes 6; THERE gives 3 + 6 = 9, so the break goes before THERE.
        if ((length + 1) / 2 + sum >= half) {
            breakWord = w;
            break;
        }
        sum += length + 1;
    }
    std::vector<char32_t> joined;
    joined.reserve(chars.size());
    for (size_t w = 0; w < words.size(); ++w) {
        // If the first word already reaches half, breakWord is 0 and no break is inserted: a
        // single long word stays on one line. One separator replaces another, so the text keeps
        // its length and character positions.
        if (w > 0) joined.push_back(w == breakWord ? U'\n' : U' ');
        joined.insert(joined.end(), words[w].begin(), words[w].end());
    }
    return engine::utf8::encode(joined);
}

void TextSpeechBubbleSprite::updateText() {
    std::vector<ContextualNotification::Emoji> emojis;
    message = ContextualNotification::extractEmojis(message, emojis, kEmojiReplacement);
    if (allowAutomaticLineBreak) message = breakIntoTwoLines(message);
    engine::RichText* text = tmpText.get();
    // Without a label there is nothing to measure, so the bubble keeps its previous size.
    if (!text) return;
    text->text = message;
    // Measured before the font size is changed below; swapping the two steps would change the
    // bubble's width.
    const float preferred = text->preferredWidth();
    if (message.find('\n') != std::string::npos) text->fontSize = kTwoLineFontSize;
    float backgroundHeight = 0;
    if (engine::Image* background = bg.get()) {
        engine::RectTransform& rect = background->rectTransform();
        rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, preferred + 75);
        backgroundHeight = rect.rect().height;
    }
    // A preferred width of 300 and a background height of 100 give a 375 wide background, a bubble
    // size of 400 by 250 and a hook that may slide 100 to either side.
    bubbleSize = {preferred + 100, backgroundHeight + 150};
    maxHookOffset = bubbleSize.x / 2 - 100;
    // The line break did not shift any characters, so the index found during extraction still
    // holds: a name at 6 puts the picture over character 8.
    if (!emojis.empty()) startTask(doPlaceEmoji(emojis.front().index + kEmojiCharacterOffset));
}

namespace {

// The pose of `t` in the space of its ancestor `root`: the product of the local poses below `root`, so the
// root's own scale (0 while the bubble comes up) does not enter.
engine::Matrix4x4 poseBelow(const engine::Transform* t, const engine::Transform* root) {
    engine::Matrix4x4 pose = engine::Matrix4x4::identity();
    // Each parent's pose is multiplied on the left, so a point passes through the innermost
    // transform first. If root is not an ancestor the walk runs to the top of the hierarchy, which
    // is why the caller checks isChildOf first.
    for (; t && t != root; t = t->parent())
        pose = engine::Matrix4x4::trs(t->localPosition(), t->localRotation(), t->localScale()) * pose;
    return pose;
}

}  // namespace

engine::Task TextSpeechBubbleSprite::doPlaceEmoji(int characterIndex) {
    co_await engine::nextFrame();
    // Handles are read after the wait, since the label or picture may have gone during that frame.
    engine::RichText* text = tmpText.get();
    engine::Image* picture = emojiImage.get();
    if (!text || !picture) co_return;
    engine::Vector2 topLeft, bottomRight;
    // With no corners for the character there is no place to put the picture, so it is left as it
    // was.
    if (!text->characterCorners(characterIndex, topLeft, bottomRight)) co_return;
    const engine::Vector2 centre = (topLeft + bottomRight) * 0.5f;
    const engine::Vector3 point{centre.x, centre.y, 0};
    text->rectTransform().refresh();
    picture->rectTransform().refresh();
    picture->gameObject().setActive(true);
    engine::Transform& bubble = transform();
    engine::Transform* pictureParent = picture->transform().parent();
    if (text->transform().isChildOf(bubble) && pictureParent && pictureParent->isChildOf(bubble)) {
        // Placed through the bubble's own space: the bubble may still be scaled to nothing.
        const engine::Matrix4x4 toParent =
            poseBelow(pictureParent, &bubble).inverse() * poseBelow(&text->transform(), &bubble);
        picture->transform().setLocalPosition(toParent.multiplyPoint3x4(point));
    } else {
        // Text or picture lies outside the bubble, so there is no shared bubble space and world
        // space is used.
        picture->transform().setPosition(text->transform().transformPoint(point));
    }
}

void TextSpeechBubbleSprite::updatePosition() {
    // The base class places the bubble first; the rest corrects that position.
    OverheadSpeechSprite::updatePosition();
    engine::RectTransform* own = rectTransform.get();
    if (!own) return;
    if (canvasSize.x == 0 && canvasSize.y == 0)
        if (engine::RectTransform* parent = own->parentRectTransform()) canvasSize = parent->rect().size();
    engine::Vector2 position = own->anchoredPosition();
    float hookOffset = 0;
    // With a canvas 1000 wide, a bubble 400 wide and x at -350, left is -50: the bubble moves to
    // -300 and the hook goes 50 to the left, back towards the speaker. The left edge is tested
    // first, so it wins when the bubble is wider than the canvas.
    const float left = position.x - bubbleSize.x / 2 + canvasSize.x / 2;
    if (left < 0) {
        position.x -= left;
        hookOffset = std::max(left, -maxHookOffset);
    } else {
        const float right = position.x + bubbleSize.x / 2 - canvasSize.x / 2;
        if (right > 0) {
            position.x -= right;
            hookOffset = std::min(right, maxHookOffset);
        }
    }
    // Written even when the bubble fits, so the hook returns to the middle after a correction.
    if (engine::Image* tail = hook.get()) {
        engine::RectTransform& hookRect = tail->rectTransform();
        hookRect.setAnchoredPosition({hookOffset, hookRect.anchoredPosition().y});
    }
    // Height is clamped the same way but leaves the hook alone. With a canvas 600 high, a bubble
    // 250 high and y at 220, top is 45 and y becomes 175.
    const float bottom = position.y - bubbleSize.y / 2 + canvasSize.y / 2;
    if (bottom < 0) {
        position.y -= bottom;
    } else {
        const float top = position.y + bubbleSize.y / 2 - canvasSize.y / 2;
        if (top > 0) position.y -= top;
    }
    own->setAnchoredPosition(position);
}

PP_TYPE_IMPL(TextSpeechBubbleSprite)
