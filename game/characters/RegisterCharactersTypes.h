// Makes the character types (placeholders, the configurable character, ragdoll behaviours, customizations)
// findable by name, for content that names them.
#pragma once

namespace game {

// Registers the module's types and those of the modules it builds on. Call at start-up, before content
// loads; a second call does nothing.
void registerCharactersTypes();

}  // namespace game
