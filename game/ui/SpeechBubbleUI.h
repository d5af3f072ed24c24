// The host of screen-space bubbles on a canvas: creates them from its templates at the reference
// transform's position (no rotation, as children of its parent), finds them by the object they follow, and
// hides them with a shrink before destroying them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "game/ui/EmojiType.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class OverheadSpeechSprite;
class ProgressProvider;

class SpeechBubbleUI : public engine::Behaviour {
    PP_TYPE(SpeechBubbleUI, engine::Behaviour)
  public:
    using Template = engine::AssetRef<engine::GameObject>;
    static constexpr float kFastHideSeconds = 0.25f;
    static constexpr float kHideSeconds = 1.0f;

    Template emojiSpeechBubbleSpritePrefab;
    Template textSpeechBubbleSpritePrefab;
    Template spriteSpeechBubbleSpritePrefab;
    Template progressBarSpeechBubbleSprite;
    engine::Handle<engine::Transform> speechBubbleReferenceTransform;

    static void describe(engine::TypeBuilder<SpeechBubbleUI>& t);

    void addTextSpeechBubble(engine::Transform* followedTransform, int64_t keyId, const std::string& fallback,
                             engine::Camera* optionalCamera, bool allowAutomaticLineBreak);
    void addEmojiSpeechBubble(engine::Transform* followedTransform, EmojiType emojiType,
                              engine::Camera* optionalCamera);
    void addSpriteSpeechBubble(engine::Transform* followedTransform, std::shared_ptr<engine::Sprite> sprite,
                               float width, float height, engine::Color color,
                               engine::Camera* optionalCamera);
    void addProgressBarSpeechBubble(ProgressProvider* progressProvider, engine::Transform* followedTransform,
                                    int64_t keyId, const std::string& fallback, engine::Color color);
    // Hides every active bubble under the host (5 levels) that follows the transform.
    void removeSpeechBubble(engine::Transform* followedTranform, bool fastHidingAnimation);
    // Shrinks the bubble to nothing (0.25 s out-sine when fast, else 1 s in-back), then destroys it.
    void hideSpeechBubble(OverheadSpeechSprite* bubble, bool fastHidingAnimation);
    void refreshTextSpeechBubble(engine::Transform* followedTranform, int64_t keyId,
                                 const std::string& fallback);

  private:
    template <class T>
    T* create(const Template& prefab);
};
