// The built-in pieces of the board hints, made by code under their resource paths: the trail the hint's
// hand draws along a road (a trail renderer whose material takes the road's colour, fading along its
// length) and the hand image on the HUD that follows the trail's head (an ImageFollowingWorldTarget with a
// pointing finger whose tip sits on the followed point).
#pragma once

namespace RoadSort {

struct HintTemplates {
    static inline const char* const kTrail = "roadsort/templates/board_hint_trail";
    static inline const char* const kHand = "roadsort/templates/board_hint_hand";

    // A second call does nothing.
    static void registerFactories();
};

}  // namespace RoadSort
