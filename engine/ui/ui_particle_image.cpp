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

int UIParticleImage::particleCount() const {
    return playing_ ? std::max(burstCount, 0) - particlesFinished_ : 0;
}

float UIParticleImage::particleLifetime(int index) const {
    const float low = std::min(startLifetimeMin, startLifetimeMax);
    const float high = maxStartLifetime();
    if (burstCount <= 1) return high;
    return low + (high - low) * float(index) / float(burstCount - 1);
}

void UIParticleImage::finishEndedParticles() {
    const int count = std::max(burstCount, 0);
    // Lives grow with the index, so the particles end in index order.
    while (playing_ && particlesFinished_ < count && particleLifetime(particlesFinished_) <= time_) {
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
        time_ = std::fmod(time_, total);
        particlesFinished_ = 0;
        finishEndedParticles();
        return;
    }
    playing_ = false;
    particlesFinished_ = 0;
    onFinished.invoke();
}

}  // namespace engine

PP_TYPE_IMPL(engine::UIParticleImage)
