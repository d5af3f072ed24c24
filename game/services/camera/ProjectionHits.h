// The extent of a set of targets on one axis of the rig's projection plane: the largest and smallest
// coordinate their view cones reach.
#pragma once

struct ProjectionHits {
    float max = 0;
    float min = 0;

    // Widened by paddingToMax above and paddingToMin below; the receiver is unchanged.
    ProjectionHits addPadding(float paddingToMax, float paddingToMin) const {
        return {max + paddingToMax, min - paddingToMin};
    }
};
