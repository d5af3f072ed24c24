/*
 * Dresses a character by hiding all its skinned parts and showing those its entries name, and
 * tells from the visible parts whether a wearable is on. Both directions search to the same depth
 * and match parts to entries through partName, so what assignToAnimator shows is what isAssigned
 * examines. The wearable itself is only read, which lets one asset dress many characters; the
 * changes go to the scene's objects and renderers.
 */
#include "game/characters/wearables/StickerCharacterWearable.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "game/util/TransformUtils.h"

namespace {

constexpr int kPartDepth = 3;

std::string partName(const engine::SkinnedMeshRenderer& renderer) {
    return StickerCharacterWearable::getWearableNameFromMesh(renderer.gameObject().name());
}

bool contains(const std::vector<engine::SkinnedMeshRenderer*>& list, const engine::SkinnedMeshRenderer* r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

}  // namespace

void StickerCharacterWearable::describe(engine::TypeBuilder<StickerCharacterWearable>& t) {
    t.field("model", &StickerCharacterWearable::model).field("entries", &StickerCharacterWearable::entries);
}

std::string StickerCharacterWearable::getWearableNameFromMesh(std::string_view name) {
    // The cast is needed because isdigit is undefined for negative char values, which bytes
    // outside ASCII can be.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return std::string(name);
    // Only the last character is tested for a digit, and the cut is made at the last underscore
    // whatever stands between: "Shirt_Long_02" gives "Shirt_Long" and "Arm_L2" gives "Arm", while
    // "Shirt2" and "_01" stay whole.
    const size_t cut = name.rfind('_');
    if (cut == std::string_view::npos || cut == 0) return std::string(name);
    return std::string(name.substr(0, cut));
}

void StickerCharacterWearable::assignToAnimator(engine::Animator& animator) const {
    std::vector<engine::SkinnedMeshRenderer*> parts;
    TransformUtils::findAll<engine::SkinnedMeshRenderer>(&animator.transform(), parts, kPartDepth, true);
    // Hiding everything first means the entries only have to switch parts on, and nothing of the
    // former wearable stays visible.
    for (engine::SkinnedMeshRenderer* part : parts)
        part->gameObject().setActive(false);

    std::vector<engine::SkinnedMeshRenderer*> inUse;
    for (const WearableEntry& entry : entries) {
        // Finds the first part of the name even when it is already in use; the inUse test below
        // deals with repeats.
        auto match = std::find_if(parts.begin(), parts.end(), [&](const engine::SkinnedMeshRenderer* part) {
            return partName(*part) == entry.name;
        });
        engine::SkinnedMeshRenderer* renderer = match == parts.end() ? nullptr : *match;
        // Tested before the missing-part error, so an entry that only hides a part logs nothing on
        // a character without it. The call matters when an earlier entry of the same name has
        // already shown the part: it is hidden again.
        if (!entry.mesh) {
            if (renderer) renderer->gameObject().setActive(false);
            continue;
        }
        if (!renderer) {
            engine::Log::error("Renderer not found for wearable! " + entry.name, this);
            continue;
        }
        if (contains(inUse, renderer)) {
            // A copy made by an earlier dressing carries the same object name: use it again rather than
            // adding one more copy each time the character is dressed.
            const std::string& objectName = renderer->gameObject().name();
            // Compares the whole object name, not the wearable name. With "Shirt_01" and
            // "Shirt_02" present, a second "Shirt" entry does not take "Shirt_02"; it gets a copy
            // of "Shirt_01".
            auto spare =
                std::find_if(parts.begin(), parts.end(), [&](const engine::SkinnedMeshRenderer* part) {
                    return part->gameObject().name() == objectName && !contains(inUse, part);
                });
            if (spare != parts.end()) {
                renderer = *spare;
            } else {
                // The copy shares the original's parent and so its depth, which keeps it within
                // reach of later searches.
                engine::GameObject* copy =
                    engine::instantiate(renderer->gameObject(), renderer->transform().parent());
                // The same name lets the next dressing find this object as a spare: two "Glove"
                // entries on one "Glove_01" make a copy once, and after that both objects are
                // reused.
                copy->setName(objectName);
                renderer = copy->getComponent<engine::SkinnedMeshRenderer>();
                if (!renderer) continue;
                parts.push_back(renderer);
            }
        }
        inUse.push_back(renderer);
        renderer->setSharedMesh(entry.mesh);
        // Bounded by both sides, since the index is used on the mesh and on the list: 5 shapes
        // with 3 weights sets 0 to 2, and 2 shapes with 4 weights sets 0 and 1.
        const int weights = std::min(entry.mesh->blendShapeCount(), int(entry.blendShapes.size()));
        for (int i = 0; i < weights; ++i)
            renderer->setBlendShapeWeight(i, entry.blendShapes[size_t(i)].value);
        if (entry.material) {
            renderer->setMaterial(entry.material);
            renderer->material();  // the renderer's own instance of it
        }
        renderer->gameObject().setActive(true);
    }
}

// Names and meshes decide alone; weights and materials are not compared, and an entry whose part
// is not visible does not prevent a match. With no visible part at all the result is true, as
// all_of is for an empty range.
bool StickerCharacterWearable::isAssigned(engine::Animator& animator) const {
    std::vector<engine::SkinnedMeshRenderer*> shown;
    TransformUtils::findAll<engine::SkinnedMeshRenderer>(&animator.transform(), shown, kPartDepth, false);
    // Any entry of the part's name may have shown it: a name given twice dresses two parts.
    return std::all_of(shown.begin(), shown.end(), [&](const engine::SkinnedMeshRenderer* part) {
        const std::string name = partName(*part);
        return std::any_of(entries.begin(), entries.end(), [&](const WearableEntry& entry) {
            // Compares mesh pointers, so an equal mesh held as another object does not match.
            return entry.name == name && entry.mesh == part->sharedMesh();
        });
    });
}

const StickerCharacterWearable::WearableEntry* StickerCharacterWearable::getEntry(
    std::string_view name) const {
    // The pointer returned refers into entries and ends with any change that moves its elements.
    for (const WearableEntry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::vector<std::string> StickerCharacterWearable::getBlendShapeNames(const engine::GameObject& part) {
    std::vector<std::string> names;
    const auto* renderer = part.getComponent<engine::SkinnedMeshRenderer>();
    const engine::Mesh* mesh = renderer ? renderer->sharedMesh().get() : nullptr;
    // An object without a renderer, or a renderer without a mesh, gives an empty list.
    if (!mesh) return names;
    for (int i = 0; i < mesh->blendShapeCount(); ++i)
        names.push_back(mesh->getBlendShapeName(i));
    return names;
}

PP_TYPE_IMPL(StickerCharacterWearable)
