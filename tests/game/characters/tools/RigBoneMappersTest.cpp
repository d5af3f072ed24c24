/*
 * Copies bone names from one character's IK or ragdoll references into a mapper and rebuilds the
 * references on a second character from those names. `mapFromIk` fills the mapper's strings from
 * the source, the test may then edit them, and `applyToIk` looks each name up below the target.
 * Both characters use the same bone names, so the tests check which character a found bone belongs
 * to. They also cover unknown and empty names, the depth limit of the search, and a mapper without
 * source or target.
 */
#include "game/characters/tools/RigBoneMappers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/characters/CharacterTestRig.h"

namespace {

// Two test characters with the same bone names, each with eyes below its head; the target has a bone
// 20 levels below its rig and one 21 levels below it.
class RigBoneMappersTest : public ::testing::Test {
  protected:
    RigBoneMappersTest() {
        CharacterTestRig::describeBones(avatar);
        source = character("Source");
        target = character("Target");
        engine::Transform* deep = rig(target);
        // Depth 1 is a direct child of the rig. The chain is 19 objects named Link, then Near at
        // 20 and Far at 21, one on each side of the search limit.
        for (int depth = 1; depth <= 21; ++depth)
            deep = &engine::GameObject::create(depth == 20   ? "Near"
                                               : depth == 21 ? "Far"
                                                             : "Link",
                                               deep)
                        ->transform();
        mapper = engine::GameObject::create("Mapper")->addComponent<FullBodyIKBoneMapper>();
    }
    engine::GameObject* character(const char* name) {
        engine::GameObject* root = engine::GameObject::create(name);
        CharacterTestRig::build(*root, &avatar);
        engine::Transform* head = bone(root, "Head");
        engine::GameObject::create("LeftEye", head);
        engine::GameObject::create("RightEye", head);
        return root;
    }
    static engine::Transform* rig(engine::GameObject* root) { return root->transform().find("Rig"); }
    static engine::Transform* bone(engine::GameObject* root, const std::string& name) {
        // The name alone isn't enough, because the ragdoll's objects carry bone names too. The
        // check against the rig picks the animated bone.
        for (auto* t : root->getComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name() == name && t->isChildOf(*rig(root))) return t;
        return nullptr;
    }
    static engine::FullBodyIK* ikOf(engine::GameObject* root) {
        return rig(root)->gameObject().getComponent<engine::FullBodyIK>();
    }
    // Lets an empty reference show up as "none" in a failed comparison, where reading its name
    // directly would need an object.
    static std::string nameOf(const engine::Handle<engine::Transform>& t) {
        return t.get() ? t->gameObject().name() : "none";
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Avatar avatar;
    engine::GameObject *source = nullptr, *target = nullptr;
    FullBodyIKBoneMapper* mapper = nullptr;
};

TEST_F(RigBoneMappersTest, IkNamesAreCopiedInOrderAndRebuiltOnTheTargetByExactName) {
    engine::FullBodyIK* from = ikOf(source);
    // Right before left, the reverse of the order in which the eyes were created, so a mapper that
    // rebuilt the list from the hierarchy would be noticed.
    from->references.eyes = {bone(source, "RightEye"), bone(source, "LeftEye")};
    mapper->sourceIk = from;
    mapper->mapFromIk();
    EXPECT_EQ(mapper->root, "Rig");
    EXPECT_EQ(mapper->pelvis, "Hips");
    EXPECT_EQ(mapper->leftForearm, "LeftLowerArm");
    EXPECT_EQ(mapper->rightFoot, "RightFoot");
    EXPECT_EQ(mapper->head, "Head");
    EXPECT_EQ(mapper->spine, (std::vector<std::string>{"Spine", "Chest"}));
    EXPECT_EQ(mapper->eyes, (std::vector<std::string>{"RightEye", "LeftEye"}));

    engine::FullBodyIK* to = ikOf(target);
    // Clears what the rig was built with, so each bone found afterwards has to come from
    // `applyToIk`.
    to->setReferences({});
    mapper->targetIk = to;
    // The strings are edited between the two steps: one name that exists nowhere, one just within
    // the search depth and one just beyond it.
    mapper->head = "Noggin";
    mapper->spine.push_back("Near");
    mapper->eyes.push_back("Far");
    mapper->applyToIk();
    const engine::BipedReferences& refs = to->references;
    EXPECT_EQ(refs.pelvis.get(), bone(target, "Hips"));
    EXPECT_EQ(refs.leftForearm.get(), bone(target, "LeftLowerArm"));
    EXPECT_EQ(refs.root.get(), rig(target));
    // A name that isn't found gives an empty reference and doesn't stop the others from being set.
    EXPECT_EQ(refs.head.get(), nullptr) << "no object of that name";
    ASSERT_EQ(refs.spine.size(), 3u);
    EXPECT_EQ(refs.spine[0].get(), bone(target, "Spine"));
    EXPECT_EQ(nameOf(refs.spine[2]), "Near") << "20 levels down";
    // The eye that wasn't found keeps its place as an empty entry, so the list stays as long as
    // the list of names and the indices still match.
    ASSERT_EQ(refs.eyes.size(), 3u);
    EXPECT_EQ(refs.eyes[0].get(), bone(target, "RightEye"));
    EXPECT_EQ(refs.eyes[2].get(), nullptr) << "21 levels down is beyond the search";
}

TEST_F(RigBoneMappersTest, RagdollNamesAreCopiedAndAllSeventeenReplacedOnTheTarget) {
    auto* from = source->addComponent<engine::HumanoidRagdollBuilder>();
    from->references = engine::BipedRagdollReferences::fromAvatar(
        *rig(source)->gameObject().getComponent<engine::Animator>());
    auto* to = target->addComponent<engine::HumanoidRagdollBuilder>();
    // It points at the other character's head, and the name for it is emptied below. It must end
    // up null, so an empty name clears the reference and doesn't skip it.
    to->references.head = bone(source, "Head");  // a stale reference that the mapping replaces
    auto* ragdollMapper = engine::GameObject::create("Mapper")->addComponent<RagdollBoneMapper>();
    ragdollMapper->sourceRagdoll = from;
    ragdollMapper->targetRagdoll = to;
    ragdollMapper->mapFromIk();
    EXPECT_EQ(ragdollMapper->root, "Rig");
    EXPECT_EQ(ragdollMapper->chest, "Chest");
    EXPECT_EQ(ragdollMapper->rightLowerArm, "RightLowerArm");

    ragdollMapper->head = "";
    ragdollMapper->applyToIk();
    // `all()` lists the bones in the same order on both sides, which allows a comparison by index.
    const auto fromBones = from->references.all();
    const auto toBones = to->references.all();
    for (int i = 0; i < engine::BipedRagdollReferences::kCount; ++i) {
        if (i == 4) continue;  // the head
        // A fatal check, as the next line reads the object's name through this pointer.
        ASSERT_NE(toBones[size_t(i)], nullptr) << i;
        EXPECT_EQ(toBones[size_t(i)]->gameObject().name(), fromBones[size_t(i)]->gameObject().name()) << i;
        // Equal names would also fit bones of the source, so this proves that the lookup ran on
        // the target.
        EXPECT_TRUE(toBones[size_t(i)]->isChildOf(target->transform())) << i;
    }
    EXPECT_EQ(to->references.head.get(), nullptr) << "an empty name gives none";
}

TEST_F(RigBoneMappersTest, WithoutASourceOrTargetNothingChangesAndOneLineSaysWhy) {
    // A marker value: `mapFromIk` without a source must neither overwrite nor clear the names
    // already stored.
    mapper->head = "Head";
    mapper->mapFromIk();
    mapper->applyToIk();
    EXPECT_EQ(mapper->head, "Head");
    // Each call reports its own missing side once, with the mapper's type and object name.
    EXPECT_EQ(log.count("FullBodyIKBoneMapper on Mapper has no source IK rig"), 1u);
    EXPECT_EQ(log.count("FullBodyIKBoneMapper on Mapper has no target IK rig"), 1u);
}

}  // namespace
