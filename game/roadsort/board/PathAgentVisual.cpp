/*
 * Keeps a visual on its agent and runs the bubbles above it. setAgent() binds and snaps into
 * place, then lateUpdate() follows until the agent is gone or terminated and reports that to the
 * visualizer once. Both kinds of bubble are removed by timed tasks that hold handles, so each task
 * checks after its wait what still exists.
 */
#include "game/roadsort/board/PathAgentVisual.h"

#include "engine/random/rand.h"
#include "engine/scene/game_object.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelUI.h"
#include "game/ui/TextSpeechBubble.h"
#include "game/util/TransformUtils.h"

namespace RoadSort {

void PathAgentVisual::describe(engine::TypeBuilder<PathAgentVisual>& t) {
    t.field("color", &PathAgentVisual::color).field("positionOffset", &PathAgentVisual::positionOffset);
}

void PathAgentVisual::setVisualizer(PathAgentVisualizer* v) {
    visualizer = v;
}

void PathAgentVisual::setAgent(PathAgent* a) {
    agent = a;
    // Stays true even after the agent's handle goes empty, so lateUpdate() can tell a destroyed
    // agent, whose end is reported, from a visual released with setAgent(nullptr), which is left
    // alone.
    followed_ = a != nullptr;
    reportedEnd_ = false;
    // Binding applies the whole offset, height included; followAgent() afterwards changes only x
    // and z.
    if (a)
        transform().setPositionAndRotation(a->transform().position() + positionOffset,
                                           a->transform().rotation());
}

namespace {

constexpr float kEmojiBubbleSeconds = 2.0f;

engine::Task hideBubbleAfter(engine::Handle<LevelUI> ui, engine::Handle<EmojiSpeechBubbleSprite> bubble,
                             float seconds) {
    co_await engine::waitSeconds(seconds);
    if (LevelUI* hud = ui.get(); hud && bubble) hud->hideSpeechBubble(bubble.get(), false);
}

}  // namespace

void PathAgentVisual::showEmojiBubble(EmojiType emoji, float scale, float offsetY) {
    LevelUI* ui = TransformUtils::findInScene<LevelUI>(3);
    if (!ui) return;
    EmojiSpeechBubbleSprite* bubble = ui->addEmojiSpeechBubble(&transform(), emoji, {0.0f, offsetY}, scale);
    // The HUD outlives the visual (a seated passenger may be destroyed with its car).
    if (bubble) ui->startTask(hideBubbleAfter(ui, bubble, kEmojiBubbleSeconds));
}

void PathAgentVisual::showSpeechBubble(const std::string& text, float scale, float offsetY) {
    if (textSpeechBubble) return;
    Level* level = TransformExtensionsPR::findLevelParent(&transform());
    // The object stays inactive until its fields, position and parent are set, and is switched on
    // last.
    engine::GameObject* object =
        engine::GameObject::createInactive("TextSpeechBubble", level ? &level->transform() : nullptr);
    auto* bubble = object->addComponent<TextSpeechBubble>();
    bubble->message = text;
    bubble->allowAutomaticLineBreak = false;
    bubble->scale = scale;
    bubble->offset = {0.0f, offsetY, 0.0f};
    bubble->life = kSpeechBubbleLife;
    textSpeechBubble = object;
    if (engine::Transform* at = getSpeechBubbleTransform()) object->transform().setPosition(at->position());
    object->transform().setParent(&transform());
    object->setActive(true);
    startTask(removeSpeechBubbleAfter(engine::Rand::range(kMinSpeechBubbleSeconds, kMaxSpeechBubbleSeconds),
                                      object));
}

engine::Task PathAgentVisual::removeSpeechBubbleAfter(float seconds,
                                                      engine::Handle<engine::GameObject> bubble) {
    co_await engine::waitSeconds(seconds);
    // Only the bubble that is still current goes through hideSpeechBubble(), which also clears the
    // handle; an older one is destroyed without touching the handle of a newer bubble.
    if (bubble && bubble.get() == textSpeechBubble.get())
        hideSpeechBubble();
    else if (engine::GameObject* old = bubble.get())
        engine::destroy(old);
}

void PathAgentVisual::hideSpeechBubble() {
    if (engine::GameObject* bubble = textSpeechBubble.get()) engine::destroy(bubble);
    textSpeechBubble = nullptr;
}

void PathAgentVisual::followAgent() {
    const PathAgent* a = agent.get();
    if (!a) return;
    const engine::Vector3 at = a->transform().position() + positionOffset;
    engine::Transform& t = transform();
    // Height comes from the visual itself: with the agent at (2, 0, 5), no offset and the visual
    // at height 1, the result is (2, 1, 5).
    t.setPositionAndRotation({at.x, t.position().y, at.z}, a->transform().rotation());
}

void PathAgentVisual::lateUpdate() {
    if (!followed_) return;
    const PathAgent* a = agent.get();
    if (a && !a->isTerminated()) {
        followAgent();
        return;
    }
    if (reportedEnd_) return;
    // Set before the call and cleared only by setAgent(), so one binding gives at most one report,
    // even when no visualizer is there to receive it.
    reportedEnd_ = true;
    if (PathAgentVisualizer* v = visualizer.get()) v->handlePathAgentTerminated(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgentVisual)
