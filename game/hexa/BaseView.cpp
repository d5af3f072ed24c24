/*
 * Fades a whole view through its canvas group: show and hide both go through fade, and the touch
 * flags and isShow are written only when the tween completes. Without a group no fade runs and
 * isShow keeps its value.
 */
#include "game/hexa/BaseView.h"

#include "engine/tween_ui/ui_tweens.h"
#include "game/hexa/HexaAudioManager.h"

namespace Hexa {

void BaseView::describe(engine::TypeBuilder<BaseView>& t) {
    t.field("canvasGroup", &BaseView::canvasGroup)
        .field("isShow", &BaseView::isShow)
        .operation("InitView", &BaseView::initView)
        .operation("ShowView", [](BaseView& v, const engine::OperationArg&) { v.showView(); })
        .operation("HideView", [](BaseView& v, const engine::OperationArg&) { v.hideView(); });
}

void BaseView::showView() {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // Each show starts from transparent, even when the view was already opaque.
    group->alpha = 0;
    fade(1, true);
}

void BaseView::showView(std::string) {
    showView();
}

void BaseView::hideView() {
    AudioManager::play(&AudioManager::clickSound);
    fade(0, false);
}

void BaseView::fade(float to, bool shown) {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // The old tween must go first, or its completion could write the opposite flags after the new
    // fade has begun.
    engine::Tweens::kill(group);
    const engine::Handle<BaseView> self(this);
    const engine::Handle<engine::CanvasGroup> target(group);
    engine::tween::fade(group, to, kFadeSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([self, target, to, shown] {
            if (engine::CanvasGroup* g = target.get()) {
                g->alpha = to;
                g->interactable = shown;
                g->blocksRaycasts = shown;
            }
            if (BaseView* view = self.get()) view->isShow = shown;
        });
}

}  // namespace Hexa

PP_TYPE_IMPL(Hexa::BaseView)
