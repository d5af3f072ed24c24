/*
 * Checks resource paths and names as plain text and turns paths into files under one content root.
 * The root is decided lazily: get returns the override when one is set, otherwise it runs findRoot
 * once and keeps the answer in a function-local static. fileFor does no checking of its own, so a
 * path must have passed isValidResourcePath first.
 */
#include "engine/content/resource_path.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxPathLength = 512;

std::optional<fs::path>& overrideRoot() {
    static std::optional<fs::path> root;
    return root;
}

std::optional<fs::path>& foundRoot() {
    static std::optional<fs::path> root;
    return root;
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

fs::path executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path findRoot() {
    if (const char* env = std::getenv("PP_CONTENT_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (!ec && isFolder(here / "content")) return here / "content";
    // Walks from the executable's folder up to the filesystem root. An unreadable link gives an
    // empty path and skips the loop; the parent of "/" is "/" itself, so the equality test is what
    // ends the walk there.
    for (fs::path dir = executableFolder(); !dir.empty(); dir = dir.parent_path()) {
        if (isFolder(dir / "content")) return dir / "content";
        if (dir == dir.parent_path()) break;
    }
    if (const fs::path configured = ContentRoot::configuredFolder(); isFolder(configured)) return configured;
    // Nothing found: the current folder's "content", so errors name a sensible place.
    return (ec ? fs::path(".") : here) / "content";
}

}  // namespace

bool isValidResourceName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxPathLength) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

bool isValidResourcePath(std::string_view path, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return refuse("the path is empty");
    if (path.size() > kMaxPathLength) return refuse("the path is longer than 512 characters");
    if (path.front() == '/') return refuse("the path is absolute (it must be relative to the content root)");
    for (unsigned char c : path) {
        if (c == '\\') return refuse("the path holds a backslash (use '/')");
        if (c < 0x20 || c == 0x7f) return refuse("the path holds a control character");
        if (c == ':') return refuse("the path holds ':'");
    }
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2,
    // equal to the size, and finds an empty part. For "a/b" the last part ends at 3, start becomes
    // 4 and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty()) return refuse("the path has an empty part");
        if (part == "." || part == "..") return refuse("the path has a '.' or '..' part");
        start = end + 1;
    }
    return true;
}

fs::path ContentRoot::get() {
    if (overrideRoot()) return *overrideRoot();
    // The search result is kept, so clearing an override later returns to this folder without
    // searching again.
    if (!foundRoot()) foundRoot() = findRoot();
    return *foundRoot();
}

fs::path ContentRoot::configuredFolder() {
    return fs::path(PP_SOURCE_CONTENT_DIR);
}

void ContentRoot::set(fs::path folder) {
    if (folder.empty())
        overrideRoot().reset();
    else
        overrideRoot() = std::move(folder);
}

fs::path ContentRoot::fileFor(std::string_view resourcePath) {
    return get() / (std::string(resourcePath) + ".json");
}

std::string contentFileName(std::string_view resourcePath) {
    return std::string(resourcePath) + ".json";
}

}  // namespace engine
