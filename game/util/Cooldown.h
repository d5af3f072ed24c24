// A rate limiter on unscaled time: the time scale and pauses do not stretch it. The first request passes.
#pragma once

class Cooldown {
  public:
    explicit Cooldown(float duration) : duration_(duration) {}

    // True, and the time recorded, when more than `duration` unscaled seconds passed since the last
    // successful activation; otherwise false and nothing recorded.
    bool canActivate();

  private:
    float duration_;
    float lastActivation_ = -100.0f;
};
