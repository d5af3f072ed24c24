// Makes the reward screens' types findable by name, for content that names them.
#pragma once

namespace game {

// Registers the module's types and those of the modules it builds on. Call at start-up, before content
// loads; a second call does nothing.
void registerRewardsTypes();

}  // namespace game
