/*
 * Changes the materials, meshes, shadows, layer and effects of a spawned character. A typical
 * customize call finds the animator, searches a limited number of levels below its object for a
 * renderer or wearable part, and changes what it found. Problems with the content go through
 * reportOnce, whose flag lives in each component, so a repeated call does not fill the log.
 * Setting a wearable's material waits for the end of the frame, while the other changes happen
 * within the call. Dressing works from the placeholder, and the enemy layer from the ragdoll.
 */
#include "game/characters/customizations/AppearanceCustomizations.h"

#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/core/GameLayers.h"
#include "game/core/LevelLoadingUtils.h"
#include "game/core/SpawnEffectModel.h"
#include "game/util/TransformUtils.h"

namespace {

// Levels below the animator's object. A larger value can change which renderer or part is found
// first, not just find more of them.
constexpr int kRendererDepth = 5;
constexpr int kWearablePartDepth = 3;

// The flag belongs to the calling component and covers all its messages: once
// SetRendererMaterialCustomization has logged a missing material, a bad index on the same
// component stays silent. The line reads like "SetRendererMaterialCustomization on Hat: no
// material to set".
void reportOnce(bool& reported, const engine::Component& member, const std::string& what) {
    if (reported) return;
    reported = true;
    engine::Log::error(std::string(member.type().name()) + " on " + member.gameObject().name() + ": " + what,
                       &member);
}

// The first skinned part on an active object up to 3 levels below the animated body whose wearable name
// is `name`.
engine::SkinnedMeshRenderer* findWearablePart(engine::Animator& animator, const std::string& name) {
    std::vector<engine::SkinnedMeshRenderer*> parts;
    TransformUtils::findAll<engine::SkinnedMeshRenderer>(&animator.transform(), parts, kWearablePartDepth);
    // The name compared is derived from the name of the part's object, not from the mesh it shows,
    // so a part is still found after its mesh has been swapped.
    for (engine::SkinnedMeshRenderer* part : parts)
        if (StickerCharacterWearable::getWearableNameFromMesh(part->gameObject().name()) == name) return part;
    return nullptr;
}

}  // namespace

void SetRendererMaterialCustomization::describe(engine::TypeBuilder<SetRendererMaterialCustomization>& t) {
    t.field("material", &SetRendererMaterialCustomization::material)
        .field("materialIndex", &SetRendererMaterialCustomization::materialIndex)
        .field("invert", &SetRendererMaterialCustomization::invert);
}

void SetRendererMaterialCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    engine::Renderer* renderer =
        TransformUtils::find<engine::Renderer>(&animator->transform(), kRendererDepth);
    if (!renderer) return reportOnce(reported_, *this, "the character has no renderer below its animator");
    // Checked ahead of all three branches: the first two would put an empty material into slots,
    // and the third dereferences it.
    if (!material) return reportOnce(reported_, *this, "no material to set");
    if (invert) {
        // Works on a copy of the slot list, so the renderer changes only at setMaterials. With 3
        // slots and materialIndex 1, slots 0 and 2 are replaced and slot 1 keeps its material. An
        // index outside the list spares no slot, so all are replaced, and nothing is logged.
        std::vector<std::shared_ptr<engine::Material>> slots = renderer->sharedMaterials();
        for (size_t i = 0; i < slots.size(); ++i)
            if (int(i) != materialIndex) slots[i] = material;
        renderer->setMaterials(std::move(slots));
    } else if (materialIndex == 0) {
        renderer->setMaterial(material);
    } else if (materialIndex > 0 && materialIndex < renderer->materialCount()) {
        // Takes the renderer's own instances and not the shared materials, so that copying
        // properties does not alter other renderers using the same material. An empty slot is
        // passed over without a message.
        std::vector<std::shared_ptr<engine::Material>> own = renderer->materials();
        if (const auto& slot = own[size_t(materialIndex)]) slot->copyPropertiesFromMaterial(*material);
    } else {
        // Reached only without `invert`, for a negative index or one at or past the slot count:
        // with 2 slots, 2 is already out of range.
        reportOnce(reported_, *this,
                   "materialIndex " + std::to_string(materialIndex) + " is not a slot of the renderer on " +
                       renderer->gameObject().name() + " (" + std::to_string(renderer->materialCount()) +
                       " slots)");
    }
}

void SetWearableMaterialCharacterCustomization::describe(
    engine::TypeBuilder<SetWearableMaterialCharacterCustomization>& t) {
    t.field("name", &SetWearableMaterialCharacterCustomization::name)
        .field("material", &SetWearableMaterialCharacterCustomization::material);
}

// Puts the search off to the end of the frame, so it also sees parts that appear after this call
// but within the same frame.
void SetWearableMaterialCharacterCustomization::customize(CharacterPlaceholder&) {
    startTask(applyAtEndOfFrame());
}

engine::Task SetWearableMaterialCharacterCustomization::applyAtEndOfFrame() {
    co_await engine::endOfFrame();
    if (!material) {
        // An empty material would leave the part undrawn.
        reportOnce(reported_, *this, "no material to set");
        co_return;
    }
    // Looked up after the wait, so the animator is the one the character has by then.
    engine::Animator* animator = requireAnimator();
    if (!animator) co_return;
    if (engine::SkinnedMeshRenderer* part = findWearablePart(*animator, name))
        part->setMaterial(material);
    else
        reportOnce(reported_, *this, "the character shows no wearable part \"" + name + "\"");
}

void SetWearableMeshCharacterCustomization::describe(
    engine::TypeBuilder<SetWearableMeshCharacterCustomization>& t) {
    t.field("name", &SetWearableMeshCharacterCustomization::name)
        .field("mesh", &SetWearableMeshCharacterCustomization::mesh);
}

// Searches at once, unlike the material customization above, so the part must already be on an
// active object when this runs.
void SetWearableMeshCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    engine::SkinnedMeshRenderer* part = findWearablePart(*animator, name);
    if (!part) return reportOnce(reported_, *this, "the character shows no wearable part \"" + name + "\"");
    if (mesh)
        part->setSharedMesh(mesh);
    else
        part->setEnabled(false);
}

void WearableCharacterCustomization::describe(engine::TypeBuilder<WearableCharacterCustomization>& t) {
    t.field("wearable", &WearableCharacterCustomization::wearable);
}

// An empty wearable is logged, but one made for another model is skipped silently, so that case
// counts as normal. The models are compared by pointer: they must be the same object, not merely
// equal ones.
void WearableCharacterCustomization::customize(CharacterPlaceholder& p) {
    StickerCharacterWearable* dress = wearable.get();
    if (!dress) return reportOnce(reported_, *this, "no wearable");
    const CharacterModel* model = p.model.get();
    if (!model || dress->model.get() != model) return;
    // Searched from the placeholder and not through requireAnimator, so the message can name the
    // placeholder's object.
    auto* animator = LevelLoadingUtils::getObject<engine::Animator>(&p.gameObject());
    if (!animator)
        return reportOnce(reported_, *this,
                          "the character of " + p.gameObject().name() + " has no active animator to dress");
    dress->assignToAnimator(*animator);
    // Recording comes after dressing and is optional: without a StickerCharacterAnimator or its
    // configurable character, the clothes stay on and nothing is logged.
    if (auto* sticker = LevelLoadingUtils::getObject<StickerCharacterAnimator>(&p.gameObject()))
        if (ConfigurableCharacter* character = sticker->configurableCharacter.get())
            character->wearable = dress;
}

// A single pass over the renderers present now; one added later keeps its own setting.
void StickerDoNotReceiveShadowsCharacterCustomization::customize(CharacterPlaceholder&) {
    engine::Animator* animator = requireAnimator();
    if (!animator) return;
    std::vector<engine::Renderer*> renderers;
    TransformUtils::findAll<engine::Renderer>(&animator->transform(), renderers, kDepth);
    for (engine::Renderer* renderer : renderers)
        renderer->receiveShadows = false;
}

// Only the ragdoll's hierarchy changes layer, so objects of the character outside it keep theirs.
// Without a ragdoll nothing happens.
void StickerEnemyCustomization::customize(CharacterPlaceholder&) {
    if (engine::Ragdoll* puppet = requirePuppet())
        TransformUtils::setLayerRecursively(&puppet->transform(), game::GameLayers::kEnemyCharacter);
}

void SetStickerWorldOutlineWidthCustomization::describe(
    engine::TypeBuilder<SetStickerWorldOutlineWidthCustomization>& t) {
    t.field("worldOutlineWidth", &SetStickerWorldOutlineWidthCustomization::worldOutlineWidth);
}

void SpawnEffectAtBodyCharacterCustomization::describe(
    engine::TypeBuilder<SpawnEffectAtBodyCharacterCustomization>& t) {
    t.field("model", &SpawnEffectAtBodyCharacterCustomization::model)
        .field("scaleMultiplier", &SpawnEffectAtBodyCharacterCustomization::scaleMultiplier)
        .field("multiSpawnPeriod", &SpawnEffectAtBodyCharacterCustomization::multiSpawnPeriod)
        .field("setLevelParent", &SpawnEffectAtBodyCharacterCustomization::setLevelParent);
}

// The base attaches first; the effect is then made as a child of this object and so moves along
// with it.
void SpawnEffectAtBodyCharacterCustomization::attach(engine::Animator& animator) {
    AttachObjectCharacterCustomization::attach(animator);
    engine::GameObject* effect = engine::GameObject::create("Effect", &transform());
    // Only NaN and infinity fall back to 1; zero and negative factors are used as given.
    const float s = std::isfinite(scaleMultiplier) ? scaleMultiplier : 1.0f;
    effect->transform().setLocalScale(engine::Vector3(s, s, s));
    auto* spawner = effect->addComponent<SpawnEffectModel>();
    spawner->model = model;
    // NaN, infinity and negative periods become 0, which means a single spawn: -2 gives 0, while
    // 2.5 stays 2.5.
    spawner->multiSpawnPeriod =
        std::isfinite(multiSpawnPeriod) && multiSpawnPeriod > 0 ? multiSpawnPeriod : 0;
    spawner->setLevelParent = setLevelParent;
}

PP_TYPE_IMPL(SetRendererMaterialCustomization)
PP_TYPE_IMPL(SetWearableMaterialCharacterCustomization)
PP_TYPE_IMPL(SetWearableMeshCharacterCustomization)
PP_TYPE_IMPL(WearableCharacterCustomization)
PP_TYPE_IMPL(StickerDoNotReceiveShadowsCharacterCustomization)
PP_TYPE_IMPL(StickerEnemyCustomization)
PP_TYPE_IMPL(SetStickerWorldOutlineWidthCustomization)
PP_TYPE_IMPL(SpawnEffectAtBodyCharacterCustomization)
