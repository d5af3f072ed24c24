// Makes the balance-scale family's types findable by name, for content that names them.
#pragma once

namespace game {

// Registers the module's types and those of the modules it builds on, and the family's code-built
// templates. Call at start-up, before content loads; a second call does nothing.
void registerBalanceScaleTypes();

}  // namespace game
