// A std::string field that holds a resource path (loaded later by code):
//   t.field("levelPrefabPath", &LevelDefinition::levelPrefabPath, resourcePathField());
// Reading content refuses a path that is not a safe resource path with one error naming the file and the
// field, and leaves the field as it was; an empty string stands for none. Written and cloned as a string.
#pragma once

#include "engine/scene/field_codec.h"

namespace engine {

const ValueCodec& resourcePathField();

}  // namespace engine
