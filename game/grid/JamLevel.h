// The grid puzzles' level kind: a plain object without fields or operations of its own, known to the type
// registry by name.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Jam::Level {

class JamLevel : public engine::Object {
    PP_TYPE_NAMED(JamLevel, engine::Object, "Jam.Level.JamLevel")
};

}  // namespace Jam::Level
