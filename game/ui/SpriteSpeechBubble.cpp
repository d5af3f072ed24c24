/*
 * Ties an object's enabled state to the scene's SpeechBubbleUI, passing the object's transform
 * both to show a bubble and to remove it. The host is looked up again for each call, so a scene
 * without one simply gets no bubble.
 */
#include "game/ui/SpriteSpeechBubble.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/ui/SpeechBubbleUI.h"
#include "game/util/TransformUtils.h"

void SpriteSpeechBubble::describe(engine::TypeBuilder<SpriteSpeechBubble>& t) {
    t.field("delayBeforeShowing", &SpriteSpeechBubble::delayBeforeShowing)
        .field("sprite", &SpriteSpeechBubble::sprite)
        .field("width", &SpriteSpeechBubble::width)
        .field("height", &SpriteSpeechBubble::height)
        .field("color", &SpriteSpeechBubble::color)
        .field("optionalCamera", &SpriteSpeechBubble::optionalCamera);
}

void SpriteSpeechBubble::onEnable() {
    startTask(doShow());
}

engine::Task SpriteSpeechBubble::doShow() {
    // The picture, size, colour and camera are read after the wait, so changes made during the
    // delay still reach the bubble.
    co_await engine::waitSeconds(delayBeforeShowing);
    if (SpeechBubbleUI* host = TransformUtils::findInScene<SpeechBubbleUI>(3))
        host->addSpriteSpeechBubble(&transform(), sprite, width, height, color, optionalCamera.get());
}

void SpriteSpeechBubble::onDisable() {
    if (SpeechBubbleUI* host = TransformUtils::findInScene<SpeechBubbleUI>(3))
        host->removeSpeechBubble(&transform(), false);
}

PP_TYPE_IMPL(SpriteSpeechBubble)
