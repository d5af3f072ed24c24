/*
 * Checks the components that fill the rig's target list: with characters' limbs or roots, with
 * listed objects, or with clones of the current targets. The fixture builds a level holding simple
 * characters, and a test creates an assigner on an inactive object, sets its options and then
 * activates it, since activation is what triggers most assignments. Results are read back from the
 * rig as an ordered list, because the order of targets is part of what is tested. The assigners
 * that search or clone need to sit below a level.
 */
#include "game/services/camera/CameraTargetAssigners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ragdoll/ragdoll.h"
#include "game/core/Level.h"
#include "game/services/camera/CameraMultiTargetDefinition.h"
#include "tests/game/services/camera/CameraRigFixture.h"

namespace {

using gametest::CameraRigTest;

// A level with characters whose limbs hang below a "Hips" object, as in the imported rigs.
class TargetAssignerTest : public CameraRigTest {
  protected:
    // The rig is disabled as these tests concern its list, not its motion; assigners still find it
    // and write to it.
    TargetAssignerTest() {
        rig->setEnabled(false);
        level = engine::GameObject::create("Level")->addComponent<Level>();
    }

    // Keeps the created objects so that tests can compare by identity; a limb left out stays null.
    struct Character {
        engine::GameObject* root = nullptr;
        engine::GameObject* leftFoot = nullptr;
        engine::GameObject* rightFoot = nullptr;
        engine::GameObject* leftHand = nullptr;
        engine::GameObject* rightHand = nullptr;
        engine::GameObject* head = nullptr;
    };

    // A character root with the given component; limbs whose name is in `missing` are left out.
    template <class RootComponent>
    Character character(const std::string& name, const std::vector<std::string>& missing = {}) {
        Character c;
        // Placed below the level, which is where the assigners look for characters.
        c.root = engine::GameObject::create(name, &level->transform());
        c.root->addComponent<RootComponent>();
        engine::GameObject* hips = engine::GameObject::create("mixamorig:Hips", &c.root->transform());
        const auto limb = [&](const std::string& limbName) -> engine::GameObject* {
            // A left-out limb is never created, so the search by name finds nothing for it.
            for (const std::string& m : missing)
                if (m == limbName) return nullptr;
            return engine::GameObject::create(limbName, &hips->transform());
        };
        // Children in an order other than the framing order: the framing order comes from the names.
        c.rightHand = limb("mixamorig:RightHand");
        c.head = limb("mixamorig:Head");
        c.leftFoot = limb("mixamorig:LeftFoot");
        c.leftHand = limb("mixamorig:LeftHand");
        c.rightFoot = limb("mixamorig:RightFoot");
        return c;
    }

    // Unwraps the handles into plain pointers, keeping the order, so that a whole list can be
    // compared at once.
    std::vector<engine::GameObject*> framed() const {
        std::vector<engine::GameObject*> out;
        for (const auto& h : rig->getTargets())
            out.push_back(h.get());
        return out;
    }

    // Returns the assigner on an inactive object: nothing is assigned until the caller activates
    // it, which leaves time to set further options. Each call makes a separate object.
    AssignAllActiveAnimatorLimbsToCameraMultiTarget* limbAssigner(bool includeHead = false) {
        engine::GameObject* o = engine::GameObject::createInactive("Limbs", &level->transform());
        auto* assigner = o->addComponent<AssignAllActiveAnimatorLimbsToCameraMultiTarget>();
        assigner->includeHead = includeHead;
        return assigner;
    }

    Level* level = nullptr;
};

TEST_F(TargetAssignerTest, LimbsAreFramedFootFootHandHandPerCharacterInOrder) {
    const Character first = character<engine::Animator>("First");
    const Character second = character<engine::Animator>("Second");
    // An old target that must vanish, because keepExistingTargets is off in the first half.
    rig->setTargets({engine::Handle<engine::GameObject>(first.root)});
    auto* assigner = limbAssigner();
    // The list is complete as soon as this call returns; no frame has to run.
    assigner->gameObject().setActive(true);
    EXPECT_EQ(framed(), (std::vector<engine::GameObject*>{first.leftFoot, first.rightFoot, first.leftHand,
                                                          first.rightHand, second.leftFoot, second.rightFoot,
                                                          second.leftHand, second.rightHand}));

    // With the head and the old targets kept, the old targets come first and the head last per character.
    assigner->gameObject().setActive(false);
    assigner->includeHead = true;
    assigner->keepExistingTargets = true;
    rig->setTargets({engine::Handle<engine::GameObject>(first.root)});
    // Activating the same object again repeats the assignment with the options as they are now.
    assigner->gameObject().setActive(true);
    EXPECT_EQ(framed(),
              (std::vector<engine::GameObject*>{
                  first.root, first.leftFoot, first.rightFoot, first.leftHand, first.rightHand, first.head,
                  second.leftFoot, second.rightFoot, second.leftHand, second.rightHand, second.head}));
}

TEST_F(TargetAssignerTest, AMissingLimbIsSkipped) {
    const Character c = character<engine::Animator>("NoLeftFoot", {"mixamorig:LeftFoot"});
    limbAssigner()->gameObject().setActive(true);
    // No empty entry marks the gap, so the list shrinks to three and the others keep their order.
    EXPECT_EQ(framed(), (std::vector<engine::GameObject*>{c.rightFoot, c.leftHand, c.rightHand}));
}

TEST_F(TargetAssignerTest, PuppetsAreFramedAfterAnimatorsUnlessAnimatorsAreListed) {
    // Created before the animators, so its place at the end of the list cannot come from creation
    // order.
    const Character puppet = character<engine::Ragdoll>("Puppet");
    const Character animated = character<engine::Animator>("Animated");
    const Character other = character<engine::Animator>("Other");

    limbAssigner()->gameObject().setActive(true);
    const std::vector<engine::GameObject*> all = framed();
    // Three characters with four limbs each: animators fill 0 to 3 and 4 to 7, the puppet 8 to 11.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], animated.leftFoot);
    EXPECT_EQ(all[4], other.leftFoot);
    EXPECT_EQ(all[8], puppet.leftFoot);

    auto* listed = limbAssigner();
    // A non-empty list replaces the search altogether: the unlisted animator and the puppet are
    // both left out, and the twelve earlier targets are replaced.
    listed->optionalAnimatorList = {
        engine::Handle<engine::Animator>(other.root->getComponent<engine::Animator>())};
    listed->gameObject().setActive(true);
    EXPECT_EQ(framed(), (std::vector<engine::GameObject*>{other.leftFoot, other.rightFoot, other.leftHand,
                                                          other.rightHand}));
}

TEST_F(TargetAssignerTest, TheEndOfFrameAssignmentWaitsForTheFrameToEnd) {
    const Character c = character<engine::Animator>("Late");
    auto* assigner = limbAssigner();
    assigner->waitUntilEndOfFrame = true;
    assigner->gameObject().setActive(true);
    // Activation alone only schedules the work here, so the rig's list is still untouched.
    EXPECT_TRUE(framed().empty());
    frames(1);
    EXPECT_EQ(framed().size(), 4u);
    EXPECT_EQ(framed().front(), c.leftFoot);
}

TEST_F(TargetAssignerTest, ActiveAnimatorsAreFramedAfterTheKeptTargets) {
    const Character first = character<engine::Animator>("First");
    const Character hidden = character<engine::Animator>("Hidden");
    const Character second = character<engine::Animator>("Second");
    // An inactive root takes its animator out of the search, though it lies between the two that
    // are found.
    hidden.root->setActive(false);
    engine::GameObject* kept = target({0, 0, 5});
    rig->setTargets({engine::Handle<engine::GameObject>(kept)});
    auto* o = engine::GameObject::createInactive("Animators", &level->transform());
    o->addComponent<AssignAllActiveAnimatorsToCameraMultiTarget>()->keepExistingTargets = true;
    o->setActive(true);
    // This assigner frames the character roots themselves, not their limbs.
    EXPECT_EQ(framed(), (std::vector<engine::GameObject*>{kept, first.root, second.root}));
}

TEST_F(TargetAssignerTest, AListedObjectIsAddedOnceAndMissingOnesAreSkipped) {
    engine::GameObject* already = target({0, 0, 5}, "Already");
    engine::GameObject* twice = target({1, 0, 5}, "Twice");
    engine::GameObject* gone = target({2, 0, 5}, "Gone");
    rig->setTargets({engine::Handle<engine::GameObject>(already)});
    // Has no level above it and works all the same, because it adds given objects and has nothing
    // to search for.
    auto* o = engine::GameObject::createInactive("Adder");
    o->addComponent<AddGameObjectToCameraMultiTarget>()->gameObjects = {
        engine::Handle<engine::GameObject>(twice), engine::Handle<engine::GameObject>(gone),
        engine::Handle<engine::GameObject>(already), engine::Handle<engine::GameObject>(twice)};
    // Destroyed after its handle was stored, so the adder meets a handle that no longer leads to
    // an object. With that entry skipped and duplicates dropped, the four handles add one new
    // target.
    engine::destroyImmediate(gone);
    o->setActive(true);
    frames(1);
    EXPECT_EQ(framed(), (std::vector<engine::GameObject*>{already, twice}));
}

TEST_F(TargetAssignerTest, ClonesStayWhereTheTargetsStoodAndComeBeforeKeptTargets) {
    engine::GameObject* a = target({1, 2, 3}, "A", &level->transform());
    engine::GameObject* b = target({-4, 0, 6}, "B", &level->transform());
    rig->setTargets({engine::Handle<engine::GameObject>(a), engine::Handle<engine::GameObject>(b)});
    auto* o = engine::GameObject::create("Swap", &level->transform());
    auto* definition = o->addComponent<CameraMultiTargetDefinition>();
    auto* swap = o->addComponent<CameraSwapTargetsWithClones>();
    swap->keepExistingTargets = true;
    // Runs the swap directly, without waiting for a frame; the options must be set before it.
    swap->forceInitialize();

    const std::vector<engine::GameObject*> list = framed();
    ASSERT_EQ(list.size(), 4u);
    // Clones take the first places in the order of their originals: clone of A, clone of B, A, B.
    EXPECT_NE(list[0], a);
    EXPECT_NE(list[1], b);
    EXPECT_EQ(list[2], a);
    EXPECT_EQ(list[3], b);
    EXPECT_EQ(list[0]->parentObject(), &level->gameObject());
    // The definition on the same object receives the complete new list, kept targets included.
    EXPECT_EQ(definition->cameraGameObjects, rig->getTargets());
    // Moving an original must not affect its clone, which is parented to the level and not to the
    // original.
    a->transform().setPosition({10, 10, 10});
    frames(3);
    EXPECT_EQ(list[0]->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(list[1]->transform().position(), (engine::Vector3{-4, 0, 6}));
}

TEST_F(TargetAssignerTest, FollowingClonesIgnoreHeightAndCatchUpAtFiveUnitsPerSecond) {
    engine::GameObject* followed = target({0, 1, 5}, "Followed", &level->transform());
    rig->setTargets({engine::Handle<engine::GameObject>(followed)});
    auto* o = engine::GameObject::createInactive("Follow", &level->transform());
    o->addComponent<CameraSwapTargetsWithFollowingClonesSnapToY>();
    o->setActive(true);
    ASSERT_EQ(framed().size(), 1u);
    engine::GameObject* copy = framed()[0];
    ASSERT_NE(copy, followed);
    // The copy starts exactly at its original, height included; that starting height is the one it
    // keeps.
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{0, 1, 5}));

    // A change in height alone gives the copy nothing to follow.
    followed->transform().setPosition({0, 3, 5});
    frames(10);
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{0, 1, 5}));

    followed->transform().setPosition({10, 3, 5});
    // At 5 units per second 1.8 s covers 9 of the 10 units, so the copy is still short of 9.5.
    frames(90);  // 1.8 s
    EXPECT_LT(copy->transform().position().x, 9.5f);
    // Brings the total to 101 frames or 2.02 s, enough for 10.1 units; the copy stops at the goal
    // instead of overshooting.
    frames(11);
    EXPECT_NEAR(copy->transform().position().x, 10, 1e-4f);
    EXPECT_FLOAT_EQ(copy->transform().position().y, 1);

    // Enabling again copies the copies.
    o->setActive(false);
    // The rig's targets are by now the copy, so it is cloned in turn; the new clone replaces it
    // and the count stays at one.
    o->setActive(true);
    ASSERT_EQ(framed().size(), 1u);
    EXPECT_NE(framed()[0], copy);
}

TEST_F(TargetAssignerTest, AssignersOutsideAnyLevelLeaveTheTargetsAlone) {
    // Gives the searches something they could find, so an unchanged list shows that they did not
    // run for lack of a level.
    character<engine::Animator>("InLevel");
    engine::GameObject* kept = target({0, 0, 5});
    rig->setTargets({engine::Handle<engine::GameObject>(kept)});
    engine::GameObject* outside = engine::GameObject::createInactive("Outside");
    outside->addComponent<AssignAllActiveAnimatorsToCameraMultiTarget>();
    outside->addComponent<AssignAllActiveAnimatorLimbsToCameraMultiTarget>();
    outside->addComponent<CameraSwapTargetsWithFollowingClonesSnapToY>();
    outside->setActive(true);
    // Added to an object that is already active and called by hand, so the explicit swap is
    // covered as well as the activation path above.
    outside->addComponent<CameraSwapTargetsWithClones>()->swap();
    EXPECT_EQ(framed(), (std::vector<engine::GameObject*>{kept}));
}

}  // namespace
