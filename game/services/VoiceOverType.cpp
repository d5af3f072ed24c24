/*
 * Maps each voice-over speaker to a fixed name, and any other value to an empty string.
 */
#include "game/services/VoiceOverType.h"

const char* voiceOverTypeName(VoiceOverType type) {
    switch (type) {
        case VoiceOverType::Male:
            return "Male";
        case VoiceOverType::Female:
            return "Female";
        case VoiceOverType::Enemy:
            return "Enemy";
    }
    return "";
}
