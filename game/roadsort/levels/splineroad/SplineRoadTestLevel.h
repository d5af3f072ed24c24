// The spline-road test level, built in code: two coloured roads that cross on a small grid, the green one
// with a movable stretch whose guide points the player drags two cells aside; once every handle has
// reached its goal the level is won. kSplineRoadTestLevelPath is its resource path; the tunnels and the car
// its registry names are code-made templates too.
#pragma once

namespace SplineRoad {

inline constexpr const char* kSplineRoadTestLevelPath = "levels/spline_road_test";
inline constexpr const char* kTunnelEntrancePath = "splineroad/tunnel_entrance";
inline constexpr const char* kTunnelExitPath = "splineroad/tunnel_exit";
inline constexpr const char* kCarPath = "splineroad/car";

// Registers the level's and its templates' factories; a second call does nothing.
void registerSplineRoadTestLevel();

}  // namespace SplineRoad
