// The scene's service for how characters are presented outside themselves: it hands cached pictures of
// character models (in a wearable, or of a mesh) to the icons of the user interface, and plays a short
// talking voice pitched for male or female characters.
//
// The picture cache is run-time state that nothing fills yet, so every icon is queued and keeps the
// picture its image already shows; nothing serves the queue.
//
// Talking: a request waits a frame, passes at most once every 2.5 s of unscaled time, tweens the pitch
// to 0.8 (male) or 1.0 in 0.25 s, plays the source when it is not playing, and fades its volume to 1,
// holds it for the duration less 1 s (never less than nothing) and fades it to 0. The source is never
// stopped: it keeps playing at volume 0 until the next request fades it in again. A request while a
// fade runs replaces it, from the volume reached. Without a talking source a request does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/asset_ref.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/wearables/StickerCharacterWearable.h"
#include "game/util/Cooldown.h"

namespace engine {
class AnimationClip;
class Image;
}  // namespace engine

// A user-interface picture that a service fills.
class StickerIcon : public engine::Behaviour {
    PP_TYPE(StickerIcon, engine::Behaviour)
  public:
    engine::Handle<engine::Image> image;
    static void describe(engine::TypeBuilder<StickerIcon>& t);
};

// The icon of a character model in a wearable: asks the character manager for its picture when it
// starts.
class StickerCharacterIcon : public StickerIcon {
    PP_TYPE(StickerCharacterIcon, StickerIcon)
  public:
    engine::Handle<engine::AnimationClip> clip;  // the pose of the picture (kept with the content)
    float time = 0;
    engine::AssetRef<CharacterModel> model;
    engine::AssetRef<StickerCharacterWearable> wearable;

    static void describe(engine::TypeBuilder<StickerCharacterIcon>& t);

  protected:
    void start() override;
};

class StickerCharacterManager : public engine::Behaviour {
    PP_TYPE(StickerCharacterManager, engine::Behaviour)
  public:
    struct CachedIcon {
        const CharacterModel* model = nullptr;
        const StickerCharacterWearable* wearable = nullptr;
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Sprite> sprite;
    };
    static constexpr float kTalkingCooldown = 2.5f;
    static constexpr float kTalkingFade = 0.25f;
    static constexpr float kMalePitch = 0.8f;
    static constexpr float kOtherPitch = 1.0f;

    std::vector<engine::Handle<StickerIcon>> pendingIcons;
    std::vector<CachedIcon> cachedIcons;  // run-time state
    engine::Handle<engine::AudioSource> talkingAudio;
    engine::SequenceHandle talkingTween;
    Cooldown talkingCooldown{kTalkingCooldown};
    std::vector<engine::AssetRef<CharacterModel>> characters;  // kept with the content; nothing reads it

    static void describe(engine::TypeBuilder<StickerCharacterManager>& t);
    static StickerCharacterManager* Instance() { return instance_.get(); }

    const CharacterModel* getCharacterModel() const { return nullptr; }
    // The picture cached for this very model and wearable (no wearable matches an entry without one);
    // none for no model.
    engine::Sprite* getCachedIcon(const CharacterModel* model,
                                  const StickerCharacterWearable* wearable) const;
    engine::Sprite* getCachedIcon(const engine::Mesh* mesh) const;
    // A cached picture goes to the icon's image and the icon component is removed (the image stays);
    // otherwise the icon joins pendingIcons.
    void loadCharacterIcon(StickerCharacterIcon& icon);
    void tryLoadNextIcon() {}
    void playTalkingVoice(float duration, bool male);

  protected:
    void awake() override;

  private:
    engine::Task talk(float duration, bool male);
    bool warnedNoSource_ = false;

    static inline engine::Handle<StickerCharacterManager> instance_;
};
