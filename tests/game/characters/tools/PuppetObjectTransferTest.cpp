/*
 * Builds three characters, a modified source, its clean template and a target, and moves whatever
 * the source has beyond the template over to the target. Each test adds objects to the source,
 * calls `transfer` once and then checks parents, local positions, counts and log lines. The rig,
 * the ragdoll and the behaviours object follow rules of their own: bone to bone, muscle to muscle,
 * and child lists paired by name.
 */
#include "game/characters/tools/PuppetObjectTransfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/characters/CharacterTestRig.h"
#include "tests/engine/math/printers.h"

namespace {

using engine::HumanBodyBones;

// Test characters whose first child is their behaviours object. The character to transfer from and its
// clean template have an upper chest; the target has none.
class PuppetObjectTransferTest : public ::testing::Test {
  protected:
    PuppetObjectTransferTest() {
        CharacterTestRig::describeBones(avatar);
        CharacterTestRig::describeBones(chestAvatar);
        // The name has to match the object that `character` creates below the chest, as that is
        // how the avatar's bone and the scene object are tied together.
        chestAvatar.setBone(HumanBodyBones::UpperChest, "UpperChest");
        source = character(chestAvatar, true);
        clean = character(chestAvatar, true);
        target = character(avatar, false);
    }
    engine::GameObject* character(engine::Avatar& withAvatar, bool upperChest) {
        engine::GameObject* root = engine::GameObject::create("Character");
        // Created before the rig is built, so that it becomes the first child of the root.
        engine::GameObject::create("Behaviours", &root->transform());
        CharacterTestRig::build(*root, &withAvatar);
        if (upperChest) engine::GameObject::create("UpperChest", find(root, "Rig", "Chest"));
        return root;
    }
    // The object `name` below the child `under` of the character's root.
    static engine::Transform* find(engine::GameObject* root, const std::string& under,
                                   const std::string& name) {
        // `under` has to exist, because the result is used at once. An empty `name` returns that
        // child itself. Otherwise inactive objects are searched too, the first match wins, and
        // null means there is none. Limiting the search to one child matters, since rig and
        // ragdoll share names such as `LeftHand`.
        engine::Transform* top = root->transform().find(under);
        if (name.empty()) return top;
        for (auto* t : top->gameObject().getComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name() == name) return t;
        return nullptr;
    }
    static engine::Transform* add(engine::Transform* parent, const std::string& name,
                                  engine::Vector3 local = {0.1f, 0.2f, 0.3f}) {
        engine::Transform* t = &engine::GameObject::create(name, parent)->transform();
        t->setLocalPosition(local);
        return t;
    }
    void transfer() {
        auto from = PuppetObjectTransfer::createFromPuppetRoot(source->transform());
        auto to = PuppetObjectTransfer::createFromPuppetRoot(target->transform());
        // The source is compared with the clean template to find the additions, and the target
        // receives them. The counts are copied into members because `from` is local to this
        // method.
        from.transferUnrecognizedObjects(to, PuppetObjectTransfer::createFromPuppetRoot(clean->transform()));
        movedFromAnimator = from.differencesInAnimator.size();
        movedFromPuppet = from.differencesInPuppet.size();
    }
    static std::vector<std::string> childNames(engine::Transform* t) {
        std::vector<std::string> names;
        for (engine::Transform* c : t->children())
            names.push_back(c->gameObject().name());
        return names;
    }

    // Declared before the engine, so it is destroyed after it and still exists while the engine
    // shuts down. The engine in turn has to exist before the constructor body creates objects.
    engine::LogCapture log;
    engine::Engine engine;
    engine::Avatar avatar, chestAvatar;
    engine::GameObject *source = nullptr, *clean = nullptr, *target = nullptr;
    // These count the differences found, which can exceed the objects moved: in the ragdoll test
    // three are found and one changes parent.
    size_t movedFromAnimator = 0, movedFromPuppet = 0;
};

TEST_F(PuppetObjectTransferTest, ACharacterLikeItsTemplateMovesNothingAndLogsNothing) {
    // Taken before the transfer, so the comparison covers names as well as order.
    const auto before = childNames(find(target, "Rig", "Chest"));
    transfer();
    EXPECT_EQ(movedFromAnimator, 0u);
    EXPECT_EQ(movedFromPuppet, 0u);
    EXPECT_EQ(childNames(find(target, "Rig", "Chest")), before);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST_F(PuppetObjectTransferTest, AddedObjectsGoToTheSameBoneOrTheOneBeforeWithTheirLocalPose) {
    // One object for each outcome: `LeftHand` exists in the target, `UpperChest` doesn't, and an
    // empty name adds directly to the animator's own object. Sword gets a position other than the
    // default, to show that its local position is carried over.
    add(find(source, "Rig", "LeftHand"), "Sword", {0.5f, 0, 0});
    add(find(source, "Rig", "UpperChest"), "Medal");
    add(find(source, "Rig", ""), "Shadow");
    transfer();
    EXPECT_EQ(movedFromAnimator, 3u);
    engine::Transform* sword = find(target, "Rig", "Sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->parent(), find(target, "Rig", "LeftHand"));
    EXPECT_EQ(sword->localPosition(), engine::Vector3(0.5f, 0, 0));
    engine::Transform* medal = find(target, "Rig", "Medal");
    ASSERT_NE(medal, nullptr);
    // The target does have a chest, yet the medal goes to the spine, because the bone before the
    // upper chest is defined as the spine.
    EXPECT_EQ(medal->parent(), find(target, "Rig", "Spine")) << "no upper chest: the spine";
    EXPECT_EQ(find(target, "Rig", "Shadow")->parent(), find(target, "Rig", ""))
        << "the animator's own object";
    // The sword has left the source, so objects are moved and not copied.
    EXPECT_EQ(find(source, "Rig", "Sword"), nullptr);
    EXPECT_FALSE(log.containsLevel(engine::LogLevel::Error, ""));
}

TEST_F(PuppetObjectTransferTest, PreviousBonesStepDownOneIdExceptTheUpperChest) {
    struct Case {
        HumanBodyBones bone;
        int previous;
    };
    // `LeftHand` shows that the step follows the ids and not the anatomy: the id before it belongs
    // to the right lower arm. `Hips` yields -1, which means no bone comes before it.
    for (Case c :
         {Case{HumanBodyBones::UpperChest, int(HumanBodyBones::Spine)},
          Case{HumanBodyBones::Chest, int(HumanBodyBones::Spine)},
          Case{HumanBodyBones::LeftHand, int(HumanBodyBones::RightLowerArm)}, Case{HumanBodyBones::Hips, -1}})
        EXPECT_EQ(PuppetObjectTransfer::getPreviousBone(int(c.bone)), c.previous) << int(c.bone);
}

TEST_F(PuppetObjectTransferTest, ABranchWhoseNamesDifferIsLoggedOnceAndNotLookedIntoFurther) {
    // The template still says `Spine`, so the two trees disagree at this bone. Hidden lies further
    // down the branch and must not be counted, since the comparison stops at the mismatch.
    find(source, "Rig", "Spine")->gameObject().setName("Spine2");
    add(find(source, "Rig", "Chest"), "Hidden");
    transfer();
    EXPECT_EQ(log.count("Names don't match! Spine2 != Spine"), 1u);
    EXPECT_EQ(movedFromAnimator, 0u);
    EXPECT_NE(find(source, "Rig", "Hidden"), nullptr) << "it stays where it was";
}

TEST_F(PuppetObjectTransferTest, RagdollObjectsGoToTheTargetsMuscleOfTheirBone) {
    add(find(source, "Ragdoll", "RightHand"), "Grip");
    add(find(source, "Ragdoll", "LeftHand"), "Glove");
    add(find(source, "Ragdoll", ""), "Loose");
    // The target's ragdoll has no left hand.
    engine::Ragdoll* targetPuppet = target->getComponentInChildren<engine::Ragdoll>(true);
    engine::Transform* targetLeftHand = find(target, "Rig", "LeftHand");
    // Removes the muscle whose target is the left hand but leaves the rig's bone in place, so the
    // lookup fails at the muscle and not at the bone.
    std::erase_if(targetPuppet->muscles,
                  [&](const engine::Muscle& m) { return m.target.get() == targetLeftHand; });
    transfer();
    // All three count as differences, though Grip alone finds a muscle to go to.
    EXPECT_EQ(movedFromPuppet, 3u);
    engine::Transform* grip = find(target, "Ragdoll", "Grip");
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->parent(), find(target, "Ragdoll", "RightHand"));
    EXPECT_EQ(grip->localPosition(), engine::Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(log.count("Target bone not found!"), 1u) << "the glove's bone";
    // Glove causes both messages, as its bone is known but has no muscle in the target. Loose sits
    // on no bone at all and causes this one alone, which gives 1 and 2.
    EXPECT_EQ(log.count("Bone not found!"), 2u) << "the glove and the object on the ragdoll's own object";
    EXPECT_NE(find(source, "Ragdoll", "Glove"), nullptr);
    EXPECT_NE(find(source, "Ragdoll", "Loose"), nullptr);
}

TEST_F(PuppetObjectTransferTest, ExtraBehavioursMoveInOrderAndTheRestPairUp) {
    engine::Transform* behaviours = find(source, "Behaviours", "");
    // `Shared` is missing from the clean template but present in the target. It still stays in the
    // source, so behaviours are paired with the target's children and not with the template's.
    engine::Transform* shared = add(behaviours, "Shared");
    add(behaviours, "Idle");
    add(behaviours, "Wave");
    add(shared, "Step");
    engine::Transform* targetBehaviours = find(target, "Behaviours", "");
    add(targetBehaviours, "Shared");
    transfer();
    // Idle and Wave are appended after the target's own child in their source order.
    EXPECT_EQ(childNames(targetBehaviours), (std::vector<std::string>{"Shared", "Idle", "Wave"}));
    // A paired object is compared further down, so Step moves below the target's `Shared` while
    // its old parent stays behind.
    EXPECT_EQ(childNames(targetBehaviours->getChild(0)), (std::vector<std::string>{"Step"}));
    EXPECT_EQ(childNames(behaviours), (std::vector<std::string>{"Shared"}));
}

}  // namespace
