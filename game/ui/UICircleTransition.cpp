/*
 * Fades a cover with a hole in it over the screen, runs the action and fades the cover out again.
 * The hole can close on one followed object and open on another, chosen by the two providers.
 * transition() looks up the canvas and the rectangles that the other methods use, so it has to
 * come first. From then on the tweens change the hole's size and the cover's alpha, while update()
 * alone moves the hole to the followed object.
 */
#include "game/ui/UICircleTransition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/CircleAlphaSprite.h"
#include "game/ui/UIUtils.h"
#include "game/util/SpecificTransformProvider.h"
#include "game/util/TransformUtils.h"

void UICircleTransition::describe(engine::TypeBuilder<UICircleTransition>& t) {
    t.field("maskBg", &UICircleTransition::maskBg)
        .field("sight", &UICircleTransition::sight)
        .field("followedTransformOffset", &UICircleTransition::followedTransformOffset)
        .field("transitionInFollowedTransformProvider",
               &UICircleTransition::transitionInFollowedTransformProvider)
        .field("transitionOutFollowedTransformProvider",
               &UICircleTransition::transitionOutFollowedTransformProvider);
}

// Call it before transition(), which reads the provider to decide whether the hole closes
// gradually. Each call adds another provider component and the newest one is used; null leaves the
// earlier choice in place.
void UICircleTransition::setTransitionInTransform(engine::Transform* t) {
    if (!t) return;
    auto* provider = gameObject().addComponent<SpecificTransformProvider>();
    provider->target = t;
    transitionInFollowedTransformProvider = provider;
}

// Can still be set after the cover has closed, as long as it is before doAction() resumes and
// uncover() runs, because both read this provider.
void UICircleTransition::setTransitionOutTransform(engine::Transform* t) {
    if (!t) return;
    auto* provider = gameObject().addComponent<SpecificTransformProvider>();
    provider->target = t;
    transitionOutFollowedTransformProvider = provider;
}

// Null both when no provider is set and when the provider has no transform to give; update() then
// leaves the hole where it is.
engine::Transform* UICircleTransition::providedTransform(
    const engine::Handle<TransformProvider>& provider) const {
    TransformProvider* p = provider.get();
    return p ? p->getTransform() : nullptr;
}

void UICircleTransition::setHoleSize(float side) {
    if (engine::RectTransform* hole = rectTransform.get()) hole->setSizeDelta({side, side});
}

namespace {

engine::TweenHandle sizeTween(engine::RectTransform* rect, float side, float duration) {
    return engine::Tweens::to(
        rect, [rect] { return rect->sizeDelta(); }, [rect](engine::Vector2 v) { rect->setSizeDelta(v); },
        engine::Vector2{side, side}, duration);
}

}  // namespace

std::shared_ptr<engine::Sprite> UICircleTransition::makeCutOutSprite(int size) {
    return makeCircleAlphaSprite(size, true);
}

// True when the cover is a direct child of the hole with anchors stretched from (0, 0) to (1, 1).
// Such a cover moves and resizes with the hole, so it needs the cut-out sprite and no
// counter-movement.
bool UICircleTransition::coverFramesHole() const {
    engine::RectTransform* cover = bgRectTransform.get();
    engine::RectTransform* hole = rectTransform.get();
    if (!cover || !hole || cover == hole) return false;
    return cover->transform().parent() == &hole->transform() && cover->anchorMin() == engine::Vector2{0, 0} &&
           cover->anchorMax() == engine::Vector2{1, 1};
}

void UICircleTransition::colorCoverRing() {
    engine::Image* cover = maskBg.get();
    if (!cover || !coverFramesHole()) return;
    // The cover's child images fill the area around it, so they take its whole colour, alpha
    // included; a different alpha would show the seams.
    for (engine::Transform* child : cover->transform().children())
        if (auto* edge = child->gameObject().getComponent<engine::Image>()) edge->setColor(cover->color());
}

float UICircleTransition::openSize() const {
    return kOpenSizePerCanvasSide * std::max(canvasSize.x, canvasSize.y);
}

void UICircleTransition::transition(Action action) {
    camera = TransformUtils::find<engine::Camera>(&transform(), 5, false);
    if (engine::Canvas* found = TransformUtils::find<engine::Canvas>(&transform(), 5, false)) {
        canvasRectTransform = &found->rectTransform();
        canvasSize = found->rectTransform().rect().size();
    }
    engine::Image* cover = maskBg.get();
    engine::Image* hole = sight.get();
    rectTransform = hole ? &hole->rectTransform() : nullptr;
    bgRectTransform = cover ? &cover->rectTransform() : nullptr;
    // Without both images there is no animation, and the base class's doAction runs the action
    // directly.
    if (!cover || !hole) {
        startTask(UITransition::doAction(std::move(action)));
        return;
    }
    if (coverFramesHole() && !cover->sprite) {
        cutOut_ = makeCutOutSprite(kCutOutTextureSize);
        cover->sprite = cutOut_.get();
    }
    // Opened before the first frame of the fade, so a closing hole starts from full size.
    setHoleSize(openSize());
    engine::Color start = color;
    // Starts clear in the right colour: for (0, 0, 0, 1) the cover goes from alpha 0 to 1 and
    // stays black.
    start.a = 0;
    cover->setColor(start);
    colorCoverRing();
    const bool closesOnTarget = bool(transitionInFollowedTransformProvider);
    if (closesOnTarget) followedTransform = providedTransform(transitionInFollowedTransformProvider);

    engine::SequenceHandle covering = engine::Tweens::sequence();
    covering.append(fadeCover(cover, color.a, transitionInDuration).setEase(engine::Ease::OutSine));
    // With a provider the hole closes during the fade. Without one it is shut at once, and the
    // covering is a plain fade of the whole screen.
    if (closesOnTarget)
        covering.join(sizeTween(rectTransform.get(), 0, transitionInDuration).setEase(engine::Ease::OutSine));
    else
        setHoleSize(0);
    covering.appendCallback([this, action = std::move(action)] {
        beginAction(action);
        setHoleSize(0);
    });
    play(covering);
}

void UICircleTransition::uncover() {
    engine::Image* cover = maskBg.get();
    if (!cover) return;
    engine::SequenceHandle uncovering = engine::Tweens::sequence();
    uncovering.append(fadeCover(cover, 0, transitionOutDuration));
    // The hole reopens only if an out provider is set; otherwise it stays shut and the cover just
    // fades. The callback that ends the transition comes last, after both tweens.
    if (transitionOutFollowedTransformProvider && rectTransform)
        uncovering.join(sizeTween(rectTransform.get(), openSize(), transitionOutDuration));
    uncovering.appendCallback([this] { destroyTransition(); });
    play(uncovering);
}

engine::Task UICircleTransition::doAction(Action action) {
    engine::Task base = UITransition::doAction(std::move(action));
    co_await base;
    // Switched only once the base task has ended, so the hole keeps to its first target until
    // then. Without an out provider this becomes null and the hole stops following.
    followedTransform = providedTransform(transitionOutFollowedTransformProvider);
}

void UICircleTransition::update() {
    engine::Transform* followed = followedTransform.get();
    engine::RectTransform* hole = rectTransform.get();
    if (!followed || !hole) return;
    // A target with a RectTransform passes on its anchored position unchanged, which matches the
    // hole only if both use the same anchoring. Other targets are world objects: their position
    // plus the offset is projected onto the canvas through the main camera.
    if (auto* followedRect = followed->gameObject().getComponent<engine::RectTransform>()) {
        hole->setAnchoredPosition(followedRect->anchoredPosition());
    } else {
        lastPosition = followed->position() + followedTransformOffset;
        engine::Camera* main = engine::Camera::main();
        engine::RectTransform* canvasRect = canvasRectTransform.get();
        if (main && canvasRect)
            hole->setAnchoredPosition(UIUtils::worldToCanvasPosition(*canvasRect, *main, lastPosition));
    }
    // Cancels the hole's movement for a cover that isn't stretched over it: a hole at (120, -40)
    // puts the cover at (-120, 40), so a cover parented to the hole stays still on screen.
    if (engine::RectTransform* cover = bgRectTransform.get(); cover && !coverFramesHole())
        cover->setAnchoredPosition(-hole->anchoredPosition());
}

// Repeated every frame because the cover's colour keeps changing during the fades and its children
// don't take it over by themselves.
void UICircleTransition::lateUpdate() {
    colorCoverRing();
}

PP_TYPE_IMPL(UICircleTransition)
