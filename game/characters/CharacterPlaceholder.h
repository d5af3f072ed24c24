// Stands in an IK level for a character: at Preloading it spawns its model's character template, prepares
// the new character while it is still inactive (so that the template's own components, when they wake,
// meet a ready character) and hands it to the level (or keeps it, with setLevelParent off). The
// customizations on the placeholder then adjust the character at Loaded. Without a model, or with a model
// without a template, it logs that and spawns nothing; the level goes on without the character.
#pragma once

#include <string>

#include "engine/content/asset_ref.h"
#include "game/characters/CharacterModel.h"
#include "game/core/LevelLoadingPlaceholder.h"

class ConfigurableCharacter;
namespace engine {
class Animator;
}

class CharacterPlaceholder : public LevelLoadingPlaceholder {
    PP_TYPE(CharacterPlaceholder, LevelLoadingPlaceholder)
  public:
    engine::AssetRef<CharacterModel> model;

    static void describe(engine::TypeBuilder<CharacterPlaceholder>& t);

    std::string getGizmoText() override { return "Character"; }
    engine::GameObject* getPrefab() override;
    engine::GameObject* instantiatePlaceholder() override;
    engine::Vector3 getPlaceholderSize() override { return {1, 2, 1}; }
    std::string getNameSlug() override { return {}; }
    // "StickerCharacterPlaceholder-" and the model's id ("StickerCharacterPlaceholder" without a model).
    std::string generateGameObjectName() override;

    // The spawned character; none before the spawn or when the instance is not a character.
    ConfigurableCharacter* getCharacter();
    // The character's animator, else the first active animator on the placeholder or up to 5 levels below.
    engine::Animator* editor_getAnimator();

  protected:
    // Takes its generated name, then registers with its level.
    void awake() override;
};
