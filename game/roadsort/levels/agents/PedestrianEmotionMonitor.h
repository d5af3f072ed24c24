// Lets the pedestrians of one pick-up call out to the player. Every half second, while the pick-up road is
// connected (or once the pedestrians became impatient) but does not yet pass the pick-up cells, a short
// speech bubble with a random call stands above the furthest waiting pedestrian; each bubble goes after 4
// to 6 seconds and the next poll brings a new one while it is still wanted. When the pick-up succeeds the
// furthest pedestrian shows a happy emoji, again after each break and completion. A scripted bubble is
// left alone while the road is not connected. When the road is gone the monitor takes its object away.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "engine/task/task.h"
#include "game/core/LevelStartAwareBehavior.h"
#include "game/roadsort/board/PathAgentGoals.h"
#include "game/roadsort/board/PathAgentSpawner.h"

namespace RoadSort {

class PedestrianEmotionMonitor : public LevelStartAwareBehavior {
    PP_TYPE_NAMED(PedestrianEmotionMonitor, LevelStartAwareBehavior, "RoadSort.PedestrianEmotionMonitor")
  public:
    static void describe(engine::TypeBuilder<PedestrianEmotionMonitor>& t) {
        t.field("pedestrianSpawner", &PedestrianEmotionMonitor::pedestrianSpawner)
            .field("pickingUpGoal", &PedestrianEmotionMonitor::pickingUpGoal);
    }

    static constexpr std::array<std::string_view, 5> kCalls{"Hey!", "Over here!", "Pick me up...",
                                                            "Excuse me!", "Pass by here!"};
    static constexpr float kPollSeconds = 0.5f;
    static constexpr float kCallLife = 2.0f;
    static constexpr float kCallScale = 0.6f;
    static constexpr engine::Vector3 kBubbleOffset{0.0f, 1.5f, 0.0f};
    static constexpr float kMinBubbleSeconds = 4.0f;
    static constexpr float kMaxBubbleSeconds = 6.0f;
    static constexpr float kHappyScale = 0.6f;
    static constexpr float kHappyOffsetY = 1.5f;

    engine::Handle<PathAgentSpawner> pedestrianSpawner;
    engine::Handle<PickingUpPedestriansGoal> pickingUpGoal;
    bool impatient = false;
    // The bubble shown now.
    engine::Handle<engine::GameObject> textSpeechBubble;
    // The goal's state at the last poll.
    bool isComplete = false;
    // A scripted bubble was asked for; never cleared.
    bool isCustomBubble = false;

    void initialize() override { startTask(monitor()); }
    void setImpatientAfterDelay(float delay) { startTask(doSetImpatient(delay)); }
    void showSpeechBubbleAfterDelay(float delay, std::string text, float life, float scale);
    // Nothing while a bubble is shown or no pedestrian waits; an empty text is a random call.
    void showSpeechBubble(const std::string& text, float life, float scale);
    void hideSpeechBubble();
    void showHappyEmotion();
    // One poll of the monitor.
    void poll();

    static std::string randomCall();

  private:
    engine::Task monitor();
    engine::Task doSetImpatient(float delay);
    engine::Task doShowAfterDelay(float delay, std::string text, float life, float scale);
    engine::Task doRemoveAfter(float delay, engine::Handle<engine::GameObject> bubble);
};

}  // namespace RoadSort
