// How a pedestrian moves, and the animation trigger a body plays for one movement.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/field_codec.h"

namespace RoadSort {

// Gives each pedestrian movement a fixed 32-bit value and lets a MovementAnimationTrigger pair one
// with the trigger text to play for it. A trigger entry with nothing set means Idle with an empty
// trigger.
enum class PedestrianMovement : int32_t {
    Idle = 0,
    Forward = 1,
    Backwards = 2,
    Sitting = 3,
    Wave = 4,
    Talk = 5
};

struct MovementAnimationTrigger {
    PedestrianMovement movement = PedestrianMovement::Idle;
    std::string trigger;
    static void describe(engine::StructBuilder<MovementAnimationTrigger>& b) {
        b.field("movement", &MovementAnimationTrigger::movement)
            .field("trigger", &MovementAnimationTrigger::trigger);
    }
};

}  // namespace RoadSort

// Each enumerator is tied to its text name here, so a movement added to the enum needs a pair
// added here too.
PP_ENUM(RoadSort::PedestrianMovement, {RoadSort::PedestrianMovement::Idle, "Idle"},
        {RoadSort::PedestrianMovement::Forward, "Forward"},
        {RoadSort::PedestrianMovement::Backwards, "Backwards"},
        {RoadSort::PedestrianMovement::Sitting, "Sitting"}, {RoadSort::PedestrianMovement::Wave, "Wave"},
        {RoadSort::PedestrianMovement::Talk, "Talk"})
