/*
 * Works out the folder for stored data: an override if one is set, otherwise a path built from the
 * environment or the user's password entry. The override is shared by all threads and is read and
 * written under one mutex.
 */
#include "engine/settings/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kFolderName = "puzzle-parade";

// Function-local statics exist from their first use, so static initialisers elsewhere can already
// call in.
std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& overrideFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path defaultDataFolder() {
    // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
        std::filesystem::path base = xdg;
        if (base.is_absolute()) return base / kFolderName;
    }
    std::filesystem::path home = homeFolder();
    // Without any home the folder is relative to the working directory.
    if (home.empty()) return std::filesystem::path(kFolderName);
    return home / ".local" / "share" / kFolderName;
}

std::filesystem::path dataFolder() {
    {
        std::lock_guard lock(overrideMutex());
        // The copy to return is made while the lock is still held.
        if (!overrideFolder().empty()) return overrideFolder();
    }
    return defaultDataFolder();
}

void setDataFolder(std::filesystem::path folder) {
    std::lock_guard lock(overrideMutex());
    overrideFolder() = std::move(folder);
}

}  // namespace engine
