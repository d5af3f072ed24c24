// Mood emoji stickers. A StickerEmojiTag names a mood: placed on a sticker template (one or several per
// template) it says which moods the sticker suits; placed on a level it chooses the mood of the level's
// stickers. A StickerEmojiUI picks a random shared template of its mood, pops it up, lets its animation
// play and drops it away again.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class StickerEmojiTag : public engine::Behaviour {
    PP_TYPE(StickerEmojiTag, engine::Behaviour)
  public:
    enum class EmojiType { Funny = 0, Happy = 1, Silly = 2, Love = 3, Crazy = 4, Struggling = 5, Sad = 6 };

    EmojiType tag = EmojiType::Funny;

    static void describe(engine::TypeBuilder<StickerEmojiTag>& t);
};

PP_ENUM(StickerEmojiTag::EmojiType, {StickerEmojiTag::EmojiType::Funny, "Funny"},
        {StickerEmojiTag::EmojiType::Happy, "Happy"}, {StickerEmojiTag::EmojiType::Silly, "Silly"},
        {StickerEmojiTag::EmojiType::Love, "Love"}, {StickerEmojiTag::EmojiType::Crazy, "Crazy"},
        {StickerEmojiTag::EmojiType::Struggling, "Struggling"}, {StickerEmojiTag::EmojiType::Sad, "Sad"})

class StickerEmojiUI : public engine::Behaviour {
    PP_TYPE(StickerEmojiUI, engine::Behaviour)
  public:
    static constexpr float kTravel = 400;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kPlayShare = 0.9f;  // of the animation's duration before the sticker leaves

    engine::Handle<engine::Image> shadow;
    bool hiding = false;
    engine::Handle<engine::RectTransform> container;
    engine::Handle<StickerEmojiTag> tag;  // none: the current level's tag, else Happy

    static void describe(engine::TypeBuilder<StickerEmojiUI>& t);

    // The mood the sticker shows: its own tag, else a tag on the current level, else Happy.
    StickerEmojiTag::EmojiType mood() const;
    // The sticker created at start; none before or when no template suits the mood.
    engine::GameObject* sticker() const { return sticker_.get(); }
    // Drops the sticker away and destroys the object; once.
    void hideAndDestroy();

  protected:
    void start() override;

  private:
    engine::Task hideAfter(float seconds);
    engine::Handle<engine::GameObject> sticker_;
    engine::Handle<engine::Animator> animator_;
};
