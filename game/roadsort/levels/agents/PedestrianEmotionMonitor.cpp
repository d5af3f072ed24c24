/*
 * Polls the pick-up goal at a fixed interval and turns changes in it into a speech bubble or a
 * happy emoji over the furthest pedestrian. The handle textSpeechBubble is the shared state: poll,
 * scripted lines and removal timers go through it, so at most one bubble is current. Delayed tasks
 * only set flags or call the same show and hide methods.
 */
#include "game/roadsort/levels/agents/PedestrianEmotionMonitor.h"

#include "engine/random/rand.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentVisual.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/ui/TextSpeechBubble.h"

namespace RoadSort {

std::string PedestrianEmotionMonitor::randomCall() {
    // The integer range has to exclude its upper bound, or the index could run one past the last
    // call.
    return std::string(kCalls[size_t(engine::Rand::range(0, int(kCalls.size())))]);
}

engine::Task PedestrianEmotionMonitor::monitor() {
    // The wait comes first, so nothing is judged before one interval has passed. Disabling the
    // component ends the loop, and it takes a new call of monitor to resume.
    while (isActiveAndEnabled()) {
        co_await engine::waitSeconds(kPollSeconds);
        poll();
    }
}

engine::Task PedestrianEmotionMonitor::doSetImpatient(float delay) {
    co_await engine::waitSeconds(delay);
    // Takes effect at the next poll, which then wants a bubble even though the road is not
    // connected.
    impatient = true;
}

void PedestrianEmotionMonitor::showSpeechBubbleAfterDelay(float delay, std::string text, float life,
                                                          float scale) {
    // Set at once, not when the line appears. Without it a poll on an unconnected road with
    // patient pedestrians would want no bubble and remove the scripted line.
    isCustomBubble = true;
    startTask(doShowAfterDelay(delay, std::move(text), life, scale));
}

engine::Task PedestrianEmotionMonitor::doShowAfterDelay(float delay, std::string text, float life,
                                                        float scale) {
    co_await engine::waitSeconds(delay);
    // Dropped if another bubble is still up at that moment.
    showSpeechBubble(text, life, scale);
}

void PedestrianEmotionMonitor::poll() {
    const PickingUpPedestriansGoal* goal = pickingUpGoal.get();
    const DrawablePathGroup* group = goal ? goal->group.get() : nullptr;
    if (!group) {
        // The bubble is not parented to this object, so it has to be removed before the monitor
        // destroys itself.
        hideSpeechBubble();
        engine::destroy(&gameObject());
        return;
    }
    const bool connected = group->areAllConnected();
    const bool complete = goal->isGoalComplete();
    // An unconnected road with impatient pedestrians wants a bubble; a completed goal wants none
    // in either case.
    const bool wanted = (connected || impatient) && !complete;
    const bool shown = bool(textSpeechBubble);
    // A scripted bubble stays while the road is not connected.
    if (isCustomBubble && shown && !connected) return;
    if (wanted != shown) {
        if (wanted)
            showSpeechBubble(randomCall(), kCallLife, kCallScale);
        else
            hideSpeechBubble();
    }
    // Acts on the change only, so the emoji is shown once per completion and not at every poll.
    if (complete != isComplete) {
        isComplete = complete;
        if (complete) showHappyEmotion();
    }
}

void PedestrianEmotionMonitor::showSpeechBubble(const std::string& text, float life, float scale) {
    if (textSpeechBubble) return;
    const PathAgentSpawner* spawner = pedestrianSpawner.get();
    PathAgent* pedestrian = spawner ? spawner->getFurthestPedestrian() : nullptr;
    if (!pedestrian) return;
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    engine::GameObject* object =
        engine::GameObject::createInactive("TextSpeechBubble", level ? &level->transform() : nullptr);
    auto* bubble = object->addComponent<TextSpeechBubble>();
    bubble->message = text.empty() ? randomCall() : text;
    bubble->allowAutomaticLineBreak = false;
    bubble->scale = scale;
    bubble->life = life;
    bubble->offset = kBubbleOffset;
    textSpeechBubble = object;
    object->transform().setPosition(pedestrian->transform().position());
    object->setActive(true);
    startTask(doRemoveAfter(engine::Rand::range(kMinBubbleSeconds, kMaxBubbleSeconds), object));
}

engine::Task PedestrianEmotionMonitor::doRemoveAfter(float delay, engine::Handle<engine::GameObject> bubble) {
    co_await engine::waitSeconds(delay);
    // The timer belongs to one bubble. If that one is still current, the shared handle is cleared
    // too; if a newer one has replaced it, only the old object is destroyed; if it is already
    // gone, nothing happens.
    if (bubble && bubble.get() == textSpeechBubble.get())
        hideSpeechBubble();
    else if (engine::GameObject* old = bubble.get())
        engine::destroy(old);
}

void PedestrianEmotionMonitor::hideSpeechBubble() {
    if (engine::GameObject* bubble = textSpeechBubble.get()) engine::destroy(bubble);
    // Cleared right away, so the next poll sees no bubble and may show a new one.
    textSpeechBubble = nullptr;
}

void PedestrianEmotionMonitor::showHappyEmotion() {
    const PathAgentSpawner* spawner = pedestrianSpawner.get();
    PathAgent* pedestrian = spawner ? spawner->getFurthestPedestrian() : nullptr;
    const PathAgentVisualizer* visualizer = spawner ? spawner->agentVisualizer.get() : nullptr;
    PathAgentVisual* visual = visualizer ? visualizer->getVisualizedAgent(pedestrian) : nullptr;
    // Not retried: poll has already recorded the completion, so without a visual at this moment
    // the emoji is skipped.
    if (visual) visual->showEmojiBubble(EmojiType::Happy, kHappyScale, kHappyOffsetY);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianEmotionMonitor)
