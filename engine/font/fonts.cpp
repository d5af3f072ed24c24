/*
 * Resolves font names to open faces and owns those faces in one process-wide state guarded by a
 * mutex. `Fonts::face` tries each alternative of a name and then the default font, each through
 * `findLocked`, which remembers hits and misses alike. `setSearchFolders` and `reset` drop that
 * memory and destroy the faces, so pointers returned earlier must not be used after either call.
 */
#include "engine/font/fonts.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#include "engine/log/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct State {
    std::mutex mutex;
    std::optional<std::vector<fs::path>> folders;             // unset: the defaults
    std::map<std::string, std::unique_ptr<FontFace>> opened;  // by name; null when there is no file
    std::set<std::string> logged;
};
State& state() {
    // Built on first use, which C++ guarantees happens once even when several threads arrive
    // together.
    static State s;
    return s;
}

std::vector<fs::path> defaultFolders() {
    std::vector<fs::path> out;
    if (const char* env = std::getenv("PP_FONT_DIR"); env && *env) {
        const std::string list = env;
        size_t start = 0;
        // Empty pieces are skipped: "/a::/b" yields "/a" and "/b". The final piece ends at the
        // string's size, which moves `start` past it and ends the loop.
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) out.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    out.emplace_back(Fonts::kSystemFolder);
    out.emplace_back(Fonts::kRoundedFolder);
    return out;
}

std::vector<fs::path> foldersLocked(State& s) {
    return s.folders ? *s.folders : defaultFolders();
}

// Opens the first readable file for the name; null when none.
std::unique_ptr<FontFace> openNamed(State& s, const std::string& name) {
    for (const fs::path& folder : foldersLocked(s)) {
        const fs::path file = folder / (name + ".ttf");
        // With an error code the check does not throw, so a missing or unreadable folder just
        // means trying the next one.
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::string error;
        if (auto face = FontFace::open(file, &error)) return face;
        // A file FreeType rejects does not end the search; a later folder may hold a usable one of
        // the same name.
        Log::warning("Font file " + file.string() + " cannot be used: " + error);
    }
    return nullptr;
}

FontFace* findLocked(State& s, const std::string& name) {
    auto found = s.opened.find(name);
    // A miss is stored as null, so the folders are searched once per name. A font file added later
    // goes unnoticed until the folders are set again or reset.
    if (found == s.opened.end()) found = s.opened.emplace(name, openNamed(s, name)).first;
    return found->second.get();
}

std::string folderList(State& s) {
    std::string out;
    for (const fs::path& folder : foldersLocked(s))
        out += (out.empty() ? "" : ", ") + folder.string();
    return out;
}

}  // namespace

bool Fonts::isValidName(const std::string& name) {
    // Refusing a leading dot rules out "..", and '/' is not among the accepted characters, so the
    // name stays a single file name within its folder.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (unsigned char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

FontFace* Fonts::face(const std::string& name) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The default font skips this block, so its absence produces only the warning further down.
    if (!name.empty() && name != kDefaultFont) {
        for (size_t start = 0; start <= name.size();) {
            size_t end = name.find('|', start);
            if (end == std::string::npos) end = name.size();
            const std::string part = name.substr(start, end - start);
            // An empty or invalid alternative counts as not found, so "A||B" tries A and then B.
            if (FontFace* named = isValidName(part) ? findLocked(s, part) : nullptr) return named;
            start = end + 1;
        }
        // The key is the whole requested string, so two lists sharing a missing alternative each
        // get their own warning.
        if (s.logged.insert(name).second)
            Log::warning("No font file for \"" + name + "\" in " + folderList(s) + "; using " + kDefaultFont);
    }
    if (FontFace* fallback = findLocked(s, kDefaultFont)) return fallback;
    if (s.logged.insert(kDefaultFont).second)
        Log::warning(std::string("No font file ") + kDefaultFont + ".ttf in " + folderList(s) +
                     ": text draws with the built-in bitmap font");
    return nullptr;
}

std::vector<fs::path> Fonts::searchFolders() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return foldersLocked(s);
}

void Fonts::setSearchFolders(std::vector<fs::path> folders) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // An empty list still counts as set and leaves nowhere to search, unlike `reset`, which brings
    // the default folders back.
    s.folders = std::move(folders);
    s.opened.clear();
    s.logged.clear();
}

void Fonts::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.folders.reset();
    s.opened.clear();
    s.logged.clear();
}

}  // namespace engine
