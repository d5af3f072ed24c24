// Plays a sound model's sound on its own object, after `delay` seconds of game time when that is not 0.
#pragma once

#include "engine/content/asset_ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/services/SoundModel.h"

class PlaySoundModel : public engine::Behaviour {
    PP_TYPE(PlaySoundModel, engine::Behaviour)
  public:
    engine::AssetRef<SoundModel> soundModel;
    float delay = 0;

    static void describe(engine::TypeBuilder<PlaySoundModel>& t) {
        t.field("soundModel", &PlaySoundModel::soundModel)
            .field("delay", &PlaySoundModel::delay)
            .operation("playSound", &PlaySoundModel::playSound);
    }

    virtual void playSound();

  private:
    engine::Task doPlaySoundAfterDelay();
    void playNow();
};
