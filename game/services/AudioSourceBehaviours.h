// Components of level content that tune audio when their object is enabled: a volume fade or settings of
// one audio source, and the pitch or volume of a named sound of the audio manager (put back when the
// component is disabled, unless told otherwise).
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

// Tweens the source's volume to targetVolume over `duration` seconds.
class FadeAudioSourceVolume : public engine::Behaviour {
    PP_TYPE(FadeAudioSourceVolume, engine::Behaviour)
  public:
    engine::Handle<engine::AudioSource> audioSource;
    float targetVolume = 0;
    float duration = 0.5f;

    static void describe(engine::TypeBuilder<FadeAudioSourceVolume>& t);

  protected:
    void onEnable() override;
};

// Sets the source's volume and its blend between flat (0) and fully positional (1) sound.
class SetAudioSourceParameters : public engine::Behaviour {
    PP_TYPE(SetAudioSourceParameters, engine::Behaviour)
  public:
    engine::Handle<engine::AudioSource> source;
    float volume = 1;
    float spatialBlend = 0;

    static void describe(engine::TypeBuilder<SetAudioSourceParameters>& t);

  protected:
    void onEnable() override;
};

// On enable remembers the named sound's pitch and sets `pitch`; on disable, with restoreOnDisable, puts
// the remembered pitch back (keeping `pitch`, so the next enable sets it again).
class SetSoundPitch : public engine::Behaviour {
    PP_TYPE(SetSoundPitch, engine::Behaviour)
  public:
    std::string soundName;
    float pitch = 1;
    bool restoreOnDisable = true;
    float originalPitch = 1;

    static void describe(engine::TypeBuilder<SetSoundPitch>& t);

    void setPitch(float p);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void assignPitch();
};

// SetSoundPitch for the volume.
class SetSoundVolume : public engine::Behaviour {
    PP_TYPE(SetSoundVolume, engine::Behaviour)
  public:
    std::string soundName;
    float volume = 1;
    bool restoreOnDisable = true;
    float originalVolume = 1;

    static void describe(engine::TypeBuilder<SetSoundVolume>& t);

    void setVolume(float p);
    // Applies `volume` to the sound (the content operation "ssignVolume").
    void assignVolume();

  protected:
    void onEnable() override;
    void onDisable() override;
};
