// Registers the hexagon family's popups (every BasePopup and the popups' helpers); registerHexaTypes
// calls it.
#pragma once

namespace game {

void registerHexaPopupTypes();

}  // namespace game
