// A burst of UI particles drawn in the canvas (the UI particle package). As state: one burst of
// burstCount particles at play time, each living between startLifetimeMin and startLifetimeMax seconds
// of game time, then emissionRate particles a second while the emitter runs for `duration` (the k-th of
// them leaves at k / emissionRate s; floor(emissionRate * duration) in all). Particle k of the n of a play
// lives min + (max - min) * k / (n - 1), so the lives are spread evenly and the same on every run. As each
// particle's life ends onParticleFinished fires once for it, in the order they end. With playOnEnable
// (default) it plays each time it is enabled (activating the object plays it). Without loop, once duration +
// maxStartLifetime() has passed it stops and fires onFinished; with loop it starts over with a fresh burst.
// Disabling stops it silently.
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
    // Particles a second after the burst, while the emitter runs; 0 emits none. Negative reads as 0.
    float emissionRate = 0;
    bool playOnEnable = true;
    bool loop = false;
    PersistentEvent<> onFinished;
    // Once per particle, when its life ends.
    PersistentEvent<> onParticleFinished;

    float maxStartLifetime() const {
        return startLifetimeMax > startLifetimeMin ? startLifetimeMax : startLifetimeMin;
    }
    // Duration plus the longest particle life: when the last particle is gone.
    float totalDuration() const { return duration + maxStartLifetime(); }
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    void setEmissionRate(float rate) { emissionRate = rate; }
    // Particles a play emits: the burst and those emitted at the rate over the duration.
    int totalParticles() const;
    // Particles emitted and not yet ended (none while stopped).
    int particleCount() const;
    // When particle `index` leaves the emitter, seconds after play: 0 for the burst.
    float particleEmitTime(int index) const;
    // The life of particle `index` of a play, in seconds.
    float particleLifetime(int index) const;

    UIParticleImage() { raycastTarget = false; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    // Fires onParticleFinished for every particle whose life ended by time_.
    void finishEndedParticles();

    bool playing_ = false;
    float time_ = 0;
    int particlesFinished_ = 0;
};

}  // namespace engine
