// Makes every type of the engine layer findable by name: the app calls it once at start-up.
#pragma once

namespace engine {

// Runs the registration of every engine module; a second call does nothing.
void registerAllTypes();

}  // namespace engine
