/*
 * Steps a character through the wearables of the pack it is found to be wearing. No current index
 * is stored: each step asks the wearables whether they match the character's visible parts, moves
 * one place round the pack that matched and lets the neighbour dress the animator. One manager can
 * thus serve several characters. The generator skips this search and applies its one wearable
 * directly.
 */
#include "game/characters/wearables/CharacterWearableManager.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "game/util/TransformUtils.h"

void CharacterWearableManager::describe(engine::TypeBuilder<CharacterWearableManager>& t) {
    t.field("wearables", &CharacterWearableManager::wearables)
        .field("talkingModels", &CharacterWearableManager::talkingModels);
}

void CharacterWearableManager::awake() {
    instance_ = this;
}

int CharacterWearableManager::findCurrentWearableIndex(engine::Animator& animator, const Pack*& pack) const {
    for (const Pack& candidate : wearables) {
        for (size_t i = 0; i < candidate.wearables.size(); ++i) {
            const StickerCharacterWearable* wearable = candidate.wearables[i].get();
            if (wearable && wearable->isAssigned(animator)) {
                // Points into the wearables vector, so it holds only until that vector is changed.
                pack = &candidate;
                return int(i);
            }
        }
    }
    pack = nullptr;
    return -1;
}

void CharacterWearableManager::assignAt(engine::Animator& animator, int step) const {
    const Pack* pack = nullptr;
    const int current = findCurrentWearableIndex(animator, pack);
    if (current < 0) return;
    const int size = int(pack->wearables.size());
    // The remainder of a negative number is negative in C++, hence the added size. In a pack of 3,
    // stepping back from 0 gives -1, then 2; stepping on from 2 gives 3, then 0. The size is at
    // least 1 here because a wearable was found in the pack.
    const int next = ((current + step) % size + size) % size;
    if (const StickerCharacterWearable* wearable = pack->wearables[size_t(next)].get())
        wearable->assignToAnimator(animator);
}

void CharacterWearableManager::assignNextWearable(engine::Animator& animator) const {
    assignAt(animator, 1);
}

void CharacterWearableManager::assignPrevWearable(engine::Animator& animator) const {
    assignAt(animator, -1);
}

void CharacterWearableManager::playTalkingVoice(const CharacterModel*) {
    startTask(waitAFrame());
}

engine::Task CharacterWearableManager::waitAFrame() {
    co_await engine::nextFrame();
}

void CharacterWearableGenerator::describe(engine::TypeBuilder<CharacterWearableGenerator>& t) {
    t.field("animator", &CharacterWearableGenerator::animator)
        .field("model", &CharacterWearableGenerator::model);
}

void CharacterWearableGenerator::generate() {
    const StickerCharacterWearable* wearable = model.get();
    engine::GameObject* holder = animator.get();
    if (!wearable || !holder) return;
    if (engine::Animator* found = TransformUtils::find<engine::Animator>(&holder->transform()))
        wearable->assignToAnimator(*found);
}

PP_TYPE_IMPL(CharacterWearableManager)
PP_TYPE_IMPL(CharacterWearableGenerator)
