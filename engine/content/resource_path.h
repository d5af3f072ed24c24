// Resource paths and the content root.
// A resource path names one content file relative to the content root, without its ".json" ending:
// "templates/car" is the file <root>/templates/car.json. Paths use '/', are relative and never leave the
// root: empty parts, "." and "..", absolute paths, backslashes, control characters (NUL included) and
// ':' are refused, so outside input can never choose a file elsewhere.
//
// The content root is, in this order: the folder set with ContentRoot::set (the app's command line,
// tests), the PP_CONTENT_DIR environment variable, "content" in the current folder, the first "content"
// folder found walking up from the executable's folder (a build folder in the source tree), or the
// source tree's content folder recorded when the build was configured (a build folder elsewhere).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// True when `path` is a safe resource path; otherwise `why` (when given) says what is wrong.
bool isValidResourcePath(std::string_view path, std::string* why = nullptr);

// True when `name` is one safe path part (a scene name, a file name made from an object name).
bool isValidResourceName(std::string_view name);

class ContentRoot {
  public:
    // The folder content is read from (found on first use, see above).
    static std::filesystem::path get();
    // Overrides the folder (app command line, tests); an empty path goes back to the automatic choice.
    static void set(std::filesystem::path folder);
    // The source tree's content folder recorded when the build was configured.
    static std::filesystem::path configuredFolder();
    // The file of a valid resource path: <root>/<path>.json.
    static std::filesystem::path fileFor(std::string_view resourcePath);
};

// The file name of a resource as errors show it, relative to the content root: "templates/car.json".
std::string contentFileName(std::string_view resourcePath);

}  // namespace engine
