// A bubble showing one emoji picture, chosen from its list by emojiType. A type the list has no picture for
// keeps the template's picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "game/ui/EmojiType.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class Image;
}

class EmojiSpeechBubbleSprite : public OverheadSpeechSprite {
    PP_TYPE(EmojiSpeechBubbleSprite, OverheadSpeechSprite)
  public:
    engine::Handle<engine::Image> emojiImage;
    EmojiType emojiType = EmojiType::Scared;
    std::vector<std::shared_ptr<engine::Sprite>> emojiSprites;  // indexed by EmojiType value

    static void describe(engine::TypeBuilder<EmojiSpeechBubbleSprite>& t);

  protected:
    void start() override;
};
