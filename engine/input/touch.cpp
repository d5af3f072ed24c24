/*
 * Maps a touch phase to a string literal, which the caller must not free; a value outside the enum
 * gives "Unknown".
 */
#include "engine/input/touch.h"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace engine
