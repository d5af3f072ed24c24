// One level button of the balance level selection: its number, its button and the padlock a locked
// (not yet reached) level shows.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace BalanceScale {

class BalanceLevelSelectionButton : public engine::Behaviour {
    PP_TYPE_NAMED(BalanceLevelSelectionButton, engine::Behaviour, "BalanceScale.BalanceLevelSelectionButton")
  public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> lockIcon;

    static void describe(engine::TypeBuilder<BalanceLevelSelectionButton>& t);

    // Switches the button component on or off; an off button is drawn dimmed under its padlock.
    void setEnabled(bool enabled);
    bool isEnabled() const;
};

}  // namespace BalanceScale
