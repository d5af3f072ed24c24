#include "engine/ui/ui_particle_image.h"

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
        .operation("play", &UIParticleImage::play)
        .operation("stop", &UIParticleImage::stop);
}

void UIParticleImage::play() {
    playing_ = true;
    time_ = 0;
}

void UIParticleImage::stop() {
    playing_ = false;
    time_ = 0;
}

int UIParticleImage::particleCount() const {
    return playing_ ? burstCount : 0;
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
    const float total = totalDuration();
    if (time_ < total) return;
    if (loop && total > 0) {
        time_ = std::fmod(time_, total);
        return;
    }
    playing_ = false;
    onFinished.invoke();
}

}  // namespace engine
