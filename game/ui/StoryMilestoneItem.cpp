/*
 * Turns one item into the requested kind of milestone by swapping its sprite and adjusting scale,
 * colour or pivot. The checkpoint and finish forms share showCheckpoint(), which also hides the
 * label. No show call undoes another: a tint, hidden label or moved pivot stays, so each call
 * builds on what earlier ones left.
 */
#include "game/ui/StoryMilestoneItem.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void StoryMilestoneItem::describe(engine::TypeBuilder<StoryMilestoneItem>& t) {
    t.field("text", &StoryMilestoneItem::text)
        .field("image", &StoryMilestoneItem::image)
        .field("regularSprite", &StoryMilestoneItem::regularSprite)
        .field("highlightedSprite", &StoryMilestoneItem::highlightedSprite)
        .field("specialCheckpointSprite", &StoryMilestoneItem::specialCheckpointSprite)
        .field("finishSprite", &StoryMilestoneItem::finishSprite)
        .field("highlightedTextColor", &StoryMilestoneItem::highlightedTextColor)
        .operation("showSpecialCheckpointSprite", &StoryMilestoneItem::showSpecialCheckpointSprite)
        .operation("showFinishSprite", &StoryMilestoneItem::showFinishSprite);
}

namespace {

void multiplyScale(engine::Transform& t, float by) {
    t.setLocalScale(t.localScale() * by);
}

}  // namespace

void StoryMilestoneItem::showRegularSprite(int, bool highlighted) {
    engine::Image* picture = image.get();
    if (!picture) return;
    picture->sprite = (highlighted ? highlightedSprite : regularSprite).get();
    if (!highlighted) return;
    // The colour tints the picture; the label is not touched.
    picture->setColor(highlightedTextColor);
    // A picture at scale 0.8 ends at 0.8 * 1.25 = 1.
    multiplyScale(picture->transform(), kHighlightScale);
}

void StoryMilestoneItem::showCheckpoint(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* picture = image.get();
    // Done before the picture check, so the label is hidden even when the item has no image.
    if (engine::Text* label = text.get()) label->gameObject().setActive(false);
    if (!picture) return;
    picture->sprite = sprite.get();
    picture->preserveAspect = true;
    multiplyScale(picture->transform(), kCheckpointScale);
}

void StoryMilestoneItem::showSpecialCheckpointSprite() {
    showCheckpoint(specialCheckpointSprite);
}

void StoryMilestoneItem::showFinishSprite() {
    showCheckpoint(finishSprite);
    // The pivot moves to the left edge, a quarter of the way up, and becomes the point the
    // enlarged picture is placed and scaled around.
    if (engine::Image* picture = image.get())
        engine::RectTransform::of(picture->gameObject()).setPivot({0, 0.25f});
}

PP_TYPE_IMPL(StoryMilestoneItem)
