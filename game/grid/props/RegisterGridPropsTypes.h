// Makes the path-bound props and touch bumps findable by name, for content that names them.
#pragma once

namespace game {

// Registers the module's types and those of the modules it builds on; a second call does nothing.
void registerGridPropsTypes();

}  // namespace game
