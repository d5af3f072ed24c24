// The built-in pieces of the board hints and dressing, made by code under their resource paths: the trail
// the hint's hand draws along a road (a trail renderer whose material takes the road's colour, fading along
// its length), the hand image on the HUD that follows the trail's head (an ImageFollowingWorldTarget with a
// pointing finger whose tip sits on the followed point) and one piece of a walkway's fence (a
// PathBarrierView: a low rail one unit long along z, in the barrier's colour).
#pragma once

namespace RoadSort {

struct HintTemplates {
    static inline const char* const kTrail = "roadsort/templates/board_hint_trail";
    static inline const char* const kHand = "roadsort/templates/board_hint_hand";
    static inline const char* const kBarrierLine = "roadsort/templates/barrier_line";

    // A second call does nothing.
    static void registerFactories();
};

}  // namespace RoadSort
