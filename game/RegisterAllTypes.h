// Makes every type of the game layer findable by name: the app calls it once at start-up.
#pragma once

namespace game {

// Runs the registration of every game module; a second call does nothing.
void registerAllTypes();

}  // namespace game
