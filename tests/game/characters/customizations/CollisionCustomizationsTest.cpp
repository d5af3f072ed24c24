/*
 * Runs the collision customizations on a loaded character and feeds contacts by hand to the
 * switches they put on ragdoll bodies and trigger objects. A customization is added, configured
 * and run; after its set-up delay the switches exist, and calling their enter and exit hooks
 * changes the contact count, which in turn activates objects, fades the ragdoll's weights or plays
 * a sound. Switches appear only after that delay, so the tests advance frames before fetching one.
 * The time of the last played sound is static state in EffectManager and is reset around each
 * test.
 */
#include "game/characters/customizations/CollisionCustomizations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/time/time.h"
#include "game/core/EventWhileEnabled.h"
#include "game/core/InputManager.h"
#include "tests/game/characters/customizations/LoadedCharacterSupport.h"

namespace {

using engine::HumanBodyBones;

// Two characters: the fixture's own (p) and another (q, to its right). Contacts are handed to the
// switches as the physics world would, by their hooks.
class CollisionCustomizationsTest : public chartest::LoadedCharacterTest {
  protected:
    // The second character and the input hub are created before loading, so that q has its own
    // spawned character by the time a test body runs.
    void beforeLoad() override {
        q = placeholder(chartest::kModelTwo);
        q->transform().setPosition({3, 0, 0});
        hub = engine::GameObject::create("Hub", &levelObject->transform())
                  ->addComponent<Vimbel::InputManager>();
        EffectManager::reset();
    }
    // The sound time is static and would otherwise carry over into the next test and its cooldown
    // checks.
    void TearDown() override { EffectManager::reset(); }
    engine::Ragdoll* otherPuppet() const { return q->getCharacter()->getPuppet(); }
    static engine::Collider* colliderOf(engine::Rigidbody* body) {
        return body->gameObject().getComponent<engine::Collider>();
    }
    // Gives null when the body has no switch. It returns a single switch, so where several
    // customizations have put one on the same body, callers take the last of getComponents()
    // instead.
    static CollisionSwitch* switchOn(engine::Rigidbody* body) {
        return body->gameObject().getComponent<CollisionSwitch>();
    }
    // Only the collider is filled in, since the other party is all these tests vary; the switch
    // must not be null.
    static void enter(CollisionSwitch* on, engine::Collider* other) {
        engine::Collision contact;
        contact.collider = other;
        on->onCollisionEnter(contact);
    }
    static void exit(CollisionSwitch* on, engine::Collider* other) {
        engine::Collision contact;
        contact.collider = other;
        on->onCollisionExit(contact);
    }
    // Adds at most one switch per body, so the size of the result is the number of bodies being
    // watched, however many switches each one carries.
    std::vector<CollisionSwitch*> switchesOf(engine::Ragdoll* ragdoll) const {
        std::vector<CollisionSwitch*> found;
        for (const engine::Muscle& m : ragdoll->muscles)
            if (auto* s = m.rigidbody->gameObject().getComponent<CollisionSwitch>()) found.push_back(s);
        return found;
    }

    CharacterPlaceholder* q = nullptr;
    Vimbel::InputManager* hub = nullptr;
};

TEST_F(CollisionCustomizationsTest,
       ATrackerCountsContactsWithTheOtherCharacterOnlyAndActivatesOnEachBeginning) {
    engine::GameObject* prize = engine::GameObject::createInactive("Prize", &levelObject->transform());
    auto* tracker = add<EnableObjectCollisionTrackerCharacterCustomization>();
    tracker->other = q;
    tracker->objects = {prize};
    run(tracker);
    EXPECT_TRUE(switchesOf(puppet).empty()) << "nothing is watched before the set-up frame";
    frames(1);
    const std::vector<CollisionSwitch*> switches = switchesOf(puppet);
    ASSERT_EQ(switches.size(), puppet->muscles.size()) << "one switch on every body of the ragdoll";
    // The common parent is the filter: a contact counts only if the other collider lies below it.
    // Here it is the other character's ragdoll.
    EXPECT_EQ(switches[0]->commonParent.get(), &otherPuppet()->transform());
    EXPECT_EQ(tracker->otherCharacter.get(), q->getCharacter());

    CollisionSwitch* hand = switchOn(body(HumanBodyBones::RightHand));
    enter(hand, colliderOf(body(HumanBodyBones::Chest)));  // its own chest: not counted
    frames(1);
    EXPECT_EQ(tracker->contactCount, 0);
    EXPECT_FALSE(prize->activeSelf());

    engine::Collider* theirHand = colliderOf(body(HumanBodyBones::LeftHand, otherPuppet()));
    engine::Collider* theirHead = colliderOf(body(HumanBodyBones::Head, otherPuppet()));
    // Two different bodies each begin a contact within the same frame, and both have to be
    // counted.
    enter(hand, theirHand);
    enter(switchOn(body(HumanBodyBones::Head)), theirHead);
    frames(1);
    EXPECT_EQ(tracker->contactCount, 2);
    EXPECT_TRUE(prize->activeSelf());
    // Switched off by hand so that the next check can tell a fresh activation from the earlier
    // one.
    prize->setActive(false);
    exit(hand, theirHand);  // 2 -> 1 raises the toggle with true again
    frames(1);
    EXPECT_EQ(tracker->contactCount, 1);
    EXPECT_TRUE(prize->activeSelf());
    exit(switchOn(body(HumanBodyBones::Head)), theirHead);
    frames(1);
    EXPECT_EQ(tracker->contactCount, 0);
    EXPECT_TRUE(prize->activeSelf()) << "never deactivated";
}

TEST_F(CollisionCustomizationsTest, ATrackerWhoseOtherPlaceholderSpawnedNothingLogsOnceAndWatchesNothing) {
    CharacterPlaceholder* empty = placeholder("");
    auto* tracker = add<StickerCollisionTrackerCharacterCustomization>();
    // This placeholder has no model and so spawns no character; there is no other ragdoll to
    // filter by, and the set-up must put no switches on this one.
    tracker->other = empty;
    run(tracker);
    // Several frames pass so that a message repeated every frame would push the count above one.
    frames(3);
    EXPECT_EQ(
        log.count("StickerCollisionTrackerCharacterCustomization on Customization: the other placeholder's "
                  "character has no ragdoll, so no contact is watched"),
        1u);
    EXPECT_TRUE(switchesOf(puppet).empty());
    EXPECT_EQ(tracker->contactCount, 0);
}

TEST_F(CollisionCustomizationsTest, TriggerTrackersWatchTheirTriggersOrTheRagdollsOwnObject) {
    engine::GameObject* zone = engine::GameObject::create("Zone", &levelObject->transform());
    zone->addComponent<engine::BoxCollider>()->setIsTrigger(true);
    engine::GameObject* lamp = engine::GameObject::createInactive("Lamp", &levelObject->transform());
    auto* listed = add<EnableObjectCollisionTriggerCharacterCustomization>();
    listed->triggers = {zone};
    listed->objects = {lamp};
    // Its trigger list is left empty, which makes it watch through the ragdoll's own object.
    auto* own = add<CollisionTriggerCharacterCustomization>();
    run(listed);
    run(own);
    frames(1);
    auto* zoneSwitch = zone->getComponent<CollisionTriggerSwitch>();
    ASSERT_NE(zoneSwitch, nullptr);
    // The filter is this character's ragdoll, the opposite of the tracker above, so the other
    // character's foot is ignored and its own foot counts.
    EXPECT_EQ(zoneSwitch->commonParent.get(), &puppet->transform());
    zoneSwitch->onTriggerEnter(*colliderOf(body(HumanBodyBones::LeftFoot, otherPuppet())));
    frames(1);
    EXPECT_EQ(listed->contactCount, 0) << "only this character's colliders count";
    zoneSwitch->onTriggerEnter(*colliderOf(body(HumanBodyBones::LeftFoot)));
    frames(1);
    EXPECT_EQ(listed->contactCount, 1);
    EXPECT_TRUE(lamp->activeSelf());

    auto* ownSwitch = puppet->gameObject().getComponent<CollisionTriggerSwitch>();
    ASSERT_NE(ownSwitch, nullptr) << "no triggers: one switch on the ragdoll's object";
    // No common parent means no filter, which is why the other character's head counts below.
    EXPECT_FALSE(ownSwitch->commonParent.get());
    ownSwitch->onTriggerEnter(*colliderOf(body(HumanBodyBones::Head, otherPuppet())));
    frames(1);
    EXPECT_EQ(own->contactCount, 1) << "any collider counts";
}

// Both ragdoll-on-collision members: set-up after 0.25 s, no switch on the feet, the fades.
TEST_F(CollisionCustomizationsTest, ThePuppetFadesInOnContactAndOutWhenItEndsAfterAQuarterSecond) {
    // Starting at zero makes the fade on contact visible.
    puppet->mappingWeight = 0;
    auto* puppetOn = add<PuppetOnCollisionCharacterCustomization>();
    run(puppetOn);
    frames(12);  // 0.22 s
    EXPECT_TRUE(switchesOf(puppet).empty()) << "contacts in the first 0.25 s are not seen";
    // The 16 frames so far take the clock past 0.25 s, so the switches must now be there.
    frames(4);
    const std::vector<CollisionSwitch*> switches = switchesOf(puppet);
    EXPECT_EQ(switches.size(), puppet->muscles.size() - 2) << "every body but the feet";
    EXPECT_EQ(switchOn(body(HumanBodyBones::LeftFoot)), nullptr);
    EXPECT_EQ(switches[0]->commonParent.get(), &puppet->transform());

    CollisionSwitch* hand = switchOn(body(HumanBodyBones::RightHand));
    // The feet carry no switch of their own, but their colliders still lie below the ragdoll and
    // so pass the filter of the hand's switch.
    engine::Collider* foot = colliderOf(body(HumanBodyBones::LeftFoot));
    enter(hand, foot);  // a foot can be the other party
    // Part of the way through the 0.25 s fade, the weight must be moving and not yet at its end.
    frames(8);
    EXPECT_GT(puppet->mappingWeight, 0.2f);
    EXPECT_LT(puppet->mappingWeight, 1);
    frames(10);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 1) << "over 0.25 s";
    exit(hand, foot);
    // By this time a fade of 0.25 s would have reached zero, so a weight still above 0.05 shows
    // that fading out is slower than fading in.
    frames(15);
    EXPECT_GT(puppet->mappingWeight, 0.05f) << "out over 0.5 s";
    frames(20);
    EXPECT_FLOAT_EQ(puppet->mappingWeight, 0);

    engine::Collider* chest = colliderOf(body(HumanBodyBones::Chest));
    CollisionSwitch* head = switchOn(body(HumanBodyBones::Head));
    enter(hand, foot);
    enter(head, chest);
    frames(3);
    // Keeps its own handle to the running fade, so it can still be asked whether that fade is
    // active after the customization has replaced it.
    const engine::TweenHandle first = puppetOn->tween;
    ASSERT_TRUE(first.isActive());
    const float before = puppet->mappingWeight;
    exit(head, chest);  // 2 -> 1: the fade starts again from where it is
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(puppetOn->tween.isActive());
    frames(1);
    // One contact is left, so the restarted fade must go on rising; starting over from zero would
    // drop the weight below its earlier value.
    EXPECT_GE(puppet->mappingWeight, before);
    EXPECT_FLOAT_EQ(puppet->muscleWeight, 1) << "a muscle weight of 1 is never touched";
}

TEST_F(CollisionCustomizationsTest, EnablePuppetAlsoFadesMuscleAndPinUnlessTheyAreOne) {
    // The first round keeps the member's default weights: mapping fades to 1 while muscle and pin
    // stay at 0.7. The second sets 0.8, 0.5 and 0.4, and all three fade to those values.
    for (bool allOne : {true, false}) {
        puppet->mappingWeight = 0;
        puppet->muscleWeight = 0.7f;
        puppet->pinWeight = 0.7f;
        auto* member = add<EnablePuppetOnCollisionCharacterCustomization>();
        if (!allOne) {
            member->mappingWeight = 0.8f;
            member->muscleWeight = 0.5f;
            member->pinWeight = 0.4f;
        }
        run(member);
        // Long enough to pass the 0.25 s before the switches are put on.
        frames(16);
        CollisionSwitch* hand = switchOn(body(HumanBodyBones::RightHand));
        ASSERT_NE(hand, nullptr);
        engine::Collider* chest = colliderOf(body(HumanBodyBones::Chest));
        // Each round's member put its own switch on the hand: the last one belongs to this member.
        hand = hand->gameObject().getComponents<CollisionSwitch>().back();
        enter(hand, chest);
        frames(20);
        EXPECT_FLOAT_EQ(puppet->mappingWeight, allOne ? 1 : 0.8f);
        EXPECT_FLOAT_EQ(puppet->muscleWeight, allOne ? 0.7f : 0.5f);
        EXPECT_FLOAT_EQ(puppet->pinWeight, allOne ? 0.7f : 0.4f);
        exit(hand, chest);
        frames(35);
        // Fading out goes to fixed ends, mapping to 0 and muscle and pin to 1. In the second round
        // these two therefore end at 1 and not at the 0.7 they started from.
        EXPECT_FLOAT_EQ(puppet->mappingWeight, 0);
        EXPECT_FLOAT_EQ(puppet->muscleWeight, allOne ? 0.7f : 1);
        EXPECT_FLOAT_EQ(puppet->pinWeight, allOne ? 0.7f : 1);
        // Removed at once, so that only one member drives the weights in the next round.
        engine::destroyImmediate(&member->gameObject());
    }
}

TEST_F(CollisionCustomizationsTest,
       SoundPlaysOnContactWithinTheCooldownAndWhileMovingOnlyWhileTheTouchMoves) {
    auto* always = add<PlaySoundOnCollisionCharacterCustomization>();
    always->other = q;
    always->whileMoving = false;
    always->cooldown = 0.5f;
    run(always);
    frames(30);
    CollisionSwitch* hand = switchOn(body(HumanBodyBones::RightHand));
    engine::Collider* theirs = colliderOf(body(HumanBodyBones::Chest, otherPuppet()));
    // Returns the time of the last sound as read right after the contact begins: equal to the
    // current time if this contact played one, older if it stayed silent. It captures the hand by
    // reference, so assigning another switch to it later redirects the lambda too. Releasing the
    // contact lets the next call begin a new one.
    auto touchAndRelease = [&] {
        enter(hand, theirs);
        const float played = EffectManager::lastCooledDownSoundTime;
        exit(hand, theirs);
        return played;
    };
    const float first = touchAndRelease();
    EXPECT_FLOAT_EQ(first, engine::Time::time()) << "played";
    // Six frames are far less than the 0.5 s cooldown, so the recorded time must stay that of the
    // first sound.
    frames(6);
    EXPECT_FLOAT_EQ(touchAndRelease(), first) << "within the cooldown";
    frames(30);
    EXPECT_FLOAT_EQ(touchAndRelease(), engine::Time::time());
    // Gone before the second half, where a sound from this customization would change the shared
    // time and hide what the other one does.
    engine::destroyImmediate(&always->gameObject());

    auto* moving = add<PlaySoundOnCollisionCharacterCustomization>();
    moving->other = q;
    // With no cooldown, a silent contact can only be due to the finger not moving.
    moving->cooldown = 0;
    run(moving);
    frames(30);
    ASSERT_NE(moving->gameObject().getComponent<EventWhileEnabled>(), nullptr);
    EXPECT_FALSE(moving->soundEnabled) << "the finger does not move";
    hand = switchOn(body(HumanBodyBones::RightHand));
    // The hand may still carry the first customization's switch; the last one belongs to the
    // customization under test.
    hand = hand->gameObject().getComponents<CollisionSwitch>().back();
    const float silent = touchAndRelease();
    // Strictly earlier than now means that this contact played nothing.
    EXPECT_LT(silent, engine::Time::time());
    // The touch goes through the input manager: it begins and then moves 20 units sideways, which
    // counts as movement.
    hub->handleTouch(0, {100, 100}, engine::TouchPhase::Began);
    hub->handleTouch(0, {120, 100}, engine::TouchPhase::Moved);
    frames(1);
    EXPECT_TRUE(moving->soundEnabled);
    EXPECT_FLOAT_EQ(touchAndRelease(), engine::Time::time()) << "played while the touch moves";
    frames(10);  // 0.18 s after the last movement
    EXPECT_TRUE(moving->soundEnabled);
    EXPECT_FLOAT_EQ(touchAndRelease(), engine::Time::time());
    // Twenty frames after the last check with movement, the 0.25 s window has run out and contacts
    // are silent again.
    frames(10);
    EXPECT_FALSE(moving->soundEnabled) << "more than 0.25 s after the last movement";
    EXPECT_LT(touchAndRelease(), engine::Time::time());
}

}  // namespace
