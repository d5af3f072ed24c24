// Makes the traffic puzzle's types and the car tilt findable by name, for content that names them.
#pragma once

namespace game {

// Registers the module's types and those of the modules it builds on; a second call does nothing.
void registerGridTrafficTypes();

}  // namespace game
