/*
 * Prepares a character while it is still inactive and gives other code its ragdoll, animator and
 * sticker animator. configureStickerCharacter() drives the work: it creates the puppet behaviour,
 * sets layers and culling, adds the StickerCharacterAnimator and puts the IK to rest. It finds the
 * parts through the getters, which fill their handles on first use. Without a ragdoll the
 * ragdoll's steps are skipped; without an animator the root takes its place. The added component
 * links back to the character, which is how the cut-scene handler reaches the ragdoll.
 */
#include "game/characters/ConfigurableCharacter.h"

#include "engine/ik/full_body_ik.h"
#include "engine/math/mathf.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/RagdollBehaviours.h"
#include "game/characters/StickerUtils.h"
#include "game/characters/customizations/PuppetBehaviorCharacterCustomization.h"
#include "game/core/PrefabRefs.h"

void StickerCharacterAnimator::describe(engine::TypeBuilder<StickerCharacterAnimator>& t) {
    t.field("configurableCharacter", &StickerCharacterAnimator::configurableCharacter);
}

void StickerCharacterAnimator::handleStickerCutSceneEnded() {
    ConfigurableCharacter* character = configurableCharacter.get();
    if (!character) return;
    engine::Ragdoll* puppet = character->getPuppet();
    // At a mapping weight of about 0 the ragdoll does not drive the visible pose, so there is
    // nothing to realign.
    if (!puppet || engine::mathf::approximately(puppet->mappingWeight, 0)) return;
    gameObject().addComponent<RealignPuppet>()->character = &character->gameObject();
}

void ConfigurableCharacter::describe(engine::TypeBuilder<ConfigurableCharacter>& t) {
    t.field("puppet", &ConfigurableCharacter::puppet)
        .field("animator", &ConfigurableCharacter::animator)
        .field("stickerCharacterAnimator", &ConfigurableCharacter::stickerCharacterAnimator)
        .field("attachments", &ConfigurableCharacter::attachments)
        .field("meshes", &ConfigurableCharacter::meshes)
        .field("pinWeightBeforeIkActivation", &ConfigurableCharacter::pinWeightBeforeIkActivation)
        .field("puppetMappingWeightBeforeIkActivation",
               &ConfigurableCharacter::puppetMappingWeightBeforeIkActivation);
}

// The root wins over its children, and the children are tried in order. Grandchildren are not
// searched.
template <class T>
T* ConfigurableCharacter::findOnRootOrChildren() {
    if (T* own = gameObject().getComponent<T>()) return own;
    for (engine::Transform* child : transform().children())
        if (T* found = child->gameObject().getComponent<T>()) return found;
    return nullptr;
}

// A failed search leaves the handle empty, so the next call searches again and can still find a
// ragdoll added later. The two getters below work the same way.
engine::Ragdoll* ConfigurableCharacter::getPuppet() {
    if (!puppet.get()) puppet = findOnRootOrChildren<engine::Ragdoll>();
    return puppet.get();
}

engine::Animator* ConfigurableCharacter::getAnimator() {
    if (!animator.get()) animator = findOnRootOrChildren<engine::Animator>();
    return animator.get();
}

StickerCharacterAnimator* ConfigurableCharacter::getStickerCharacterAnimator() {
    if (!stickerCharacterAnimator.get())
        stickerCharacterAnimator = findOnRootOrChildren<StickerCharacterAnimator>();
    return stickerCharacterAnimator.get();
}

// Must run once per character: each call adds another StickerCharacterAnimator without looking for
// an existing one.
StickerCharacterAnimator* ConfigurableCharacter::configureStickerCharacter() {
    createPuppetBehavior();
    if (engine::Ragdoll* ragdoll = getPuppet())
        StickerUtils::setLayerRecursively(&ragdoll->transform(), engine::Layers::nameToLayer("Character"),
                                          true);
    engine::Animator* anim = getAnimator();
    // A template without an animator gets its sticker animator on its root.
    engine::GameObject& animated = anim ? anim->gameObject() : gameObject();
    StickerUtils::setLayerRecursively(&animated.transform(),
                                      engine::Layers::nameToLayer("InvisibleToCharacter"), true);
    configureCulling(&animated);
    auto* sticker = animated.addComponent<StickerCharacterAnimator>();
    sticker->configurableCharacter = this;
    // Filling the handle here spares getStickerCharacterAnimator() its search.
    stickerCharacterAnimator = sticker;
    // The position weight of 0 leaves the animated pose untouched. With pull and reach at 0 too,
    // the hands and feet do not drag the body when the weight is raised later, until something
    // sets them again.
    if (auto* ik = animated.getComponent<engine::FullBodyIK>()) {
        ik->solver.setIKPositionWeight(0);
        using E = engine::FullBodyBipedEffector;
        for (E effector : {E::LeftHand, E::RightHand, E::LeftFoot, E::RightFoot}) {
            engine::FBIKChain& chain = ik->solver.getChain(effector);
            chain.pull = 0;
            chain.reach = 0;
        }
    }
    // Keeps the animator running while its renderers are out of view.
    if (anim) anim->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
    return sticker;
}

void ConfigurableCharacter::createPuppetBehavior() {
    engine::Ragdoll* ragdoll = getPuppet();
    if (!ragdoll) return;
    engine::Transform* behaviours = TransformUtils::find<engine::Transform>(&transform(), "Behaviours", 5);
    if (!behaviours) {
        // find() by name looks at active objects only; the template is inactive while it is prepared.
        for (engine::Transform* t : gameObject().getComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name() == "Behaviours") {
                behaviours = t;
                break;
            }
    }
    // Only an empty "Behaviours" is filled, so behaviours authored in the template are kept and a
    // second call adds no second copy.
    if (behaviours && behaviours->childCount() == 0) {
        auto* spawner = TransformUtils::findParent<CharacterPlaceholder>(&transform(), true);
        // Both conditions must hold: a placeholder above the character carrying the customization,
        // and a shared prefab to copy. Otherwise "Behaviours" stays empty.
        const bool wanted =
            spawner && spawner->gameObject().getComponent<PuppetBehaviorCharacterCustomization>() != nullptr;
        const PrefabRefs* refs = PrefabRefs::Instance();
        engine::GameObject* shared = refs ? refs->puppetBehavior.get() : nullptr;
        if (wanted && shared) {
            engine::GameObject* made = engine::instantiate(*shared, behaviours);
            if (auto* behaviour =
                    made ? made->getComponentInChildren<engine::PuppetBehaviour>(true) : nullptr) {
                behaviour->unpinnedMuscleKnockout = false;
                behaviour->deactivated = true;
                behaviour->canGetUp = false;
            }
        }
    }
    // Applies to every character with a ragdoll, whether or not a puppet behaviour was made.
    ragdoll->supportTranslationAnimation = true;
}

// Goes one level deep only: a skinned mesh on a grandchild of `root` keeps its own setting.
void ConfigurableCharacter::configureCulling(engine::GameObject* root) {
    if (!root) return;
    auto keepUpdating = [](engine::GameObject& object) {
        for (auto* renderer : object.getComponents<engine::SkinnedMeshRenderer>())
            renderer->updateWhenOffscreen = true;
    };
    keepUpdating(*root);
    for (engine::Transform* child : root->transform().children())
        keepUpdating(child->gameObject());
}

PP_TYPE_IMPL(StickerCharacterAnimator)
PP_TYPE_IMPL(ConfigurableCharacter)
