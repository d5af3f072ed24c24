/*
 * Spawns a character in two stages, so that it can be configured before its components wake. The
 * base class makes the instance below a temporary inactive holder, the character is prepared
 * there, and moving it to its final parent activates it. The model supplies both the template and
 * the object's name, and the other lookups go through the spawned instance.
 */
#include "game/characters/CharacterPlaceholder.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/core/Level.h"
#include "game/core/TransformExtensionsPR.h"
#include "game/util/PrefabUtils.h"
#include "game/util/TransformUtils.h"

void CharacterPlaceholder::describe(engine::TypeBuilder<CharacterPlaceholder>& t) {
    t.field("model", &CharacterPlaceholder::model);
}

void CharacterPlaceholder::awake() {
    gameObject().setName(generateGameObjectName());
    LevelLoadingPlaceholder::awake();
}

engine::GameObject* CharacterPlaceholder::getPrefab() {
    CharacterModel* m = model.get();
    return m ? m->prefab.get() : nullptr;
}

std::string CharacterPlaceholder::generateGameObjectName() {
    CharacterModel* m = model.get();
    return m ? "StickerCharacterPlaceholder-" + m->modelId : "StickerCharacterPlaceholder";
}

engine::GameObject* CharacterPlaceholder::instantiatePlaceholder() {
    // A repeated call returns the character already spawned instead of making a second one.
    if (engine::GameObject* made = instance.get()) return made;
    // Without a template the base logs it and makes nothing.
    if (!getPrefab()) return LevelLoadingPlaceholder::instantiatePlaceholder(false);

    // The character is made below an inactive holder at the placeholder's pose with unit world scale, so
    // that it is prepared before any of its components wake.
    engine::GameObject* temp = PrefabUtils::newGameObject(&transform(), "Temp");
    const engine::Vector3 lossy = transform().lossyScale();
    // Cancels the placeholder's scale: at world scale 2 the holder gets 0.5 and ends up at 1. A
    // component near zero has no usable inverse, so 1 is used.
    auto inverse = [](float s) { return std::fabs(s) > 1e-6f ? 1 / s : 1.f; };
    temp->transform().setLocalScale({inverse(lossy.x), inverse(lossy.y), inverse(lossy.z)});
    temp->transform().setPosition(transform().position());
    temp->transform().setRotation(transform().rotation());
    // Has to come before the base makes the instance, or the components would wake unprepared.
    temp->setActive(false);
    // The base is steered to the holder through this member, so the old value is kept and put
    // back, and later spawns are not sent to a destroyed holder.
    const engine::Handle<engine::Transform> previousOverride = overrideInstanceParent;
    overrideInstanceParent = &temp->transform();
    engine::GameObject* made = LevelLoadingPlaceholder::instantiatePlaceholder(false);
    overrideInstanceParent = previousOverride;
    if (made) {
        // An instance without a ConfigurableCharacter skips the preparation but is still moved out
        // of the holder and returned.
        if (auto* character = made->getComponent<ConfigurableCharacter>()) {
            character->configureStickerCharacter();
            applyConfigs(*made, PlaceholderConfig::StateChange::PlaceholderInstanceCreated);
        }
        // The placeholder stays the parent when setLevelParent is off or no level is found above
        // it.
        engine::Transform* parent = &transform();
        if (setLevelParent)
            if (Level* level = TransformExtensionsPR::findLevelParent(&transform()))
                parent = &level->transform();
        // Activates the character: its components wake now, meeting the prepared character.
        made->transform().setParent(parent, true);
    }
    // Comes after the character has been moved out, since destroying the holder earlier would take
    // the character with it. It also runs when nothing was made.
    engine::destroy(temp);
    return made;
}

ConfigurableCharacter* CharacterPlaceholder::getCharacter() {
    engine::GameObject* made = instance.get();
    return made ? made->getComponent<ConfigurableCharacter>() : nullptr;
}

engine::Animator* CharacterPlaceholder::editor_getAnimator() {
    // A character without an animator falls through to the search below, just as a missing
    // character does.
    if (ConfigurableCharacter* character = getCharacter())
        if (engine::Animator* animator = character->getAnimator()) return animator;
    return TransformUtils::find<engine::Animator>(&transform());
}

PP_TYPE_IMPL(CharacterPlaceholder)
