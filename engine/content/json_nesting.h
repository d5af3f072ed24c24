// How deep a JSON text nests its arrays and objects, and the deepest a file the engine reads may go:
// deeper text is refused before it is parsed, so neither the parser nor code that walks or writes a parsed
// document recursively can run out of stack on a hostile or broken file.
#pragma once

#include <string_view>

namespace engine {

constexpr int kMaxContentDepth = 128;

// The deepest nesting of arrays and objects, counted outside strings (a flat object is 1); counting stops
// as soon as it passes `limit`.
int jsonNestingDepth(std::string_view text, int limit = kMaxContentDepth);

}  // namespace engine
