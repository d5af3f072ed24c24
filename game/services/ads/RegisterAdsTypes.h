// Makes the self-driven ad stack's types findable by name, for content that names them.
#pragma once

namespace game {

// Registers the module's types and those of the modules it builds on. Call at start-up, before content
// loads; a second call does nothing.
void registerAdsTypes();

}  // namespace game
