// A hint mark over (or under) a weight stack: placed when it starts, bobbing up and down above the stack's
// top, or standing still under it.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace BalanceScale {
class WeightStack;
}

namespace Hint {

class WeightStackHintArrow : public engine::Behaviour {
    PP_TYPE_NAMED(WeightStackHintArrow, engine::Behaviour, "Hint.WeightStackHintArrow")
  public:
    static constexpr float kAboveStack = 0.55f;
    static constexpr float kUnderStack = 0.8f;
    static constexpr float kBobHeight = 0.1f;
    static constexpr float kBobSeconds = 0.5f;

    engine::Handle<BalanceScale::WeightStack> stack;
    bool underStack = false;

    static void describe(engine::TypeBuilder<WeightStackHintArrow>& t);

    // Colours the first renderer on the mark or up to five levels below it.
    void setColor(engine::Color color);

  protected:
    void start() override;
};

}  // namespace Hint
