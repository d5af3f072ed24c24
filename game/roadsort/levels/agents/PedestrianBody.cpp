/*
 * Links three parts: the body, which turns movements into animator triggers, the accessory
 * definitions it lists, and the accessory components those definitions place on it. A body's
 * initialize passes itself to equip on each definition, and handleCameraFocusedOnPedestrian does
 * the same with focus. A definition then swaps meshes, switches objects on, replaces triggers or
 * instantiates an item. Such an item gets its pedestrianBody from attach and uses it in its own
 * initialize, so that handle has to be set first. Lookups by object name share findBelow, and a
 * name that is not found is passed over silently.
 */
#include "game/roadsort/levels/agents/PedestrianBody.h"

#include <functional>

#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "game/characters/animation/AnimationUtils.h"
#include "game/core/ColorTypeHelper.h"
#include "game/roadsort/levels/RoadSortPrefRefs.h"
#include "game/roadsort/levels/agents/Pedestrian.h"
#include "game/roadsort/levels/agents/PedestrianAccessory.h"
#include "game/util/PrefabUtils.h"

namespace RoadSort {

namespace {

// Counts levels below the search root: 1 would cover direct children only, 5 reaches four levels
// further down.
constexpr int kSearchDepth = 5;

// The object of that name at most `depth` levels below `root` (inactive ones included).
engine::GameObject* findBelow(engine::Transform& root, const std::string& name, int depth) {
    // Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
    // names a deep match under an early child beats a shallow one under a later child. The root's
    // own name is not tested.
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.getChild(i);
        if (!child) continue;
        if (child->gameObject().name() == name) return &child->gameObject();
        if (depth > 1)
            if (engine::GameObject* found = findBelow(*child, name, depth - 1)) return found;
    }
    return nullptr;
}

// Names are looked up from the animator's object when there is one, so the depth limit counts from
// there and objects of the body outside that subtree are not found.
engine::Transform& searchRoot(PedestrianBody& body) {
    if (engine::Animator* animator = body.animator.get()) return animator->transform();
    return body.transform();
}

void activateRenderer(PedestrianBody& body, const std::string& name) {
    if (engine::GameObject* found = findBelow(searchRoot(body), name, kSearchDepth)) found->setActive(true);
}

}  // namespace

void PedestrianBody::describe(engine::TypeBuilder<PedestrianBody>& t) {
    t.field("bodyType", &PedestrianBody::bodyType)
        .field("accessories", &PedestrianBody::accessories)
        .field("movementTriggers", &PedestrianBody::movementTriggers)
        .field("animator", &PedestrianBody::animator)
        .field("renderer", &PedestrianBody::renderer)
        .field("assignRoadColor", &PedestrianBody::assignRoadColor);
}

// Returns the registry's own template, not a copy. Empty references and objects without a
// PedestrianBody are skipped, and the first of several templates with the same type wins.
const PedestrianBody* PedestrianBody::getPrefab(PedestrianBodyType type) {
    const RoadSortPrefRefs* refs = RoadSortPrefRefs::Instance();
    if (!refs) return nullptr;
    for (const auto& ref : refs->pedestrianBodies) {
        const engine::GameObject* object = ref.get();
        const PedestrianBody* body = object ? object->getComponent<PedestrianBody>() : nullptr;
        if (body && body->bodyType == type) return body;
    }
    return nullptr;
}

std::string PedestrianBody::defaultAnimationTrigger(PedestrianMovement movement) {
    switch (movement) {
        case PedestrianMovement::Idle:
            return "Idle";
        case PedestrianMovement::Forward:
            return "Walk";
        case PedestrianMovement::Backwards:
            return "WalkBack";
        case PedestrianMovement::Sitting:
            return "Sit";
        case PedestrianMovement::Wave:
            return "Wave";
        case PedestrianMovement::Talk:
            return "Talk";
    }
    // Reached by a movement without a case above; playTrigger ignores the empty name.
    return {};
}

std::string PedestrianBody::getAnimationTrigger(PedestrianMovement movement) const {
    // A matching entry counts even if its trigger is empty: an entry of Wave with "" makes
    // animate(Wave) do nothing instead of falling back to "Wave".
    for (const MovementAnimationTrigger& entry : movementTriggers)
        if (entry.movement == movement) return entry.trigger;
    return defaultAnimationTrigger(movement);
}

void PedestrianBody::awake() {
    LevelStartAwareBehavior::awake();
    // Handles that are already set are kept; the search only fills empty ones.
    if (!animator) animator = getComponentInChildren<engine::Animator>(true);
    if (!renderer) renderer = getComponentInChildren<engine::Renderer>(true);
}

void PedestrianBody::animate(PedestrianMovement movement) {
    playTrigger(getAnimationTrigger(movement));
}

void PedestrianBody::playTrigger(const std::string& trigger) {
    engine::Animator* a = animator.get();
    // An animator without a controller has no states to play, so it is treated like a missing
    // animator.
    if (!a || trigger.empty() || !a->runtimeAnimatorController()) return;
    AnimationUtils::triggerOrPlay(a, trigger);
}

void PedestrianBody::assignRendererColor(Common::ColorType color) {
    engine::Renderer* r = renderer.get();
    // Unknown leaves the material's present colour alone instead of painting a placeholder over
    // it.
    if (!r || color == Common::ColorType::Unknown || !assignRoadColor) return;
    if (auto material = r->material()) material->setColor(Common::ColorTypeHelper::getColor(color));
}

void PedestrianBody::handleCameraFocusedOnPedestrian() {
    for (const auto& handle : accessories)
        if (PedestrianAccessoryDefinition* accessory = handle.get()) accessory->focus(*this);
}

void PedestrianBody::initialize() {
    if (equipped_) return;
    // Set before the loop, so a further call, even one made while an accessory is being equipped,
    // adds nothing twice.
    equipped_ = true;
    for (const auto& handle : accessories)
        if (PedestrianAccessoryDefinition* accessory = handle.get()) accessory->equip(*this);
}

// equip and focus test the same flag in opposite ways, so an item is attached at level start or on
// camera focus, but not by both.
void BodyItemPedestrianAccessoryDefinition::equip(PedestrianBody& body) {
    if (!equipOnFocus) attach(body);
}

void BodyItemPedestrianAccessoryDefinition::focus(PedestrianBody& body) {
    if (equipOnFocus) attach(body);
}

void BodyItemPedestrianAccessoryDefinition::attach(PedestrianBody& body) const {
    const engine::GameObject* prefab = accessoryPrefab.get();
    if (!prefab) return;
    engine::GameObject* item = PrefabUtils::instantiatePrefab(*prefab, &body.transform());
    if (!item) return;
    // The item starts as a child of the body; this back reference lets its initialize find the
    // animator or the object to switch on. Without it the item would stay where it was
    // instantiated.
    if (auto* accessory = item->getComponent<PedestrianAccessory>()) accessory->pedestrianBody = &body;
}

void MeshPedestrianAccessoryDefinition::equip(PedestrianBody& body) {
    for (const MeshConfig& config : meshes) {
        if (!config.mesh) continue;
        engine::GameObject* found = findBelow(searchRoot(body), config.name, kSearchDepth);
        if (!found) continue;
        // A skinned renderer is preferred over a mesh filter. An object with neither is skipped
        // before setActive, so it keeps its active state.
        if (auto* skinned = found->getComponent<engine::SkinnedMeshRenderer>())
            skinned->setSharedMesh(config.mesh);
        else if (auto* filter = found->getComponent<engine::MeshFilter>())
            filter->setSharedMesh(config.mesh);
        else
            continue;
        found->setActive(true);
    }
}

void MovementPedestrianAccessoryDefinition::equip(PedestrianBody& body) {
    // Replaces the whole list, including triggers set on the body itself, so the last movement
    // accessory in the list wins. Movements missing from the new list fall back to their usual
    // trigger.
    body.movementTriggers = movementTriggers;
    // Plays Idle again at once, because its trigger may just have changed.
    body.animate(PedestrianMovement::Idle);
}

void RendererPedestrianAccessoryDefinition::equip(PedestrianBody& body) {
    for (const std::string& name : rendererNames)
        activateRenderer(body, name);
}

void PedestrianAccessory::describe(engine::TypeBuilder<PedestrianAccessory>& t) {
    t.field("pedestrianBody", &PedestrianAccessory::pedestrianBody);
}

void BodyItemPedestrianAccessory::describe(engine::TypeBuilder<BodyItemPedestrianAccessory>& t) {
    t.field("bone", &BodyItemPedestrianAccessory::bone);
}

void BodyItemPedestrianAccessory::initialize() {
    PedestrianBody* body = pedestrianBody.get();
    engine::Animator* animator = body ? body->animator.get() : nullptr;
    if (!animator) return;
    // Values from 0 up to but not including kAnimatorRoot name a humanoid bone; any other value,
    // negative ones included, attaches the item to the animator's own object.
    engine::Transform* onto = bone >= 0 && bone < kAnimatorRoot
                                  ? animator->getBoneTransform(engine::HumanBodyBones(bone))
                                  : &animator->transform();
    if (!onto) return;
    engine::Transform& t = transform();
    // The local pose is read before the parent changes and written back afterwards, so the offset
    // the item had from its old parent becomes its offset from the bone, whatever setParent does
    // to it.
    const engine::Vector3 position = t.localPosition(), scale = t.localScale();
    const engine::Quaternion rotation = t.localRotation();
    t.setParent(onto);
    t.setLocalPosition(position);
    t.setLocalRotation(rotation);
    t.setLocalScale(scale);
}

void RendererPedestrianAccessory::describe(engine::TypeBuilder<RendererPedestrianAccessory>& t) {
    t.field("rendererName", &RendererPedestrianAccessory::rendererName);
}

void RendererPedestrianAccessory::initialize() {
    // Uses the same lookup as the renderer definition, but for the single object named on this
    // component.
    if (PedestrianBody* body = pedestrianBody.get()) activateRenderer(*body, rendererName);
}

}  // namespace RoadSort

PP_TYPE_IMPL(RoadSort::PedestrianBody)
PP_TYPE_IMPL(RoadSort::PedestrianAccessoryDefinition)
PP_TYPE_IMPL(RoadSort::BodyItemPedestrianAccessoryDefinition)
PP_TYPE_IMPL(RoadSort::MeshPedestrianAccessoryDefinition)
PP_TYPE_IMPL(RoadSort::MovementPedestrianAccessoryDefinition)
PP_TYPE_IMPL(RoadSort::RendererPedestrianAccessoryDefinition)
PP_TYPE_IMPL(RoadSort::PedestrianAccessory)
PP_TYPE_IMPL(RoadSort::BodyItemPedestrianAccessory)
PP_TYPE_IMPL(RoadSort::RendererPedestrianAccessory)
