// The traffic test level, built in code: two spawn points whose streams of cars cross in the middle of a
// ground plate, where cars old enough crash and explode. Its content wins the level kFinishSeconds after
// it loads. kTrafficTestLevelPath is its resource path; the car and the explosion are code-made templates.
#pragma once

namespace Traffic {

inline constexpr const char* kTrafficTestLevelPath = "levels/traffic_test";
inline constexpr const char* kCarPath = "traffic/car";
inline constexpr const char* kExplosionPath = "traffic/explosion";
inline constexpr float kFinishSeconds = 8.0f;

// Registers the level's and its templates' factories; a second call does nothing.
void registerTrafficTestLevel();

}  // namespace Traffic
