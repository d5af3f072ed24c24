// Switches the background music when it starts: after `delay` seconds of game time it asks the audio
// manager for the track `musicType` (the content field "type"), faded over `transitionDuration` to
// `volumeScale` of the music volume. Nothing plays when there is no audio manager then (or the `music`
// feature flag is off).
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/services/MusicType.h"

class PlayMusic : public engine::Behaviour {
    PP_TYPE(PlayMusic, engine::Behaviour)
  public:
    MusicType musicType = MusicType::Puzzle1;  // the content field "type"
    float transitionDuration = 0.5f;
    float volumeScale = 1;
    float delay = 0;

    static void describe(engine::TypeBuilder<PlayMusic>& t) {
        t.field("type", &PlayMusic::musicType)
            .field("transitionDuration", &PlayMusic::transitionDuration)
            .field("volumeScale", &PlayMusic::volumeScale)
            .field("delay", &PlayMusic::delay);
    }

  protected:
    void start() override;

  private:
    engine::Task doPlayMusic();
};

// Stops the background music (faded, forgetting the track) when it starts.
class StopMusic : public engine::Behaviour {
    PP_TYPE(StopMusic, engine::Behaviour)
  public:
    static void describe(engine::TypeBuilder<StopMusic>&) {}

  protected:
    void start() override;
};

// With stopMusic, stops the background music three ends of frame after each enable, once the level's
// other starts have run. forceStory is carried for content and changes nothing audible.
class CustomizeMusic : public engine::Behaviour {
    PP_TYPE(CustomizeMusic, engine::Behaviour)
  public:
    bool stopMusic = false;
    bool forceStory = false;

    static void describe(engine::TypeBuilder<CustomizeMusic>& t) {
        t.field("stopMusic", &CustomizeMusic::stopMusic).field("forceStory", &CustomizeMusic::forceStory);
    }

  protected:
    void onEnable() override;

  private:
    engine::Task doStopMusic();
};
