/*
 * Swaps in the picture for the bubble's emoji once, at start, after the base class has started.
 */
#include "game/ui/EmojiSpeechBubbleSprite.h"

#include "engine/ui/image.h"

void EmojiSpeechBubbleSprite::describe(engine::TypeBuilder<EmojiSpeechBubbleSprite>& t) {
    t.field("emojiImage", &EmojiSpeechBubbleSprite::emojiImage)
        .field("emojiType", &EmojiSpeechBubbleSprite::emojiType)
        .field("emojiSprites", &EmojiSpeechBubbleSprite::emojiSprites);
}

void EmojiSpeechBubbleSprite::start() {
    OverheadSpeechSprite::start();
    const int index = int(emojiType);
    engine::Image* image = emojiImage.get();
    // With four sprites the values 0 to 3 are valid; 4 leaves the image untouched.
    if (!image || index < 0 || index >= int(emojiSprites.size())) return;
    image->sprite = emojiSprites[size_t(index)].get();
}

PP_TYPE_IMPL(EmojiSpeechBubbleSprite)
