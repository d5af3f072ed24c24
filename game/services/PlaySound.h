// One-shot sound components that level content puts on scene objects: each plays a sound of the audio
// manager when its object is enabled (PlayPopsSound: when it starts). The delayed ones wait on a task of
// their own object, so deactivating the object during the delay cancels the sound.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/field_codec.h"
#include "engine/task/task.h"

// Plays the named sound, `delay` seconds of game time after the enable (at once when 0).
class PlaySound : public engine::Behaviour {
    PP_TYPE(PlaySound, engine::Behaviour)
  public:
    std::string soundName;
    float delay = 0;
    // Game time of the last play.
    float playTimestamp = 0;

    static void describe(engine::TypeBuilder<PlaySound>& t);

    virtual void playSound();
    // playSound() only when more than `minSpacing` seconds passed since the last play; for scene events.
    void playSoundWithDelayBetweenPlays(float minSpacing);

  protected:
    void onEnable() override { playSound(); }
    virtual void play();

  private:
    engine::Task doPlayAfterDelay();
};

// The audio manager's punch, optionally with a light guide-point vibration.
class PlayPunchSound : public engine::Behaviour {
    PP_TYPE(PlayPunchSound, engine::Behaviour)
  public:
    float delay = 0;
    float playTimestamp = 0;
    bool vibrate = false;

    static void describe(engine::TypeBuilder<PlayPunchSound>& t);

    virtual void playSound();

  protected:
    void onEnable() override { playSound(); }
    void play();

  private:
    engine::Task doPlayAfterDelay();
};

// The audio manager's talking sound, `delay` seconds after the enable and never before the next frame.
class PlayTalkingSound : public engine::Behaviour {
    PP_TYPE(PlayTalkingSound, engine::Behaviour)
  public:
    float delay = 0;

    static void describe(engine::TypeBuilder<PlayTalkingSound>& t);

    virtual void playSound();

  protected:
    void onEnable() override { playSound(); }

  private:
    engine::Task doPlay();
};

// The audio manager's swoosh, one frame after the enable.
class PlaySwooshSound : public engine::Behaviour {
    PP_TYPE(PlaySwooshSound, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<PlaySwooshSound>& t);

    virtual void playSound();

  protected:
    void onEnable() override { playSound(); }

  private:
    engine::Task doPlay();
};

// The audio manager's musical note at the enable, optionally with a light guide-point vibration.
class PlayMusicalNoteSound : public engine::Behaviour {
    PP_TYPE(PlayMusicalNoteSound, engine::Behaviour)
  public:
    bool vibrate = false;

    static void describe(engine::TypeBuilder<PlayMusicalNoteSound>& t);

    void playSound();

  protected:
    void onEnable() override { playSound(); }
};

// The audio manager's placement sound at the enable, optionally with a light guide-point vibration.
class PlayPlacementSound : public engine::Behaviour {
    PP_TYPE(PlayPlacementSound, engine::Behaviour)
  public:
    bool vibrate = false;

    static void describe(engine::TypeBuilder<PlayPlacementSound>& t);

  protected:
    void onEnable() override;
};

// "Pops" when it starts, unless any PlayPopsSound started within the last 1.25 s: every start moves the
// shared time stamp, sounding or not, so a quick run of them stays silent after the first.
class PlayPopsSound : public engine::Behaviour {
    PP_TYPE(PlayPopsSound, engine::Behaviour)
  public:
    static constexpr float kSpacing = 1.25f;
    static inline float lastTimePopsPlayed = 0;
    float delay = 0;

    static void describe(engine::TypeBuilder<PlayPopsSound>& t);

  protected:
    void start() override;
};

// The character voices, each the name of a preloaded sound of the audio manager.
enum class VoiceSound {
    Happy1,
    Happy2,
    Happy3,
    Surprised,
    Gasp,
    CartoonFall,
    Impressed,
    Understood,
    Yawn,
    OutOfBreath,
    Kiss,
    Laugh,
    Angry,
    Sad,
    AngryBabbling,
    KarateShout,
    PleasedGasp,
    Huh,
    Aww,
    Mocking,
    Crying,
    Akuku,
};

PP_ENUM(VoiceSound, {VoiceSound::Happy1, "Happy1"}, {VoiceSound::Happy2, "Happy2"},
        {VoiceSound::Happy3, "Happy3"}, {VoiceSound::Surprised, "Surprised"}, {VoiceSound::Gasp, "Gasp"},
        {VoiceSound::CartoonFall, "CartoonFall"}, {VoiceSound::Impressed, "Impressed"},
        {VoiceSound::Understood, "Understood"}, {VoiceSound::Yawn, "Yawn"},
        {VoiceSound::OutOfBreath, "OutOfBreath"}, {VoiceSound::Kiss, "Kiss"}, {VoiceSound::Laugh, "Laugh"},
        {VoiceSound::Angry, "Angry"}, {VoiceSound::Sad, "Sad"}, {VoiceSound::AngryBabbling, "AngryBabbling"},
        {VoiceSound::KarateShout, "KarateShout"}, {VoiceSound::PleasedGasp, "PleasedGasp"},
        {VoiceSound::Huh, "Huh"}, {VoiceSound::Aww, "Aww"}, {VoiceSound::Mocking, "Mocking"},
        {VoiceSound::Crying, "Crying"}, {VoiceSound::Akuku, "Akuku"})

// Plays a character voice after `delay` seconds; silent while the audio manager's voices are muted.
class PlayVoiceSound : public engine::Behaviour {
    PP_TYPE(PlayVoiceSound, engine::Behaviour)
  public:
    VoiceSound voice = VoiceSound::Happy1;
    float delay = 0;

    static void describe(engine::TypeBuilder<PlayVoiceSound>& t);

    void playSound();

  protected:
    void onEnable() override { playSound(); }
    void play();

  private:
    engine::Task doPlayAfterDelay();
};

// Stands for a voice-over line: `delay` seconds after the enable it makes the dedicated holder object
// under the level when asked to, and plays no sound.
class PlayVoiceOver : public engine::Behaviour {
    PP_TYPE(PlayVoiceOver, engine::Behaviour)
  public:
    std::string key;
    float delay = 0;
    bool createDedicatedGameObjectUnderLevel = false;

    static void describe(engine::TypeBuilder<PlayVoiceOver>& t);

  protected:
    void onEnable() override;

  private:
    engine::Task doPlayAfterDelay();
};
