// A burst of UI particles drawn in the canvas (the UI particle package). As state: one burst of
// burstCount particles at play time, each living between startLifetimeMin and startLifetimeMax seconds
// of game time; the emitter runs for `duration`. With playOnEnable (default) it plays each time it is
// enabled (activating the object plays it). Without loop, once duration + maxStartLifetime() has passed
// it stops and fires onFinished; with loop it starts over. Disabling stops it silently.
#pragma once

#include "engine/content/persistent_event.h"
#include "engine/ui/graphic.h"

namespace engine {

class UIParticleImage : public Graphic {
    PP_TYPE(UIParticleImage, Graphic)
  public:
    static void describe(TypeBuilder<UIParticleImage>& t);

    float duration = 1;
    float startLifetimeMin = 1;
    float startLifetimeMax = 1;
    int burstCount = 30;
    bool playOnEnable = true;
    bool loop = false;
    PersistentEvent<> onFinished;

    float maxStartLifetime() const {
        return startLifetimeMax > startLifetimeMin ? startLifetimeMax : startLifetimeMin;
    }
    // Duration plus the longest particle life: when the last particle is gone.
    float totalDuration() const { return duration + maxStartLifetime(); }
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Particles alive now (all of the burst while the emitter or its particles run).
    int particleCount() const;

    UIParticleImage() { raycastTarget = false; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    bool playing_ = false;
    float time_ = 0;
};

}  // namespace engine
