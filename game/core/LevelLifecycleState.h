// The states a level steps its level-aware components through while it loads, in the order of the main
// sequence: GenerateChildPlaceholders, Preloading (in waves), Loaded, Started, PostStart. A listener that
// registers after loading has finished gets Preloading, Loaded, Started and, a frame later, PostStart.
// Unloaded is never sent.
#pragma once

#include "engine/scene/field_codec.h"

enum class LevelLifecycleState {
    Preloading = 0,
    GenerateChildPlaceholders = 1,
    Loaded = 2,
    Started = 3,
    PostStart = 4,
    Unloaded = 5,
};

PP_ENUM(LevelLifecycleState, {LevelLifecycleState::Preloading, "Preloading"},
        {LevelLifecycleState::GenerateChildPlaceholders, "GenerateChildPlaceholders"},
        {LevelLifecycleState::Loaded, "Loaded"}, {LevelLifecycleState::Started, "Started"},
        {LevelLifecycleState::PostStart, "PostStart"}, {LevelLifecycleState::Unloaded, "Unloaded"})
