// A row of weight icons that climb over each other: the first icon jumps onto the top of the next, then
// the next, spinning once each time; when it has passed the last one it drops into the last place while
// the others slide one place forward, and the next icon starts. Runs while the component is active and
// enabled, starting `animationDelay` seconds after it first runs.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"

namespace engine {
class Image;
}

namespace BalanceScale {

class WeightIconAnimation : public engine::Behaviour {
    PP_TYPE_NAMED(WeightIconAnimation, engine::Behaviour, "BalanceScale.WeightIconAnimation")
  public:
    static constexpr float kSpinSeconds = 0.35f;
    static constexpr float kSlideSeconds = 0.25f;

    std::vector<engine::Handle<engine::Image>> weightIcons;
    float jumpPower = 5;
    float duration = 0.25f;
    int currentIndex = 0;
    int targetIndex = 1;
    // The icons' places in the row, first to last, remembered as the first climb reaches them.
    std::vector<engine::Vector2> originalAnchorPositions;
    float period = 0.3f;
    float animationDelay = 0;

    static void describe(engine::TypeBuilder<WeightIconAnimation>& t);

    void jump();

  protected:
    void start() override;

  private:
    engine::Task doAnimate();
    void rememberPosition(size_t index);
};

}  // namespace BalanceScale
