/*
 * Registers the button field and the MoreCoins operation by name, and answers that operation with
 * the click sound alone.
 */
#include "game/hexa/PopupMoreCoin.h"

#include "game/hexa/HexaAudioManager.h"

namespace Hexa {

void PopupMoreCoin::describe(engine::TypeBuilder<PopupMoreCoin>& t) {
    t.field("moreCoinBtn", &PopupMoreCoin::moreCoinBtn).operation("MoreCoins", &PopupMoreCoin::moreCoins);
}

void PopupMoreCoin::moreCoins() {
    AudioManager::play(&AudioManager::clickSound);
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::PopupMoreCoin)
