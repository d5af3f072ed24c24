/*
 * Creates bubbles over scene objects and later finds them again by the transform they follow. The
 * add methods share one path: create instantiates the template and returns its typed component,
 * then the caller's values are written into it. No list of bubbles is kept; removal and text
 * refresh search the children of this host, so a bubble must sit within the search depth under it
 * to be reached. Removal hands each match to hideSpeechBubble, which animates it and destroys it
 * when the animation ends.
 */
#include "game/ui/SpeechBubbleUI.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/ProgressProvider.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/ProgressBarSpeechBubbleSprite.h"
#include "game/ui/SpriteSpeechBubbleSprite.h"
#include "game/ui/TextSpeechBubbleSprite.h"
#include "game/util/TransformUtils.h"

void SpeechBubbleUI::describe(engine::TypeBuilder<SpeechBubbleUI>& t) {
    t.field("emojiSpeechBubbleSpritePrefab", &SpeechBubbleUI::emojiSpeechBubbleSpritePrefab)
        .field("textSpeechBubbleSpritePrefab", &SpeechBubbleUI::textSpeechBubbleSpritePrefab)
        .field("spriteSpeechBubbleSpritePrefab", &SpeechBubbleUI::spriteSpeechBubbleSpritePrefab)
        .field("progressBarSpeechBubbleSprite", &SpeechBubbleUI::progressBarSpeechBubbleSprite)
        .field("speechBubbleReferenceTransform", &SpeechBubbleUI::speechBubbleReferenceTransform);
}

// Returns null, after logging the path, when the template is not available, and null without a log
// when the new object has no component T. Callers must check the result before writing to it.
template <class T>
T* SpeechBubbleUI::create(const Template& prefab) {
    engine::GameObject* original = prefab.get();
    // The reference transform must be set: it supplies both the position and the parent of the new
    // bubble.
    engine::Transform& reference = *speechBubbleReferenceTransform;
    if (!original) {
        engine::Log::error("No speech bubble template \"" + prefab.path() + "\"", this);
        return nullptr;
    }
    engine::GameObject* created = engine::instantiate(*original, reference.position(),
                                                      engine::Quaternion::identity(), reference.parent());
    return created ? created->getComponent<T>() : nullptr;
}

// The line break flag and the camera are written before setMessage, so they are already in place
// when the text is set.
void SpeechBubbleUI::addTextSpeechBubble(engine::Transform* followedTransform, int64_t keyId,
                                         const std::string& fallback, engine::Camera* optionalCamera,
                                         bool allowAutomaticLineBreak) {
    auto* bubble = create<TextSpeechBubbleSprite>(textSpeechBubbleSpritePrefab);
    // The reason was logged in create if the template was missing; the request is then dropped.
    if (!bubble) return;
    bubble->allowAutomaticLineBreak = allowAutomaticLineBreak;
    bubble->optionalCamera = optionalCamera;
    bubble->setMessage(keyId, fallback);
    bubble->followedTransform = followedTransform;
}

void SpeechBubbleUI::addEmojiSpeechBubble(engine::Transform* followedTransform, EmojiType emojiType,
                                          engine::Camera* optionalCamera) {
    auto* bubble = create<EmojiSpeechBubbleSprite>(emojiSpeechBubbleSpritePrefab);
    if (!bubble) return;
    bubble->emojiType = emojiType;
    bubble->optionalCamera = optionalCamera;
    bubble->followedTransform = followedTransform;
}

void SpeechBubbleUI::addSpriteSpeechBubble(engine::Transform* followedTransform,
                                           std::shared_ptr<engine::Sprite> sprite, float width, float height,
                                           engine::Color color, engine::Camera* optionalCamera) {
    auto* bubble = create<SpriteSpeechBubbleSprite>(spriteSpeechBubbleSpritePrefab);
    if (!bubble) return;
    // The shared pointer is moved, so the bubble takes over this call's share of the sprite.
    bubble->sprite = std::move(sprite);
    bubble->width = width;
    bubble->height = height;
    bubble->color = color;
    bubble->optionalCamera = optionalCamera;
    bubble->followedTransform = followedTransform;
}

void SpeechBubbleUI::addProgressBarSpeechBubble(ProgressProvider* progressProvider,
                                                engine::Transform* followedTransform, int64_t keyId,
                                                const std::string& fallback, engine::Color color) {
    auto* bubble = create<ProgressBarSpeechBubbleSprite>(progressBarSpeechBubbleSprite);
    if (!bubble) return;
    // The provider is stored on the bubble rather than read once here, so the bar can follow later
    // changes in progress.
    bubble->progressProvider = progressProvider;
    bubble->followedTransform = followedTransform;
    bubble->color = color;
    bubble->setMessage(keyId, fallback);
}

// A null transform matches bubbles whose own followed transform is unset or gone. Several bubbles
// on one object are all hidden.
void SpeechBubbleUI::removeSpeechBubble(engine::Transform* followedTranform, bool fastHidingAnimation) {
    // Matches are gathered into a list first, so hiding them does not disturb the search.
    std::vector<OverheadSpeechSprite*> bubbles;
    TransformUtils::findAll<OverheadSpeechSprite>(&transform(), bubbles, 5, false);
    for (OverheadSpeechSprite* bubble : bubbles)
        if (bubble->followedTransform.get() == followedTranform)
            hideSpeechBubble(bubble, fastHidingAnimation);
}

void SpeechBubbleUI::hideSpeechBubble(OverheadSpeechSprite* bubble, bool fastHidingAnimation) {
    if (!bubble) return;
    const float seconds = fastHidingAnimation ? kFastHideSeconds : kHideSeconds;
    // With the usual in-back curve the slow version swells slightly above its starting size before
    // it shrinks; the fast one shrinks from the start.
    const engine::Ease ease = fastHidingAnimation ? engine::Ease::OutSine : engine::Ease::InBack;
    // The callback runs up to a second later, when the object may already be destroyed, for
    // example by an earlier hide of the same bubble. It therefore holds a handle and checks it
    // instead of keeping the raw pointer.
    engine::Handle<engine::GameObject> object(&bubble->gameObject());
    engine::Tweens::sequence()
        .append(engine::tween::scale(&bubble->transform(), 0.f, seconds).setEase(ease))
        .appendCallback([object] {
            if (engine::GameObject* o = object.get()) engine::destroy(o);
        })
        .setTarget(bubble);
}

// Changes the message in place, without creating a bubble: if no active text bubble follows the
// transform, nothing happens. Other kinds of bubble on the same object are left alone.
void SpeechBubbleUI::refreshTextSpeechBubble(engine::Transform* followedTranform, int64_t keyId,
                                             const std::string& fallback) {
    std::vector<TextSpeechBubbleSprite*> bubbles;
    TransformUtils::findAll<TextSpeechBubbleSprite>(&transform(), bubbles, 5, false);
    for (TextSpeechBubbleSprite* bubble : bubbles)
        if (bubble->followedTransform.get() == followedTranform) bubble->setMessage(keyId, fallback);
}

PP_TYPE_IMPL(SpeechBubbleUI)
