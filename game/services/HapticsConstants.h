// The scales the parametric (progress- and movement-driven) haptics read. They keep these start values,
// which make the parametric haptics silent, until a tuning preset of HapticStorage is loaded.
#pragma once

class HapticsConstants {
  public:
    static inline float hapticFeedbackScale = 1;
    static inline float hapticIntensityScale = 0;
    static inline float hapticSharpnessScale = 0;
    static inline float hapticIntensityRangeScale = 0;
    static inline float hapticSharpnessRangeScale = 0;
    static inline float hapticProgressChangeDelta = 0;
    static inline float hapticMaxProgressBacklog = -1;

    // Back to the start values; for tests.
    static void reset();
};
