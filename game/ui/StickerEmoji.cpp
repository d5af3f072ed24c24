/*
 * Picks an emoji template by mood, creates it and runs its entrance, stay and exit. start()
 * resolves the mood, filters the shared templates, creates one and schedules hideAfter(), which
 * ends in hideAndDestroy(); that method is public, so the exit can also begin earlier. The
 * animator found in start() is kept in animator_, because the entrance and the exit both move its
 * rect and not the sticker's root.
 */
#include "game/ui/StickerEmoji.h"

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween_ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/core/PrefabRefs.h"
#include "game/util/CollectionUtils.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kAnimatorDepth = 5;

// A template may carry several tags and matches when at least one equals the mood; a template
// without tags never matches.
bool carriesMood(const engine::GameObject& root, StickerEmojiTag::EmojiType mood) {
    for (StickerEmojiTag* t : root.getComponents<StickerEmojiTag>())
        if (t->tag == mood) return true;
    return false;
}

// The first clip's pace; 0 without a controller or clips.
float firstClipDuration(const engine::Animator& animator) {
    const engine::AnimatorController* controller = animator.runtimeAnimatorController();
    if (!controller) return 0;
    const std::vector<engine::AnimationClip*> clips = controller->animationClips();
    return clips.empty() || !clips.front() ? 0 : clips.front()->averageDuration();
}

}  // namespace

void StickerEmojiTag::describe(engine::TypeBuilder<StickerEmojiTag>& t) {
    t.field("tag", &StickerEmojiTag::tag);
}

void StickerEmojiUI::describe(engine::TypeBuilder<StickerEmojiUI>& t) {
    t.field("shadow", &StickerEmojiUI::shadow)
        .field("hiding", &StickerEmojiUI::hiding)
        .field("container", &StickerEmojiUI::container)
        .field("tag", &StickerEmojiUI::tag);
}

StickerEmojiTag::EmojiType StickerEmojiUI::mood() const {
    if (const StickerEmojiTag* own = tag.get()) return own->tag;
    const GameManager* manager = GameManager::Instance();
    if (const Level* level = manager ? manager->level.get() : nullptr)
        if (const StickerEmojiTag* levelTag = level->getComponent<StickerEmojiTag>()) return levelTag->tag;
    return StickerEmojiTag::EmojiType::Happy;
}

void StickerEmojiUI::start() {
    const StickerEmojiTag::EmojiType wanted = mood();
    std::vector<engine::GameObject*> candidates;
    if (const PrefabRefs* refs = PrefabRefs::Instance())
        for (const PrefabRefs::Template& emoji : refs->emojis)
            if (engine::GameObject* root = emoji.get(); root && carriesMood(*root, wanted))
                candidates.push_back(root);
    // When no template suits the mood the object is switched off, not destroyed, and no tween or
    // timer starts. The check also keeps the random pick below from getting an empty list.
    if (candidates.empty()) {
        gameObject().setActive(false);
        return;
    }
    engine::RectTransform* parent = container.get();
    engine::GameObject* created = engine::instantiate(*CollectionUtils::random(candidates),
                                                      parent ? &parent->transform() : &transform());
    sticker_ = created;
    float duration = 0;
    if (engine::Animator* animator =
            created ? TransformUtils::find<engine::Animator>(&created->transform(), kAnimatorDepth, false)
                    : nullptr) {
        animator_ = animator;
        duration = firstClipDuration(*animator);
        engine::RectTransform& rect = engine::RectTransform::of(animator->gameObject());
        // The template's own position is the resting place, so it is read before the rect is
        // moved. With a resting y of 50 the sticker starts at 50 - 400 = -350 and rises; OutBack
        // carries it a little past 50 before it settles.
        const float restingY = rect.anchoredPosition().y;
        rect.setAnchoredPosition({rect.anchoredPosition().x, restingY - kTravel});
        engine::tween::anchorPosY(&rect, restingY, kMoveSeconds).setEase(engine::Ease::OutBack);
    }
    // A clip of 2 s gives a stay of 0.9 * 2 = 1.8 s, counted from the start of the entrance.
    // Without an animator or a clip the duration is 0, and so is the wait.
    startTask(hideAfter(kPlayShare * duration));
    if (engine::Image* under = shadow.get()) {
        engine::Transform& t = under->transform();
        // The designed scale must be saved before it is zeroed, since it is the target the shadow
        // grows back to.
        const engine::Vector3 size = t.localScale();
        t.setLocalScale(engine::Vector3::zero());
        engine::tween::scale(&t, size, kMoveSeconds).setEase(engine::Ease::OutBack);
    }
}

engine::Task StickerEmojiUI::hideAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    hideAndDestroy();
}

void StickerEmojiUI::hideAndDestroy() {
    // The timer and an outside call can both arrive here; the flag lets only the first one start
    // the exit tweens and the destruction.
    if (hiding) return;
    hiding = true;
    if (engine::Animator* animator = animator_.get()) {
        engine::RectTransform& rect = engine::RectTransform::of(animator->gameObject());
        const float y = rect.anchoredPosition().y;
        engine::tween::anchorPosY(&rect, y + (y - kTravel), kMoveSeconds).setEase(engine::Ease::InBack);
    }
    if (engine::Image* under = shadow.get())
        engine::tween::scale(&under->transform(), 0.0f, kMoveSeconds).setEase(engine::Ease::InBack);
    // The delay equals the length of the exit tweens, so the object lives long enough for them to
    // play.
    engine::destroy(gameObject(), kMoveSeconds);
}

PP_TYPE_IMPL(StickerEmojiTag)
PP_TYPE_IMPL(StickerEmojiUI)
