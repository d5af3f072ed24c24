// Who speaks a voice-over; the name is the folder of its clips under "VoiceOver/".
#pragma once

#include "engine/scene/field_codec.h"

enum class VoiceOverType { Male, Female, Enemy };

const char* voiceOverTypeName(VoiceOverType type);

PP_ENUM(VoiceOverType, {VoiceOverType::Male, "Male"}, {VoiceOverType::Female, "Female"},
        {VoiceOverType::Enemy, "Enemy"})
