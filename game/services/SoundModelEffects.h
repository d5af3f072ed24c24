// Components that drive a PlaySoundModel from level content: ticks paced by an easing curve, and delayed
// fades and pitch changes of its source.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"
#include "game/services/PlaySoundModel.h"

// When it starts, runs a value from 0 to 1 over `duration` seconds under `ease` and plays `sound` each
// time the value has passed another `tickPeriod`, at most once per change of the value: the ticks follow
// the easing's pace, and fast stretches of the curve give fewer ticks than periods passed.
class PlaySoundModelTickRepeatedlyUsingEase : public engine::Behaviour {
    PP_TYPE(PlaySoundModelTickRepeatedlyUsingEase, engine::Behaviour)
  public:
    engine::Ease ease = engine::Ease::Linear;
    float duration = 1;
    engine::Handle<PlaySoundModel> sound;
    float tickPeriod = 0.05f;
    float lastTickValue = 0;

    static void describe(engine::TypeBuilder<PlaySoundModelTickRepeatedlyUsingEase>& t);

  protected:
    void start() override;

  private:
    void handleValue(float value);
};

// One end of frame after the enable, fades `soundModel` to `volume` over `duration` after `delay`.
class FadeSoundEffect : public engine::Behaviour {
    PP_TYPE(FadeSoundEffect, engine::Behaviour)
  public:
    engine::Handle<PlaySoundModel> soundModel;
    float volume = 0;
    float delay = 0;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<FadeSoundEffect>& t);

  protected:
    void onEnable() override { startTask(doFade()); }

  private:
    engine::Task doFade();
};

// One end of frame after the enable, moves the pitch of `soundModel` to `pitch` over `duration` after
// `delay`.
class SetSoundModelPitch : public engine::Behaviour {
    PP_TYPE(SetSoundModelPitch, engine::Behaviour)
  public:
    engine::Handle<PlaySoundModel> soundModel;
    float pitch = 1;
    float delay = 0;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<SetSoundModelPitch>& t);

  protected:
    void onEnable() override { startTask(doSetPitch()); }

  private:
    engine::Task doSetPitch();
};
