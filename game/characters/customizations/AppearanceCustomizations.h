// The customizations that change how a spawned character looks, or on which layer it lives: a material
// on a renderer, the material or mesh of one wearable part, a whole wearable, shadow receiving, the enemy
// layer, and an effect attached to a bone. Parts below the animated body (the animator's object) are
// found by the depth-limited searches of TransformUtils on active objects; a wearable part by its
// wearable name (StickerCharacterWearable::getWearableNameFromMesh). A member whose renderer, part or
// animator is missing logs one line and does nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/content/asset_ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/task/task.h"
#include "game/characters/customizations/CharacterCustomization.h"
#include "game/characters/customizations/SimpleCharacterCustomizations.h"
#include "game/characters/wearables/StickerCharacterWearable.h"
#include "game/util/EffectModel.h"

namespace engine {
class SkinnedMeshRenderer;
}

// The first renderer on an active object up to 5 levels below the animated body: with `invert` every
// slot but `materialIndex` takes `material`; slot 0 without `invert` becomes `material`; another slot's
// own instance copies the property values of `material` (keeping its shader).
class SetRendererMaterialCustomization : public CharacterCustomization {
    PP_TYPE(SetRendererMaterialCustomization, CharacterCustomization)
  public:
    std::shared_ptr<engine::Material> material;
    int materialIndex = 0;
    bool invert = false;

    static void describe(engine::TypeBuilder<SetRendererMaterialCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  private:
    bool reported_ = false;
};

// At the end of the frame, the first shown wearable part of `name` takes `material`.
class SetWearableMaterialCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetWearableMaterialCharacterCustomization, CharacterCustomization)
  public:
    std::string name;
    std::shared_ptr<engine::Material> material;

    static void describe(engine::TypeBuilder<SetWearableMaterialCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  private:
    engine::Task applyAtEndOfFrame();
    bool reported_ = false;
};

// The first shown wearable part of `name` takes `mesh`, or is hidden (its renderer disabled) without one.
class SetWearableMeshCharacterCustomization : public CharacterCustomization {
    PP_TYPE(SetWearableMeshCharacterCustomization, CharacterCustomization)
  public:
    std::string name;
    std::shared_ptr<engine::Mesh> mesh;

    static void describe(engine::TypeBuilder<SetWearableMeshCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  private:
    bool reported_ = false;
};

// Dresses the character in `wearable` when it is made for the placeholder's model, and records it as the
// character's wearable.
class WearableCharacterCustomization : public CharacterCustomization {
    PP_TYPE(WearableCharacterCustomization, CharacterCustomization)
  public:
    engine::AssetRef<StickerCharacterWearable> wearable;

    static void describe(engine::TypeBuilder<WearableCharacterCustomization>& t);
    void customize(CharacterPlaceholder& placeholder) override;

  private:
    bool reported_ = false;
};

// Every renderer on an active object up to 20 levels below the animated body stops receiving shadows.
class StickerDoNotReceiveShadowsCharacterCustomization : public CharacterCustomization {
    PP_TYPE(StickerDoNotReceiveShadowsCharacterCustomization, CharacterCustomization)
  public:
    static constexpr int kDepth = 20;
    void customize(CharacterPlaceholder& placeholder) override;
};

// The ragdoll's object and everything below it go on the layer "EnemyCharacter".
class StickerEnemyCustomization : public CharacterCustomization {
    PP_TYPE(StickerEnemyCustomization, CharacterCustomization)
  public:
    void customize(CharacterPlaceholder& placeholder) override;
};

// Kept with the content: the outline width is not applied.
class SetStickerWorldOutlineWidthCustomization : public CharacterCustomization {
    PP_TYPE(SetStickerWorldOutlineWidthCustomization, CharacterCustomization)
  public:
    float worldOutlineWidth = 0;

    static void describe(engine::TypeBuilder<SetStickerWorldOutlineWidthCustomization>& t);
    void customize(CharacterPlaceholder&) override {}
};

// Attaches like its base, then spawns `model` from a new child "Effect" of its own object, scaled by
// `scaleMultiplier`: once at start and again every `multiSpawnPeriod` seconds when that is not 0.
class SpawnEffectAtBodyCharacterCustomization : public AttachObjectCharacterCustomization {
    PP_TYPE(SpawnEffectAtBodyCharacterCustomization, AttachObjectCharacterCustomization)
  public:
    engine::AssetRef<EffectModel> model;
    float scaleMultiplier = 1;
    float multiSpawnPeriod = 0;
    bool setLevelParent = false;

    static void describe(engine::TypeBuilder<SpawnEffectAtBodyCharacterCustomization>& t);
    void attach(engine::Animator& animator) override;
};
