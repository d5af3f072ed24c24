/*
 * Plays a particle burst as pure arithmetic: no particle is stored, and emit times and lives are
 * computed from the particle's index. The whole running state is playing_, time_ and
 * particlesFinished_, which play() and stop() reset together. update() advances the clock, reports
 * the particles that have ended, then either wraps the clock for a loop or stops and fires
 * onFinished.
 */
#include "engine/ui/ui_particle_image.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace engine {

void UIParticleImage::describe(TypeBuilder<UIParticleImage>& t) {
    t.field("duration", &UIParticleImage::duration)
        .field("startLifetimeMin", &UIParticleImage::startLifetimeMin)
        .field("startLifetimeMax", &UIParticleImage::startLifetimeMax)
        .field("burstCount", &UIParticleImage::burstCount)
        .field("emissionRate", &UIParticleImage::emissionRate)
        .field("playOnEnable", &UIParticleImage::playOnEnable)
        .field("loop", &UIParticleImage::loop)
        .field("onFinished", &UIParticleImage::onFinished)
        .field("onParticleFinished", &UIParticleImage::onParticleFinished)
        .operation("play", &UIParticleImage::play)
        .operation("stop", &UIParticleImage::stop);
}

void UIParticleImage::play() {
    playing_ = true;
    time_ = 0;
    particlesFinished_ = 0;
}

void UIParticleImage::stop() {
    playing_ = false;
    time_ = 0;
    particlesFinished_ = 0;
}

namespace {

// Bounds the authored numbers so a play never emits more than this many particles.
constexpr int kMaxParticles = 100000;

int emittedAtRate(float rate, float duration) {
    // Written as negated comparisons so that NaN also gives 0.
    if (!(rate > 0) || !(duration > 0)) return 0;
    // The small addend rescues products that land just under a whole number: 10 a second for 0.7 s
    // comes to 6.9999999 in floats and must count as 7.
    const double count = std::floor(double(rate) * double(duration) + 1e-4);
    // Capped while still a double, because converting an oversized value to int is undefined.
    return int(std::min<double>(count, kMaxParticles));
}

}  // namespace

int UIParticleImage::totalParticles() const {
    const int burst = std::clamp(burstCount, 0, kMaxParticles);
    return std::min(burst + emittedAtRate(emissionRate, duration), kMaxParticles);
}

int UIParticleImage::particleCount() const {
    if (!playing_) return 0;
    int emitted = 0;
    const int total = totalParticles();
    while (emitted < total && particleEmitTime(emitted) <= time_)
        ++emitted;
    return emitted - particlesFinished_;
}

float UIParticleImage::particleEmitTime(int index) const {
    const int burst = std::clamp(burstCount, 0, kMaxParticles);
    if (index < burst || !(emissionRate > 0)) return 0;
    // With a burst of 30 and a rate of 10, particle 30 leaves at 0.1 s and particle 39 at 1.0 s.
    return float(index - burst + 1) / emissionRate;
}

float UIParticleImage::particleLifetime(int index) const {
    const float low = std::min(startLifetimeMin, startLifetimeMax);
    const float high = maxStartLifetime();
    const int total = totalParticles();
    // Avoids dividing by zero for a lone particle, which gets the longest life. Otherwise five
    // particles between 1 and 3 s live 1, 1.5, 2, 2.5 and 3 s.
    if (total <= 1) return high;
    return low + (high - low) * float(index) / float(total - 1);
}

void UIParticleImage::finishEndedParticles() {
    const int count = totalParticles();
    // Emit times and lives both grow with the index, so the particles end in index order.
    while (playing_ && particlesFinished_ < count &&
           particleEmitTime(particlesFinished_) + particleLifetime(particlesFinished_) <= time_) {
        // Counted before the event, so a listener that calls play() leaves the counter at 0.
        ++particlesFinished_;
        onParticleFinished.invoke();
    }
}

void UIParticleImage::onEnable() {
    if (playOnEnable) play();
}

void UIParticleImage::onDisable() {
    stop();
}

void UIParticleImage::update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    finishEndedParticles();
    const float total = totalDuration();
    if (!playing_ || time_ < total) return;
    if (loop && total > 0) {
        // Keeps the overrun: with a total of 2 s, a clock at 2.1 s restarts at 0.1 s. The call
        // below then reports particles already ended within that carried time.
        time_ = std::fmod(time_, total);
        particlesFinished_ = 0;
        finishEndedParticles();
        return;
    }
    // State is cleared before the event so that a listener may call play() and have it stick.
    playing_ = false;
    particlesFinished_ = 0;
    onFinished.invoke();
}

}  // namespace engine

PP_TYPE_IMPL(engine::UIParticleImage)
