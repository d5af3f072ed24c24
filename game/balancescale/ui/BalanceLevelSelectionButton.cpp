/*
 * Keeps the padlock and the button component in step, so that a level is either open and clickable
 * or locked and dimmed.
 */
#include "game/balancescale/ui/BalanceLevelSelectionButton.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/UIUtils.h"

namespace BalanceScale {

void BalanceLevelSelectionButton::describe(engine::TypeBuilder<BalanceLevelSelectionButton>& t) {
    t.field("levelText", &BalanceLevelSelectionButton::levelText)
        .field("button", &BalanceLevelSelectionButton::button)
        .field("lockIcon", &BalanceLevelSelectionButton::lockIcon);
}

void BalanceLevelSelectionButton::setEnabled(bool enabled) {
    // Set before the early return below, so the padlock is right even when the button is missing
    // or already in the wanted state.
    if (engine::GameObject* lock = lockIcon.get()) lock->setActive(!enabled);
    engine::Button* b = button.get();
    if (!b || b->enabled() == enabled) return;
    b->setEnabled(enabled);
    // Reached only on a change from on to off, so repeated calls do not style the button again.
    if (!enabled) UIUtils::styleButtonsAsDisabled({b});
}

bool BalanceLevelSelectionButton::isEnabled() const {
    const engine::Button* b = button.get();
    // A missing button counts as disabled.
    return b && b->enabled();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::BalanceLevelSelectionButton)
