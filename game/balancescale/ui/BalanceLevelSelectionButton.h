// One level button of the balance level selection: its number and its button.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace BalanceScale {

class BalanceLevelSelectionButton : public engine::Behaviour {
    PP_TYPE_NAMED(BalanceLevelSelectionButton, engine::Behaviour, "BalanceScale.BalanceLevelSelectionButton")
  public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Button> button;

    static void describe(engine::TypeBuilder<BalanceLevelSelectionButton>& t);

    // Switches the button component on or off; an off button is drawn dimmed.
    void setEnabled(bool enabled);
    bool isEnabled() const;
};

}  // namespace BalanceScale
