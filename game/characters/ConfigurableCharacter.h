// The component on the root of every character template: the one door through which customizations and
// behaviours reach the character's ragdoll, its animator and the StickerCharacterAnimator that the
// preparation adds. The lookups search once and keep what they found; each gives none when the
// character lacks the part.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/asset_ref.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/util/TransformUtils.h"

class ConfigurableCharacter;
class StickerCharacterWearable;

// Added to the animator's object when a character is prepared.
class StickerCharacterAnimator : public engine::Behaviour {
    PP_TYPE(StickerCharacterAnimator, engine::Behaviour)
  public:
    engine::Handle<ConfigurableCharacter> configurableCharacter;

    static void describe(engine::TypeBuilder<StickerCharacterAnimator>& t);
    // For the level's wiring at the end of a cut scene: realigns a ragdoll whose mapping weight is not 0.
    void handleStickerCutSceneEnded();
};

class ConfigurableCharacter : public engine::Behaviour {
    PP_TYPE(ConfigurableCharacter, engine::Behaviour)
  public:
    engine::Handle<engine::Ragdoll> puppet;
    engine::Handle<engine::Animator> animator;
    engine::Handle<StickerCharacterAnimator> stickerCharacterAnimator;
    // The wearable the character was last dressed in by a wearable customization (run-time only).
    engine::Handle<StickerCharacterWearable> wearable;
    std::vector<engine::Handle<engine::GameObject>> attachments;
    std::vector<engine::AssetRef<engine::Mesh>> meshes;
    float pinWeightBeforeIkActivation = 1;
    float puppetMappingWeightBeforeIkActivation = 1;

    static void describe(engine::TypeBuilder<ConfigurableCharacter>& t);

    // The first ragdoll (animator, sticker animator) on the root or a direct child, inactive ones included.
    engine::Ragdoll* getPuppet();
    engine::Animator* getAnimator();
    StickerCharacterAnimator* getStickerCharacterAnimator();
    // The first active T on the root or up to 5 levels below it, else below the animator's object.
    template <class T>
    T* find() {
        if (T* found = TransformUtils::find<T>(&transform())) return found;
        if (engine::Animator* a = animator.get()) return TransformUtils::find<T>(&a->transform());
        return nullptr;
    }

    // The one-time preparation while the character is still inactive: the puppet behaviour, culling, the
    // StickerCharacterAnimator (returned) and the full-body IK at rest.
    StickerCharacterAnimator* configureStickerCharacter();
    // A puppet behaviour under an empty "Behaviours" when the spawning placeholder asks for one; the
    // ragdoll follows translation animation.
    void createPuppetBehavior();
    // Skinned meshes on `root` and its direct children keep updating off screen.
    void configureCulling(engine::GameObject* root);
    void configureMaterialWidth(engine::GameObject*) {}

  private:
    template <class T>
    T* findOnRootOrChildren();
};
