// The registry of the hexagon family's screens, set in the scene, for the components that reach a screen
// through it. No behaviour of its own.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Hexa {

class CoinView;
class GameView;
class HomeView;

class UIManager : public engine::Behaviour {
    PP_TYPE_NAMED(UIManager, engine::Behaviour, "Hexa.UIManager")
  public:
    engine::Handle<GameView> gameView;
    engine::Handle<HomeView> homeView;
    engine::Handle<CoinView> coinView;

    static void describe(engine::TypeBuilder<UIManager>& t);
};

}  // namespace Hexa
