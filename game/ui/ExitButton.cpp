/*
 * Runs one delayed task that reveals the hand, makes the button wiggle and starts an endless
 * tapping sequence, whose handle is kept so that onDestroy() can stop it.
 */
#include "game/ui/ExitButton.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/util/WiggleButton.h"

void ExitButton::describe(engine::TypeBuilder<ExitButton>& t) {
    t.field("hand", &ExitButton::hand);
}

void ExitButton::showHand() {
    startTask(doShowHand());
}

engine::Task ExitButton::doShowHand() {
    co_await engine::waitSeconds(kHandDelaySeconds);
    engine::RectTransform* pointer = hand.get();
    if (!pointer) co_return;
    pointer->gameObject().setActive(true);
    // Makes the hand a sibling of the button, so the button's wiggle does not move it too. The
    // anchored position is read afterwards because it is relative to the parent.
    pointer->transform().setParent(transform().parent());
    // A wiggle already present keeps its own settings.
    if (!gameObject().getComponent<WiggleButton>()) {
        auto* wiggle = gameObject().addComponent<WiggleButton>();
        wiggle->wiggleScale = 1.05f;
        wiggle->durationScale = 0.75f;
    }
    const engine::Vector2 at = pointer->anchoredPosition();
    engine::SequenceHandle tap = engine::Tweens::sequence();
    // Two taps of 0.1 + 0.15 seconds and the rest of 1 second make a 1.5 second cycle.
    for (int k = 0; k < 2; ++k) {
        tap.append(engine::tween::anchorPosY(pointer, at.y + kNudge, kNudgeSeconds))
            .join(engine::tween::anchorPosX(pointer, at.x - kNudge, kNudgeSeconds))
            .append(engine::tween::anchorPosY(pointer, at.y, kReturnSeconds))
            .join(engine::tween::anchorPosX(pointer, at.x, kNudgeSeconds));
    }
    tap.appendInterval(kRestSeconds).setLoops(-1);
    handTween_ = tap;
}

PP_TYPE_IMPL(ExitButton)
