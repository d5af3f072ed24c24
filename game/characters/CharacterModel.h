// A character model: the data asset a character placeholder names. Only `id` (which forms the
// placeholder's object name) and `prefab` (the character template, whose root carries a
// ConfigurableCharacter) are read by code; the rest is content kept with the model.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset_ref.h"
#include "engine/scene/game_object.h"
#include "game/core/ManagedObject.h"

class CharacterModel : public ManagedObject {
    PP_TYPE(CharacterModel, ManagedObject)
  public:
    std::string modelId;    // stored as "id" (id() is the object id)
    std::string modelName;  // stored as "name"
    bool male = false;
    engine::AssetRef<engine::GameObject> prefab;
    std::vector<std::string> attachments;

    void onBegin() override {}
    void onEnd() override {}

    static void describe(engine::TypeBuilder<CharacterModel>& t) {
        t.field("id", &CharacterModel::modelId)
            .field("name", &CharacterModel::modelName)
            .field("male", &CharacterModel::male)
            .field("prefab", &CharacterModel::prefab)
            .field("attachments", &CharacterModel::attachments);
    }
};
