// The font files text is drawn with, found by name in the font folders: a name is a file name without
// its ".ttf" ending ("DejaVuSans-Bold"); the empty name is the default font. Fonts open on first use and
// stay open. A name without a file uses the default font; when the default font has no file either,
// face() gives null and text draws with the built-in bitmap font (engine/render/bitmap_font.h). Each
// missing font is logged once.
//
// A name may list alternatives separated by '|' ("Comfortaa-Bold|DejaVuSans-Bold"): the first with a
// file is used, and the default font when none has one.
//
// The folders are, in order, those of PP_FONT_DIR (a ':'-separated list) when set, then the system's
// DejaVu folder (Debian's fonts-dejavu-core) and its Comfortaa folder (fonts-comfortaa), both installed
// by scripts/setup.sh.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/font/font_face.h"

namespace engine {

class Fonts {
  public:
    static constexpr const char* kDefaultFont = "DejaVuSans";
    static constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kRoundedFolder = "/usr/share/fonts/truetype/comfortaa";

    // The face for a font name, or null when not even the default font has a file.
    static FontFace* face(const std::string& name);
    static std::vector<std::filesystem::path> searchFolders();
    // Replaces the folders (tests) and forgets the fonts opened and the missing ones logged.
    static void setSearchFolders(std::vector<std::filesystem::path> folders);
    // Back to the folders above.
    static void reset();
    // Whether a name can name a font file: letters, digits, '-', '_', '.', ' ', not starting with '.'.
    static bool isValidName(const std::string& name);
};

}  // namespace engine
