// The scene's wearable packs: level content steps a character to the next or previous wearable of the
// pack it wears. CharacterWearableGenerator is the editor's preview of one wearable on a character.
#pragma once

#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/wearables/StickerCharacterWearable.h"

namespace engine {
class Animator;
}

class CharacterWearableManager : public engine::Behaviour {
    PP_TYPE(CharacterWearableManager, engine::Behaviour)
  public:
    struct Pack {
        std::vector<engine::AssetRef<StickerCharacterWearable>> wearables;
        static void describe(engine::StructBuilder<Pack>& b) { b.field("wearables", &Pack::wearables); }
    };
    struct TalkingModel {
        engine::AssetRef<CharacterModel> model;
        int index = 0;
        static void describe(engine::StructBuilder<TalkingModel>& b) {
            b.field("model", &TalkingModel::model).field("index", &TalkingModel::index);
        }
    };

    std::vector<Pack> wearables;
    std::vector<TalkingModel> talkingModels;  // kept with the content; nothing reads it

    static void describe(engine::TypeBuilder<CharacterWearableManager>& t);
    static CharacterWearableManager* Instance() { return instance_.get(); }

    // The index, in its pack, of the first wearable (packs in order, each pack in order) that the
    // character of `animator` shows, with that pack in `pack`; -1 and no pack when it shows none.
    int findCurrentWearableIndex(engine::Animator& animator, const Pack*& pack) const;
    // Dresses the character in the pack's next wearable (the first after the last); nothing when it
    // shows none of the packs' wearables.
    void assignNextWearable(engine::Animator& animator) const;
    // The previous one (the last before the first).
    void assignPrevWearable(engine::Animator& animator) const;
    // Waits a frame and does nothing more.
    void playTalkingVoice(const CharacterModel* model);

  protected:
    void awake() override;

  private:
    void assignAt(engine::Animator& animator, int step) const;
    engine::Task waitAFrame();

    static inline engine::Handle<CharacterWearableManager> instance_;
};

// The editor's generate action: dresses the first active animator on `animator` or up to 5 levels
// below it in `model`.
class CharacterWearableGenerator : public engine::Behaviour {
    PP_TYPE(CharacterWearableGenerator, engine::Behaviour)
  public:
    engine::Handle<engine::GameObject> animator;
    engine::AssetRef<StickerCharacterWearable> model;

    static void describe(engine::TypeBuilder<CharacterWearableGenerator>& t);
    void generate();
};
