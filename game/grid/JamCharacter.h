// The grid puzzles' character kind: a plain object without fields or operations of its own, known to the
// type registry by name.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Jam::Character {

class JamCharacter : public engine::Object {
    PP_TYPE_NAMED(JamCharacter, engine::Object, "Jam.Character.JamCharacter")
};

}  // namespace Jam::Character
