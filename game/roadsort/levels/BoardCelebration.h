// The common opening of a solved board's sequences: the board is marked completed, an effect bursts over
// it, the camera tilts a little and moves quicker, a typed headline shows, and the board's single car (the
// special agent) is picked to drive on faster.
#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentSpawner.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/board/RoadSortBoard.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"

namespace engine {
class Transform;
}

namespace RoadSort {

class PerfectTextEffect;
class RoadSortLevel;
class RoadLevelGenerator;

struct BoardCelebration {
    // The effect rises this far over the board's centre.
    static constexpr float kEffectHeight = 5.5f;
    // The celebration's camera tilt (pitch down, yaw up) in degrees and its quicker smoothing.
    static constexpr float kTiltDegrees = 5.0f;
    static constexpr float kMoveSmoothTime = 0.075f;
    static constexpr float kHeadlineSeconds = 3.0f;

    engine::Handle<RoadSortLevel> level;
    engine::Handle<RoadSortBoard> board;
    engine::Handle<RoadBoardCameraController> cameraController;
    engine::Handle<CameraMultiTargetDefinition> cameraDefinition;
    engine::Handle<PathAgentSpawner> firstSpawner;
    engine::Handle<PathAgent> specialAgent;
    engine::Handle<PerfectTextEffect> headline;

    // Runs the opening on `board`, with the headline and the special agent's speed.
    static BoardCelebration open(RoadSortBoard* board, const std::string& title, const std::string& subtitle,
                                 float specialAgentSpeed);
    // The first spawner's only agent becomes the special agent (and drives at `speed`); false when the
    // spawner holds none or several.
    bool pickSpecialAgent(float speed);
    // Takes the opening's tilt back.
    void untilt() const;
    // Makes `target` the camera definition's only object and assigns the definition.
    void follow(engine::GameObject* target) const;
    void assignCamera() const;
    // Takes the headline off at once (while it shows it would show through the level-complete screen).
    void removeHeadline() const;

    // The first agent spawner recorded for the board, none when there is none.
    static PathAgentSpawner* firstSpawnerOf(const BoardGenerationRecord* meta);
    // Where the level's texts go: the HUD's safe area, else the HUD, else the level.
    static engine::Transform* textParent(RoadSortLevel* level);
};

}  // namespace RoadSort
