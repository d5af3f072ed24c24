// The folder where the game keeps what it stores between launches (settings, captures).
//
// By default it is "$XDG_DATA_HOME/puzzle-parade", or "~/.local/share/puzzle-parade" when XDG_DATA_HOME is
// unset or not an absolute path. The app overrides it from its command line and tests point it at a
// temporary folder. The folder is not created here; whoever writes into it creates it.
#pragma once

#include <filesystem>

namespace engine {

// The folder in use: the override when one is set, otherwise defaultDataFolder().
std::filesystem::path dataFolder();

// Overrides the folder for everything that asks from now on; an empty path returns to the default.
// Stores already open keep the file they were opened on.
void setDataFolder(std::filesystem::path folder);

// The default folder, worked out from the environment on each call.
std::filesystem::path defaultDataFolder();

}  // namespace engine
