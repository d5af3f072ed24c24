/*
 * Serves cached character pictures to icons and fades a shared audio source in and out for
 * talking. An icon's start looks up the manager through Instance(), which awake has to have set by
 * then, and passes itself to loadCharacterIcon, where it is either finished and destroyed or
 * queued. A talking request runs as a task that ends once its tweens are set up; the tweens then
 * go on without it, and talkingTween is kept so that the next request can cut the volume fade
 * short.
 */
#include "game/characters/wearables/StickerCharacterManager.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

void StickerIcon::describe(engine::TypeBuilder<StickerIcon>& t) {
    t.field("image", &StickerIcon::image);
}

void StickerCharacterIcon::describe(engine::TypeBuilder<StickerCharacterIcon>& t) {
    t.field("clip", &StickerCharacterIcon::clip)
        .field("time", &StickerCharacterIcon::time)
        .field("model", &StickerCharacterIcon::model)
        .field("wearable", &StickerCharacterIcon::wearable);
}

void StickerCharacterIcon::start() {
    if (StickerCharacterManager* manager = StickerCharacterManager::Instance())
        manager->loadCharacterIcon(*this);
    else
        engine::Log::error("StickerCharacterIcon on " + gameObject().name() +
                               ": there is no StickerCharacterManager in the scene",
                           this);
}

void StickerCharacterManager::describe(engine::TypeBuilder<StickerCharacterManager>& t) {
    t.field("talkingAudio", &StickerCharacterManager::talkingAudio)
        .field("characters", &StickerCharacterManager::characters);
}

void StickerCharacterManager::awake() {
    instance_ = this;
}

engine::Sprite* StickerCharacterManager::getCachedIcon(const CharacterModel* model,
                                                       const StickerCharacterWearable* wearable) const {
    // Entries may have no model, as the field defaults to null; without this test a call with
    // neither model nor wearable could match one of them.
    if (!model) return nullptr;
    for (const CachedIcon& cached : cachedIcons)
        if (cached.model == model && cached.wearable == wearable) return cached.sprite.get();
    return nullptr;
}

engine::Sprite* StickerCharacterManager::getCachedIcon(const engine::Mesh* mesh) const {
    // Likewise keeps a null mesh from matching an entry that was cached without one.
    if (!mesh) return nullptr;
    for (const CachedIcon& cached : cachedIcons)
        if (cached.mesh.get() == mesh) return cached.sprite.get();
    return nullptr;
}

void StickerCharacterManager::loadCharacterIcon(StickerCharacterIcon& icon) {
    engine::Sprite* picture = getCachedIcon(icon.model.get(), icon.wearable.get());
    if (!picture) {
        pendingIcons.emplace_back(&icon);
        return;
    }
    if (engine::Image* image = icon.image.get()) image->sprite = picture;
    // Comes last because the icon's own fields are read above.
    engine::destroy(icon);
}

void StickerCharacterManager::playTalkingVoice(float duration, bool male) {
    startTask(talk(duration, male));
}

engine::Task StickerCharacterManager::talk(float duration, bool male) {
    co_await engine::nextFrame();
    // Read after the wait, so the source is the one assigned when the sound is due.
    engine::AudioSource* source = talkingAudio.get();
    if (!source) {
        // The flag limits the warning to one per manager, however often talking is requested.
        if (!warnedNoSource_)
            engine::Log::warning("StickerCharacterManager on " + gameObject().name() +
                                     " has no talking audio source; talking is silent",
                                 this);
        warnedNoSource_ = true;
        co_return;
    }
    if (!talkingCooldown.canActivate()) co_return;
    // A long talk can outlast the cooldown: a duration of 4 s fades for 3.5 s against 2.5 s. The
    // old sequence has to go first, or two would set the same volume.
    talkingTween.kill();
    talkingTween = {};
    engine::Tweens::to(
        source, [source] { return source->pitch(); }, [source](float p) { source->setPitch(p); },
        male ? kMalePitch : kOtherPitch, kTalkingFade);
    if (!source->isPlaying()) source->play();
    // The callbacks run after this coroutine has ended, so they hold the pointer by value and
    // refer to none of its locals.
    auto volumeTo = [source](float end) {
        return engine::Tweens::to(
            source, [source] { return source->volume(); }, [source](float v) { source->setVolume(v); }, end,
            kTalkingFade);
    };
    // A duration of 3 gives 0.25 s up, 2 s held and 0.25 s down, 2.5 s in all. For 0.5 the hold
    // would be -0.5 and is raised to 0, leaving just the two fades.
    talkingTween = engine::Tweens::sequence()
                       .append(volumeTo(1))
                       .appendInterval(std::max(0.0f, duration - 1))
                       .append(volumeTo(0))
                       .setTarget(source);
}

PP_TYPE_IMPL(StickerIcon)
PP_TYPE_IMPL(StickerCharacterIcon)
PP_TYPE_IMPL(StickerCharacterManager)
