// The background music tracks; None is silence.
#pragma once

#include "engine/scene/field_codec.h"

enum class MusicType { Puzzle1 = 0, Puzzle2 = 1, None = 2 };

PP_ENUM(MusicType, {MusicType::Puzzle1, "Puzzle1"}, {MusicType::Puzzle2, "Puzzle2"},
        {MusicType::None, "None"})
