#include "game/hexa/HexaUIManager.h"

#include "game/hexa/CoinView.h"
#include "game/hexa/GameView.h"
#include "game/hexa/HomeView.h"

namespace Hexa {

void UIManager::describe(engine::TypeBuilder<UIManager>& t) {
    t.field("gameView", &UIManager::gameView)
        .field("homeView", &UIManager::homeView)
        .field("coinView", &UIManager::coinView);
}

}  // namespace Hexa
