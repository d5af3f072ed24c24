/*
 * Applies the picture, its size and the tint to the bubble's images once, at start, so the fields
 * must be filled in before then; later changes to them are not picked up here. Each image is
 * optional and is skipped when its handle is empty.
 */
#include "game/ui/SpriteSpeechBubbleSprite.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void SpriteSpeechBubbleSprite::describe(engine::TypeBuilder<SpriteSpeechBubbleSprite>& t) {
    t.field("bg", &SpriteSpeechBubbleSprite::bg)
        .field("fg", &SpriteSpeechBubbleSprite::fg)
        .field("tail", &SpriteSpeechBubbleSprite::tail)
        .field("sprite", &SpriteSpeechBubbleSprite::sprite)
        .field("width", &SpriteSpeechBubbleSprite::width)
        .field("height", &SpriteSpeechBubbleSprite::height)
        .field("color", &SpriteSpeechBubbleSprite::color);
}

namespace {

void setSize(engine::Image& image, float width, float height) {
    engine::RectTransform& rect = image.rectTransform();
    rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect.setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace

void SpriteSpeechBubbleSprite::start() {
    OverheadSpeechSprite::start();
    if (engine::Image* background = bg.get()) {
        background->setColor(color);
        // A 200 by 100 picture gets a 250 by 150 background, which leaves a border of 25 on each
        // side when the two are centred.
        setSize(*background, width + kBackgroundMargin, height + kBackgroundMargin);
    }
    if (engine::Image* t = tail.get()) t->setColor(color);
    if (engine::Image* picture = fg.get()) {
        picture->sprite = sprite.get();
        setSize(*picture, width, height);
    }
}

PP_TYPE_IMPL(SpriteSpeechBubbleSprite)
