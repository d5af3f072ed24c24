/*
 * Builds a simple humanoid from one table of bones. The table gives the transforms, their meshes
 * and the avatar's mapping; the finished transforms are then handed to both the IK and the
 * ragdoll. Bone names tie it together: objects are created, parents found and references collected
 * by the name the engine gives to each bone, so the avatar and the built hierarchy agree.
 * Registering the template makes the same build available through the resources.
 */
#include "game/characters/CharacterTestRig.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/content/resources.h"
#include "engine/ik/full_body_ik.h"
#include "engine/math/color.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/characters/ConfigurableCharacter.h"

namespace CharacterTestRig {

namespace {

using engine::HumanBodyBones;

// One row of the table. The position is in world space, not relative to the parent, so a foot at y
// 0.1 is just above the ground plane, not 0.1 from the knee.
struct BoneSpec {
    HumanBodyBones bone;
    const char* parent;  // nullptr: the rig
    engine::Vector3 position;
    float radius;  // 0: no mesh
    int colour;    // 0 skin, 1 shirt, 2 trousers
};

// A parent has to stand above its children, because build looks it up among the bones already
// made, and its text has to match the engine's name for that bone. Knees and elbows lie 0.02 in z
// off the straight line between the limb's ends, which gives each limb a plane to bend in.
constexpr BoneSpec kBones[] = {
    {HumanBodyBones::Hips, nullptr, {0, 1, 0}, 0.16f, 2},
    {HumanBodyBones::Spine, "Hips", {0, 1.2f, 0}, 0.17f, 1},
    {HumanBodyBones::Chest, "Spine", {0, 1.4f, 0}, 0.15f, 1},
    {HumanBodyBones::Head, "Chest", {0, 1.72f, 0}, 0.17f, 0},
    {HumanBodyBones::LeftUpperLeg, "Hips", {-0.12f, 0.95f, 0}, 0.08f, 2},
    {HumanBodyBones::LeftLowerLeg, "LeftUpperLeg", {-0.12f, 0.52f, 0.02f}, 0.07f, 2},
    {HumanBodyBones::LeftFoot, "LeftLowerLeg", {-0.12f, 0.1f, 0}, 0.07f, 2},
    {HumanBodyBones::RightUpperLeg, "Hips", {0.12f, 0.95f, 0}, 0.08f, 2},
    {HumanBodyBones::RightLowerLeg, "RightUpperLeg", {0.12f, 0.52f, 0.02f}, 0.07f, 2},
    {HumanBodyBones::RightFoot, "RightLowerLeg", {0.12f, 0.1f, 0}, 0.07f, 2},
    {HumanBodyBones::LeftUpperArm, "Chest", {-0.25f, 1.5f, 0}, 0.06f, 1},
    {HumanBodyBones::LeftLowerArm, "LeftUpperArm", {-0.55f, 1.5f, -0.02f}, 0.055f, 0},
    {HumanBodyBones::LeftHand, "LeftLowerArm", {-0.8f, 1.5f, 0}, 0.06f, 0},
    {HumanBodyBones::RightUpperArm, "Chest", {0.25f, 1.5f, 0}, 0.06f, 1},
    {HumanBodyBones::RightLowerArm, "RightUpperArm", {0.55f, 1.5f, -0.02f}, 0.055f, 0},
    {HumanBodyBones::RightHand, "RightLowerArm", {0.8f, 1.5f, 0}, 0.06f, 0},
};

engine::Color colourOf(int colour) {
    switch (colour) {
        case 1:
            return engine::Color(0x59 / 255.f, 0x8C / 255.f, 0xD9 / 255.f);  // shirt
        case 2:
            return engine::Color(0x40 / 255.f, 0x47 / 255.f, 0x73 / 255.f);  // trousers
        // Any value other than 1 or 2 ends up as skin.
        default:
            return engine::Color(0xFA / 255.f, 0xD1 / 255.f, 0xA8 / 255.f);  // skin
    }
}

// A capsule from the bone towards its child (a sphere for the head and hands), hanging from the bone.
void addLimbMesh(engine::Transform& bone, const BoneSpec& spec, const engine::Vector3* childPosition) {
    if (spec.radius <= 0) return;
    // The mesh gets an object of its own, so it can be centred and turned along the limb without
    // turning the bone.
    engine::GameObject* visual = engine::GameObject::create(bone.gameObject().name() + " Mesh", &bone);
    std::shared_ptr<engine::Mesh> mesh;
    if (childPosition) {
        const engine::Vector3 along = *childPosition - spec.position;
        const float length = along.magnitude();
        // Limb ends reach past the joints; the body's stop short of the neck so the head stays round.
        const bool body = spec.bone == HumanBodyBones::Hips || spec.bone == HumanBodyBones::Spine ||
                          spec.bone == HumanBodyBones::Chest;
        // The upper leg is about 0.43 long with radius 0.08, so its capsule is made about 0.59
        // long and overlaps its neighbours at the joints.
        mesh = engine::mesh_builders::capsule(spec.radius, body ? length : length + spec.radius * 2, 10, 2);
        // The capsule is centred on its object, so it sits halfway between the two joints, and its
        // up axis is turned towards the child.
        visual->transform().setPosition((spec.position + *childPosition) * 0.5f);
        visual->transform().setRotation(engine::Quaternion::fromToRotation(engine::Vector3::up(), along));
    } else {
        // The feet come here too, as they have no child in the table: radius 0.07 gives a sphere
        // of 0.077.
        mesh = engine::mesh_builders::sphere(spec.radius * 1.1f, 12, 8);
        visual->transform().setPosition(spec.position);
    }
    visual->addComponent<engine::MeshFilter>()->setSharedMesh(std::move(mesh));
    // A new material for each mesh, so setting its colour does not recolour the other limbs.
    auto material = engine::Material::create("Standard", bone.gameObject().name());
    material->setColor(colourOf(spec.colour));
    visual->addComponent<engine::MeshRenderer>()->setSharedMaterials({material});
}

// Finds the position a limb's capsule should reach. The hips have three children and the chest
// three, so the filter picks one for them; the other bones have at most one. The result points
// into the constant table and stays valid; null means the bone ends here and gets a sphere.
const engine::Vector3* childOf(const BoneSpec& spec) {
    const char* name = engine::humanBodyBoneName(spec.bone);
    for (const BoneSpec& other : kBones)
        if (other.parent && std::string(other.parent) == name &&
            // The chest's limb points at the head, the hips' at the spine.
            (other.bone == HumanBodyBones::Spine || other.bone == HumanBodyBones::Head ||
             (spec.bone != HumanBodyBones::Chest && spec.bone != HumanBodyBones::Hips)))
            return &other.position;
    return nullptr;
}

}  // namespace

// Maps each bone in the table to the same name that build gives its object, so a change to the
// naming has to be made in both.
void describeBones(engine::Avatar& avatar) {
    avatar.isHuman = true;
    for (const BoneSpec& spec : kBones)
        avatar.setBone(spec.bone, engine::humanBodyBoneName(spec.bone));
}

void build(engine::GameObject& root, engine::Avatar* avatar) {
    root.setName("TestCharacter");
    root.addComponent<ConfigurableCharacter>();
    engine::GameObject* rig = engine::GameObject::create("Rig", &root.transform());
    engine::BipedRagdollReferences refs;
    refs.root = &rig->transform();
    for (const BoneSpec& spec : kBones) {
        // A row without a parent hangs on the rig, so the search below runs just for named parents
        // that find did not return, such as bones nested deeper.
        engine::Transform* parent = spec.parent ? rig->transform().find(spec.parent) : &rig->transform();
        if (!parent)
            for (engine::Transform* t : rig->getComponentsInChildren<engine::Transform>(true))
                if (t->gameObject().name() == spec.parent) parent = t;
        engine::Transform& bone =
            engine::GameObject::create(engine::humanBodyBoneName(spec.bone), parent)->transform();
        // Set after parenting, so the world position holds whatever the parent's place is. It also
        // precedes the mesh, which would otherwise be dragged along when the bone moved.
        bone.setPosition(spec.position);
        addLimbMesh(bone, spec, childOf(spec));
    }
    // Searches the finished hierarchy by name, inactive objects included, and gives null for a
    // bone that is not there. It needs the loop above to have completed.
    auto bone = [&](HumanBodyBones b) -> engine::Transform* {
        for (engine::Transform* t : rig->getComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name() == engine::humanBodyBoneName(b)) return t;
        return nullptr;
    };
    refs.hips = bone(HumanBodyBones::Hips);
    refs.spine = bone(HumanBodyBones::Spine);
    refs.chest = bone(HumanBodyBones::Chest);
    refs.head = bone(HumanBodyBones::Head);
    refs.leftUpperLeg = bone(HumanBodyBones::LeftUpperLeg);
    refs.leftLowerLeg = bone(HumanBodyBones::LeftLowerLeg);
    refs.leftFoot = bone(HumanBodyBones::LeftFoot);
    refs.rightUpperLeg = bone(HumanBodyBones::RightUpperLeg);
    refs.rightLowerLeg = bone(HumanBodyBones::RightLowerLeg);
    refs.rightFoot = bone(HumanBodyBones::RightFoot);
    refs.leftUpperArm = bone(HumanBodyBones::LeftUpperArm);
    refs.leftLowerArm = bone(HumanBodyBones::LeftLowerArm);
    refs.leftHand = bone(HumanBodyBones::LeftHand);
    refs.rightUpperArm = bone(HumanBodyBones::RightUpperArm);
    refs.rightLowerArm = bone(HumanBodyBones::RightLowerArm);
    refs.rightHand = bone(HumanBodyBones::RightHand);

    // The animator sits on the rig, the same object both reference sets use as their root, and not
    // on the character's own root.
    auto* animator = rig->addComponent<engine::Animator>();
    animator->setAvatar(avatar);
    animator->cullingMode = engine::AnimatorCullingMode::CullUpdateTransforms;
    // The IK names the same transforms differently (thigh, calf, forearm), so they are copied
    // across and both systems work on one skeleton.
    engine::BipedReferences ikRefs;
    ikRefs.root = refs.root;
    ikRefs.pelvis = refs.hips;
    ikRefs.leftThigh = refs.leftUpperLeg;
    ikRefs.leftCalf = refs.leftLowerLeg;
    ikRefs.leftFoot = refs.leftFoot;
    ikRefs.rightThigh = refs.rightUpperLeg;
    ikRefs.rightCalf = refs.rightLowerLeg;
    ikRefs.rightFoot = refs.rightFoot;
    ikRefs.leftUpperArm = refs.leftUpperArm;
    ikRefs.leftForearm = refs.leftLowerArm;
    ikRefs.leftHand = refs.leftHand;
    ikRefs.rightUpperArm = refs.rightUpperArm;
    ikRefs.rightForearm = refs.rightLowerArm;
    ikRefs.rightHand = refs.rightHand;
    ikRefs.head = refs.head;
    // Listed from the pelvis upwards; hips and head are left out because they have fields of their
    // own.
    ikRefs.spine = {refs.spine, refs.chest};
    rig->addComponent<engine::FullBodyIK>()->setReferences(ikRefs);

    // Needs the filled references. If no ragdoll comes back, the character keeps its animator and
    // IK and simply has no puppet.
    engine::Ragdoll* puppet = engine::Ragdoll::setUpBiped(root, refs);
    if (puppet) puppet->targetAnimator = animator;
}

void registerTemplate() {
    // Nothing is built at registration. The avatar is loaded each time the factory runs, so its
    // asset has to be available by then and not earlier.
    engine::Resources::registerTemplateFactory(kTemplatePath, [](engine::GameObject& root) {
        build(root, engine::Resources::load<engine::Avatar>(kAvatarPath));
    });
}

}  // namespace CharacterTestRig
