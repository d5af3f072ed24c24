/*
 * Plays short scenes around an agent: the board's input is held, the camera moves in, a speech
 * bubble shows, and everything is put back. The base class finds the level, camera, screen and
 * agent visual through the parents and the spawner, while each sequence listens for spawns and
 * also takes up agents already there. The scenes are coroutines, and objects can vanish during any
 * wait, so they are held by handle and tested again afterwards. Input pauses are recorded in
 * pauses_ so that destroying the sequence midway still releases them.
 */
#include "game/roadsort/levels/sequences/FocusSequences.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/roadsort/board/RoadBoardCameraController.h"
#include "game/roadsort/levels/RoadLevelMap.h"
#include "game/roadsort/levels/RoadSortLevel.h"
#include "game/roadsort/levels/agents/CarPedestrian.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianBody.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OverheadSpeechSprite.h"
#include "game/ui/TextSpeechBubbleSprite.h"

namespace RoadSort {

// ---- shared ----

RoadSortLevel* AgentFocusSequence::level() const {
    // Looked up on each call; outside a level it is null, and camera() and hud() then return null
    // as well.
    return getComponentInParent<RoadSortLevel>(true);
}

RoadBoardCameraController* AgentFocusSequence::camera() const {
    RoadSortLevel* l = level();
    return l ? l->getComponentInChildren<RoadBoardCameraController>(true) : nullptr;
}

LevelUI* AgentFocusSequence::hud() const {
    RoadSortLevel* l = level();
    return l ? dynamic_cast<LevelUI*>(l->levelUi.get()) : nullptr;
}

PathAgentVisual* AgentFocusSequence::visualOf(const PathAgent* agent) const {
    PathAgentVisualizer* visualizer = spawner ? spawner->agentVisualizer.get() : nullptr;
    return visualizer ? visualizer->getVisualizedAgent(agent) : nullptr;
}

engine::Handle<engine::Behaviour> AgentFocusSequence::say(engine::Transform* speaker, const std::string& text,
                                                          float offsetY) const {
    LevelUI* screen = hud();
    // Without a screen or speaker the result is an empty handle, which unsay accepts, so callers
    // need no check of their own.
    if (!screen || !speaker) return {};
    return engine::Handle<engine::Behaviour>(
        screen->addTextSpeechBubble(speaker, {}, text, {0.0f, offsetY}, false, 1.0f));
}

void AgentFocusSequence::unsay(const engine::Handle<engine::Behaviour>& bubble) const {
    LevelUI* screen = hud();
    if (auto* shown = dynamic_cast<OverheadSpeechSprite*>(bubble.get()); screen && shown)
        screen->hideSpeechBubble(shown, false);
}

void AgentFocusSequence::listen() {
    if (PathAgentSpawner* watched = spawner.get())
        spawnConnection_ =
            watched->spawnListeners.connect([this](PathAgent* agent) { handleSpawned(agent); }, this);
}

std::shared_ptr<ReleaseFlag> AgentFocusSequence::pauseInput(RoadSortBoard* board) {
    if (!board) return nullptr;
    std::shared_ptr<ReleaseFlag> pause = board->pauseInput();
    // onDestroy finds the pause through this entry. The reference is weak, so the list itself does
    // not keep a pause alive.
    pauses_.push_back(pause);
    return pause;
}

void AgentFocusSequence::restoreCloseUp() const {
    RoadBoardCameraController* c = camera();
    if (!c) return;
    c->restoreLastCameraPosition();
    c->restoreOrthoSize();
    c->restorePitch();
    c->restoreYaw();
    c->restorePadding();
    // Comes after all the restore calls, in the same order as when a close-up is set: values
    // first, then apply.
    c->applyCameraChanges();
}

void AgentFocusSequence::onDestroy() {
    // A coroutine cut off during a wait never reaches its own release, so the board would stay
    // paused without this loop.
    for (const std::weak_ptr<ReleaseFlag>& held : pauses_)
        if (std::shared_ptr<ReleaseFlag> pause = held.lock()) pause->release();
    pauses_.clear();
    LevelStartAwareBehavior::onDestroy();
}

// ---- a waiting pedestrian ----

void PedestrianWaveFocusSequence::initialize() {
    listen();
    PathAgentSpawner* watched = spawner.get();
    if (!watched) return;
    // Agents spawned before listen() raise no event here, so one is handed over directly: the last
    // when zooming in, otherwise the first.
    const std::vector<PathAgent*> held = watched->getAgents();
    if (!held.empty()) handleSpawned(zoomCameraIn ? held.back() : held.front());
}

void PedestrianWaveFocusSequence::handleSpawned(PathAgent* agent) {
    if (agent) startTask(doHandleSpawned(engine::Handle<PathAgent>(agent)));
}

engine::Task PedestrianWaveFocusSequence::doHandleSpawned(engine::Handle<PathAgent> agent) {
    co_await engine::waitSeconds(delay);
    stopListening();
    // Leaves before input is paused, so there is nothing to undo.
    if (!agent) co_return;
    // Empty when the agent has no visual or one of another kind; the bubble then hangs over the
    // agent itself and the wave is skipped.
    engine::Handle<Pedestrian> pedestrian(dynamic_cast<Pedestrian*>(visualOf(agent.get())));
    std::shared_ptr<ReleaseFlag> pause;
    if (zoomCameraIn) {
        // Stays null without the zoom, which is why the end tests it before releasing.
        pause = pauseInput(spawner ? spawner->board.get() : nullptr);
        if (RoadBoardCameraController* c = camera()) {
            c->moveToCameraTarget(&agent->transform(), kCameraMoveSeconds);
            c->setOrthoSize(kCloseUpOrthoSize);
            c->setPitch(kCloseUpPitch);
            c->setYaw(kCloseUpYaw);
            c->setPadding({4.0f, 4.0f, 5.0f, 4.0f});
            c->applyCameraChanges();
        }
    }
    agent->interactForDuration(kInteractSeconds);
    co_await engine::waitSeconds(kBeforeLine);

    engine::Handle<engine::Behaviour> bubble;
    // The agent may have gone during the wait. The scene still runs on to its end, because the
    // camera and the input have to be given back.
    if (agent)
        bubble = say(pedestrian ? &pedestrian->transform() : &agent->transform(), kLine, kBubbleOffsetY);
    if (pedestrian) pedestrian->setMovement(Pedestrian::Movement::Wave);
    co_await engine::waitSeconds(kLineSeconds);

    unsay(bubble);
    if (zoomCameraIn) restoreCloseUp();
    if (pause) pause->release();
}

// ---- a car's angry passenger ----

void CarAngryPedestrianWaveFocusSequence::initialize() {
    listen();
    // Each agent already there gets a sequence of its own, unlike the waiting pedestrian's scene,
    // which picks one.
    if (PathAgentSpawner* watched = spawner.get())
        for (PathAgent* agent : watched->getAgents())
            handleSpawned(agent);
}

void CarAngryPedestrianWaveFocusSequence::handleSpawned(PathAgent* agent) {
    if (agent) startTask(doHandleSpawned(engine::Handle<PathAgent>(agent)));
}

engine::Task CarAngryPedestrianWaveFocusSequence::doHandleSpawned(engine::Handle<PathAgent> agent) {
    // Comes before the delay, so listening has ended by the time the wait begins.
    stopListening();
    co_await engine::waitSeconds(delay);
    if (!agent) co_return;
    std::shared_ptr<ReleaseFlag> pause;
    if (zoomCamera) pause = pauseInput(spawner ? spawner->board.get() : nullptr);
    engine::Handle<CarPedestrian> car(dynamic_cast<CarPedestrian*>(visualOf(agent.get())));
    if (zoomCamera) {
        if (RoadBoardCameraController* c = camera()) {
            c->moveToCameraTarget(&agent->transform(), kCameraMoveSeconds);
            c->setOrthoSize(kCloseUpOrthoSize);
            c->setPitch(kCloseUpPitch);
            c->setYaw(kCloseUpYaw);
            c->applyCameraChanges();
        }
        // Waited only after a zoom; without one the rider appears straight after the delay.
        co_await engine::waitSeconds(kBeforeRider);
    }

    // Null when the visual is not a car or it gives no rider. The whole line is then skipped, but
    // the camera and input below are still restored.
    Pedestrian* shown = car ? car->showAngryPedestrian() : nullptr;
    if (shown) {
        // Waits follow, so the raw pointer is wrapped in a handle that can be tested after each of
        // them.
        engine::Handle<Pedestrian> rider(shown);
        rider->color = car->color;
        co_await engine::waitSeconds(kBeforeLine);
        engine::Handle<engine::Behaviour> bubble;
        if (rider) bubble = say(&rider->transform(), kLine, kBubbleOffsetY);
        co_await engine::waitSeconds(kLineSeconds);
        unsay(bubble);
        if (car) car->hideAngryPedestrian();
    }

    // Outside the rider's block on purpose: the zoom and the pause were made whether or not a
    // rider came out.
    if (zoomCamera) restoreCloseUp();
    if (pause) pause->release();
}

// ---- a city's special pedestrian ----

void SpecialAgentFocusSequence::initialize() {
    listen();
    if (PathAgentSpawner* watched = spawner.get())
        for (PathAgent* agent : watched->getAgents())
            handleSpawned(agent);
}

void SpecialAgentFocusSequence::handleSpawned(PathAgent* agent) {
    if (agent) startTask(doHandleSpawned(engine::Handle<PathAgent>(agent)));
}

engine::Task SpecialAgentFocusSequence::doHandleSpawned(engine::Handle<PathAgent> agent) {
    RoadSortLevel* owner = level();
    // The level's own board comes first; the board field serves only when there is no level or the
    // level has none.
    engine::Handle<RoadSortBoard> focused(owner && owner->board ? owner->board.get() : board.get());
    // Taken before the first wait, so input is held from the start, and the early exit below must
    // release it.
    std::shared_ptr<ReleaseFlag> pause = pauseInput(focused.get());
    co_await engine::waitSeconds(kStep);
    if (!agent) {
        if (pause) pause->release();
        co_return;
    }

    if (RoadBoardCameraController* c = camera())
        c->moveToCameraTarget(&agent->transform(), kCameraMoveSeconds);
    if (engine::Camera* main = engine::Camera::main()) {
        // Turns the agent to look back at the camera: yaw 90 gives 270. fmod keeps the sign, so
        // -30 first becomes 330, and the target 510 is the same heading as 150.
        float yaw = std::fmod(main->transform().eulerAngles().y, 360.0f);
        if (yaw < 0.0f) yaw += 360.0f;
        engine::tween::rotate(&agent->transform(), {0.0f, yaw + 180.0f, 0.0f}, kTurnSeconds);
    }
    engine::Handle<Pedestrian> pedestrian(dynamic_cast<Pedestrian*>(visualOf(agent.get())));
    co_await engine::waitSeconds(kStep);

    if (pedestrian) pedestrian->setMovement(Pedestrian::Movement::Wave);
    // Paired with the return to Moving near the end; in between the agent counts as interacting.
    if (agent) agent->setState(PathAgent::State::Interacting);
    co_await engine::waitSeconds(kStep);

    // What the body wears only for the close-up (a hat, a sign) comes out now.
    if (PedestrianBody* body = pedestrian ? pedestrian->body.get() : nullptr)
        body->handleCameraFocusedOnPedestrian();
    // No yaw is set here, unlike in the other close-ups, because the agent has been turned towards
    // the camera instead.
    if (RoadBoardCameraController* c = camera()) {
        c->setOrthoSize(kCloseUpOrthoSize);
        c->setPitch(kFocusPitch);
        c->setPadding(kFocusPadding);
        c->applyCameraChanges();
    }
    co_await engine::waitSeconds(kAfterFocus);

    // Null for a board with another kind of map data. Without a city both bubbles and their waits
    // are skipped, and the scene goes on to the camera's return.
    const auto* map = focused ? dynamic_cast<const RoadLevelMap::MapMeta*>(focused->mapMeta.get()) : nullptr;
    const RoadCityDefinition* city = map ? map->city.get() : nullptr;
    engine::Handle<engine::Behaviour> line;
    engine::Handle<engine::Behaviour> emoji;
    if (city) {
        // This raw pointer is used only before the next wait; the spoken line after it picks its
        // speaker afresh from the handles.
        engine::Transform* speaker = pedestrian ? &pedestrian->transform()
                                     : agent    ? &agent->transform()
                                                : nullptr;
        if (city->specialPedestrianEmoji != EmojiType::Unknown)
            if (LevelUI* screen = hud(); screen && speaker)
                emoji = engine::Handle<engine::Behaviour>(screen->addEmojiSpeechBubble(
                    speaker, city->specialPedestrianEmoji, {0.0f, kEmojiOffsetY}, 1.0f));
        co_await engine::waitSeconds(kStep);
        // An empty text leaves out the bubble and the talking movement, but not the waits around
        // them.
        if (!city->specialPedestrianSpeechText.empty()) {
            if (agent)
                line = say(pedestrian ? &pedestrian->transform() : &agent->transform(),
                           city->specialPedestrianSpeechText, kBubbleOffsetY);
            if (pedestrian) pedestrian->setMovement(Pedestrian::Movement::Talk);
        }
        co_await engine::waitSeconds(kStep);
    }

    // The camera goes back to the board rather than to its last position, so restoreCloseUp is not
    // used here.
    if (RoadBoardCameraController* c = camera()) {
        c->restorePitch();
        c->restorePadding();
        c->focusOnBoard(focused.get(), kCameraMoveSeconds);
        c->applyCameraChanges();
    }
    co_await engine::waitSeconds(kBeforeComplete);

    unsay(line);
    unsay(emoji);
    if (agent) agent->setState(PathAgent::State::Moving);
    // Listeners are told while input is still held; the pause is released only after they return.
    completionListeners.invoke();
    if (pause) pause->release();
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::AgentFocusSequence)
PP_TYPE_IMPL(RoadSort::PedestrianWaveFocusSequence)
PP_TYPE_IMPL(RoadSort::CarAngryPedestrianWaveFocusSequence)
PP_TYPE_IMPL(RoadSort::SpecialAgentFocusSequence)
