/*
 * Keeps two lists of slab handles and derives everything else from their sizes: the height a new
 * slab lands at, how far the scale's top sinks and how many coins fly. Adding a slab puts it in
 * its side's list and schedules a settle of the top, which reads the total when it runs, not when
 * it was scheduled. Collecting empties both lists and schedules the same settle, which then brings
 * the top back to 0. The tasks look their handles up again after waiting, since the objects may be
 * gone by then.
 */
#include "game/balancescale/ui/CompletionScalePanel.h"

#include <algorithm>

#include "engine/haptics/haptics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle_image.h"
#include "game/services/VibrationManager.h"

namespace BalanceScale {

namespace {

// Slab landings and finished coins both come through here, so they share the one preset and the
// same 0.05 s cooldown.
void selectionHaptic() {
    VibrationManager::vibrateWithCooldown(int(engine::HapticPreset::Selection),
                                          CompletionScalePanel::kHapticCooldown);
}

}  // namespace

void CompletionScalePanel::describe(engine::TypeBuilder<CompletionScalePanel>& t) {
    t.field("coinSlabTemplate", &CompletionScalePanel::coinSlabTemplate)
        .field("scaleBottom", &CompletionScalePanel::scaleBottom)
        .field("scaleTop", &CompletionScalePanel::scaleTop)
        .field("leftStack", &CompletionScalePanel::leftStack)
        .field("rightStack", &CompletionScalePanel::rightStack)
        .field("coinAttractionEmitter", &CompletionScalePanel::coinAttractionEmitter)
        .operation("addSlabs", &CompletionScalePanel::addSlabs)
        .operation("addCoinSlab", &CompletionScalePanel::addCoinSlab)
        .operation("showCurrencyAnimation", &CompletionScalePanel::showCurrencyAnimation)
        .operation("generate", &CompletionScalePanel::generate);
}

void CompletionScalePanel::start() {
    // Without an emitter the slabs still work; just the haptic per finished coin is missing.
    if (engine::UIParticleImage* emitter = coinAttractionEmitter.get())
        emitter->onParticleFinished.addListener([] { selectionHaptic(); }, this);
}

void CompletionScalePanel::addSlabs() {
    if (!gameObject().activeInHierarchy()) return;
    // The lists are not cleared first, so a second call stacks its slabs on top of those already
    // there.
    startTask(doAddSlabs(kLeftSlabs, 0, kSlabPeriod, true));
    startTask(doAddSlabs(kRightSlabs, kRightDelay, kSlabPeriod, false));
}

engine::Task CompletionScalePanel::doAddSlabs(int count, float delay, float period, bool left) {
    // Each slab keeps its own time from the start, so frame lengths never add up to a drift.
    const float start = engine::Time::time();
    for (int i = 0; i < count; ++i) {
        // The fourth right slab (i = 3) is due at start + 0.5 + 0.1 * 3, which is 0.8 s after the
        // call; the last left one is due at 0.9 s.
        const float due = start + delay + period * float(i);
        // After a long frame several slabs may be overdue; the wait is then skipped and they are
        // added in the same frame.
        while (engine::Time::time() < due - kTimeTolerance)
            co_await engine::nextFrame();
        addSlab(left ? leftSlabs : rightSlabs, left ? leftStack.get() : rightStack.get());
    }
}

void CompletionScalePanel::addSlab(std::vector<engine::Handle<engine::Image>>& stackList,
                                   engine::RectTransform* stack) {
    const engine::Image* original = coinSlabTemplate.get();
    // Leaves before anything is made or listed, so slabCount() counts just the slabs that were
    // really created.
    if (!original || !stack) return;
    engine::GameObject* copy = engine::instantiate(original->gameObject(), &stack->transform());
    auto* slab = copy ? copy->getComponent<engine::Image>() : nullptr;
    if (!slab) return;
    copy->setActive(true);
    engine::RectTransform* rect = &slab->rectTransform();
    // The size is read before the new slab joins the list, so the first slab rests at 0 and, with
    // slabs 6 high, the fourth at 18.
    const float y = rect->height() * float(stackList.size());
    rect->setAnchoredPosition({0, y + kDropHeight});
    engine::tween::anchorPosY(rect, y, 0.25f).setEase(engine::Ease::InSine);
    // The size to grow to has to be read before the scale is set to zero, or the tween would end
    // at zero as well.
    const engine::Vector3 size = copy->transform().localScale();
    copy->transform().setLocalScale(engine::Vector3::zero());
    engine::tween::scale(&copy->transform(), size, 0.5f).setEase(engine::Ease::OutBack);
    stackList.emplace_back(slab);
    // The delay equals the fall time above, so the top reacts and the haptic plays as the slab
    // lands.
    startTask(doAnimateAddedSlabAfterDelay(0.25f));
    engine::RectTransform* panel = &engine::RectTransform::of(gameObject());
    // An offset from where the panel stands, not a fixed place. It moves the panel's own rect,
    // apart from the scale's top.
    engine::tween::anchorPosY(panel, -4, 0.1f).setRelative();
}

engine::Task CompletionScalePanel::doAnimateAddedSlabAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    selectionHaptic();
    // Slabs land faster than the 0.6 s sequence ends, so the running one is stopped first;
    // otherwise two sequences would set the same y.
    tween.kill();
    engine::Image* top = scaleTop.get();
    if (!top) co_return;
    engine::RectTransform* rect = &top->rectTransform();
    // Read after the kill, so the new movement continues from wherever the old one was
    // interrupted.
    const float a = rect->anchoredPosition().y;
    // 18 slabs give -18, 45 would give -38 and empty lists give 0.
    const float rest = std::max(-float(slabCount()), kLowestTop);
    tween = engine::Tweens::sequence();
    // First a quick dip 10 units below the current height, then an elastic move to the rest
    // height. From -12 the dip goes to -22; from -30 it stops at -38.
    tween.setTarget(rect)
        .append(engine::tween::anchorPosY(rect, std::max(a - 10, kLowestTop), 0.1f)
                    .setEase(engine::Ease::OutSine))
        .append(engine::tween::anchorPosY(rect, rest, 0.5f).setEase(engine::Ease::OutElastic));
}

void CompletionScalePanel::addCoinSlab() {
    // Integer division counts whole fives. From empty, five slabs go left (0 < 0 is false), then 0
    // < 1 sends five right, then the left takes over again at 1 < 1.
    if (int(rightSlabs.size()) / 5 < int(leftSlabs.size()) / 5)
        addSlab(rightSlabs, rightStack.get());
    else
        addSlab(leftSlabs, leftStack.get());
}

void CompletionScalePanel::showCurrencyAnimation() {
    for (auto* list : {&leftSlabs, &rightSlabs})
        for (const engine::Handle<engine::Image>& handle : *list)
            if (engine::Image* slab = handle.get()) {
                // The lists are emptied below while the tween still runs, so the callback holds
                // its own handle and destroys the object if it still exists.
                const engine::Handle<engine::GameObject> object(&slab->gameObject());
                engine::tween::scale(&slab->transform(), 0.f, 0.25f)
                    .setEase(engine::Ease::InBack)
                    .onComplete([object] {
                        if (engine::GameObject* o = object.get()) engine::destroy(o);
                    });
            }
    // Has to come before the lists are cleared, or the count would be 0. 18 slabs give 9 coins; a
    // single slab gives none.
    if (engine::UIParticleImage* emitter = coinAttractionEmitter.get()) emitter->burstCount = slabCount() / 2;
    leftSlabs.clear();
    rightSlabs.clear();
    // When this runs the lists are empty, unless slabs were added meanwhile, so the top dips and
    // then springs to 0.
    startTask(doAnimateAddedSlabAfterDelay(0.2f));
    startTask(doPlayEmitterAfterDelay(0.1f));
}

engine::Task CompletionScalePanel::doPlayEmitterAfterDelay(float delay) {
    co_await engine::waitSeconds(delay);
    if (engine::UIParticleImage* emitter = coinAttractionEmitter.get()) {
        // The emitter's object may be inactive until now, so it is activated before it is told to
        // play.
        emitter->gameObject().setActive(true);
        emitter->play();
    }
}

void CompletionScalePanel::generate() {
    // Switches between the two animations by the left list alone, which addSlabs fills first.
    if (!leftSlabs.empty())
        showCurrencyAnimation();
    else
        addSlabs();
}

}  // namespace BalanceScale

PP_TYPE_IMPL(BalanceScale::CompletionScalePanel)
