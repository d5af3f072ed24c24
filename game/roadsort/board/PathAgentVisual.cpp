#include "game/roadsort/board/PathAgentVisual.h"

#include "game/roadsort/board/PathAgent.h"
#include "game/roadsort/board/PathAgentVisualizer.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"
#include "game/ui/LevelUI.h"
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
    followed_ = a != nullptr;
    reportedEnd_ = false;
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

void PathAgentVisual::followAgent() {
    const PathAgent* a = agent.get();
    if (!a) return;
    const engine::Vector3 at = a->transform().position() + positionOffset;
    engine::Transform& t = transform();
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
    reportedEnd_ = true;
    if (PathAgentVisualizer* v = visualizer.get()) v->handlePathAgentTerminated(this);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PathAgentVisual)
