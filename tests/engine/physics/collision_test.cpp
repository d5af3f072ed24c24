/*
 * Follows contact and trigger messages from the physics step to the listeners on both objects.
 * Recorders attached to each side store events as strings such as "CollisionEnter:Box", and the
 * tests compare their order and counts. The rule throughout is one enter, stays while touching,
 * and exactly one exit however the contact ends: by moving away, disabling, deactivating or
 * destroying. Listener hooks that throw or change colliders during delivery are covered too.
 */
#include "engine/physics/collision.h"

#include "physics_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The pointers are null until dropBox() runs, so a test that uses them has to call it first. No
// step runs inside dropBox(), which means both recorders are in place for the first contact.
class CollisionTest : public PhysicsTest {
  protected:
    // A box dropped from just above the ground; both carry recorders.
    void dropBox() {
        ground_ = ground();
        groundLog = ground_->addComponent<ContactRecorder>();
        body = dynamicBox("Box", {0, 0.6f, 0});
        boxLog = body->gameObject().addComponent<ContactRecorder>();
    }
    GameObject* ground_ = nullptr;
    Rigidbody* body = nullptr;
    ContactRecorder* groundLog = nullptr;
    ContactRecorder* boxLog = nullptr;
};

TEST_F(CollisionTest, ContactEntersStaysEveryStepAndExitsWhenSeparated) {
    dropBox();
    steps(30);
    // folded() shows a run of equal events as one entry, so the number of stays does not matter
    // here.
    EXPECT_THAT(boxLog->folded(), ElementsAre("CollisionEnter:Ground", "CollisionStay:Ground"));
    EXPECT_THAT(groundLog->folded(), ElementsAre("CollisionEnter:Box", "CollisionStay:Box"));
    const size_t stays = boxLog->count("CollisionStay:Ground");
    steps(5);
    // One stay arrives per step, so five more steps add exactly five.
    EXPECT_EQ(boxLog->count("CollisionStay:Ground"), stays + 5);
    // The teleport alone sends nothing that is checked here; the step after it finds the two apart
    // and reports the exits.
    body->transform().setPosition({0, 5, 0});
    steps();
    EXPECT_EQ(boxLog->events.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog->events.back(), "CollisionExit:Box");
    steps(3);
    // The exit is not repeated in later steps while the two remain apart.
    EXPECT_EQ(boxLog->count("CollisionExit:Ground"), 1u);
}

// Static colliders enabled together at one spot and laid out before the next step (a board taken from a
// pool) meet a body where they were moved to, and nothing where they were enabled.
TEST_F(CollisionTest, CollidersMovedBeforeTheStepTouchWhereTheyWereMovedTo) {
    Rigidbody* far = dynamicBox("Far", {10, 0.6f, 0});
    Rigidbody* near = dynamicBox("Near", {0, 0.6f, 0});
    auto* farLog = far->gameObject().addComponent<ContactRecorder>();
    auto* nearLog = near->gameObject().addComponent<ContactRecorder>();
    std::vector<GameObject*> tiles;
    for (int k = 0; k < 20; ++k)
        tiles.push_back(staticBox("Tile", {0, -0.5f, 0}, {1, 1, 1}));
    // Lays the tiles out as a 5 by 4 grid over x 8 to 12 and z -2 to 1. Tile 12, for example, goes
    // to x = 12 % 5 + 8 = 10 and z = 12 / 5 - 2 = 0, right below the far body.
    for (int k = 0; k < 20; ++k)
        tiles[size_t(k)]->transform().setPosition({float(k % 5) + 8, -0.5f, float(k / 5) - 2});
    steps(30);
    ASSERT_FALSE(farLog->events.empty());
    EXPECT_EQ(farLog->events.front(), "CollisionEnter:Tile");
    // The near body starts just above the spot where the tiles were enabled, so a contact computed
    // from their old place would appear in this log.
    EXPECT_TRUE(nearLog->events.empty());
    EXPECT_LT(near->transform().position().y, 0) << "nothing holds the body that stayed at the spot";
    // The tile tops are at height 0, so a resting unit box has its centre at 0.5.
    EXPECT_NEAR(far->transform().position().y, 0.5f, 0.05f);
}

TEST_F(CollisionTest, TheRecordNamesTheOtherColliderAndPointsTowardTheReceiver) {
    dropBox();
    steps(10);
    ASSERT_FALSE(boxLog->collisions.empty());
    const Collision& onBox = boxLog->collisions.front();
    EXPECT_EQ(onBox.collider.get(), ground_->getComponent<BoxCollider>());
    // The ground has a collider but no Rigidbody, so a listener must expect null here and use the
    // collider to tell what it touched.
    EXPECT_EQ(onBox.rigidbody.get(), nullptr);
    ASSERT_GT(onBox.contactCount(), 0);
    // The same contact has opposite normals on the two sides: up for the box, down for the ground,
    // each pointing toward the object that receives the record.
    EXPECT_NEAR(onBox.getContact(0).normal.y, 1, 1e-3f);
    EXPECT_NEAR(onBox.getContact(0).point.y, 0.0f, 0.05f);
    const Collision& onGround = groundLog->collisions.front();
    EXPECT_EQ(onGround.rigidbody.get(), body);
    EXPECT_NEAR(onGround.getContact(0).normal.y, -1, 1e-3f);
    // The box was falling: the ground moves up relative to it.
    EXPECT_GT(onBox.relativeVelocity.y, 0);
}

TEST_F(CollisionTest, DisablingAColliderInContactSendsExitsAtOnce) {
    dropBox();
    steps(10);
    ground_->getComponent<BoxCollider>()->setEnabled(false);
    // No step runs after the disabling, so the exits must have been sent before setEnabled()
    // returned.
    EXPECT_EQ(boxLog->events.back(), "CollisionExit:Ground");
    EXPECT_EQ(groundLog->events.back(), "CollisionExit:Box");
}

TEST_F(CollisionTest, DestroyingAnObjectInContactSendsExits) {
    dropBox();
    steps(10);
    destroy(&body->gameObject());
    // The exit is looked for after one step here, while disabling or deactivating is checked
    // without any.
    steps();
    EXPECT_EQ(groundLog->events.back(), "CollisionExit:Box");
    steps(3);
    EXPECT_EQ(groundLog->count("CollisionExit:Box"), 1u);
}

TEST_F(CollisionTest, DeactivatingTheBodyObjectSendsExits) {
    dropBox();
    steps(10);
    body->gameObject().setActive(false);
    // Deactivating the object, like disabling its collider, delivers the exit before the call
    // returns.
    EXPECT_EQ(groundLog->events.back(), "CollisionExit:Box");
}

TEST_F(CollisionTest, TriggersEnterStayAndExit) {
    GameObject* zone = staticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactRecorder>();
    Rigidbody* rb = floatingBody("Ball", {-3, 0, 0});
    auto* ballLog = rb->gameObject().addComponent<ContactRecorder>();
    rb->setVelocity({5, 0, 0});
    // At 5 units per second, 60 steps of 0.02 s move the ball 6 units, from x = -3 to 3. That is
    // right through the zone, which spans -1 to 1, so all three kinds of event occur.
    steps(60);
    EXPECT_THAT(zoneLog->folded(), ElementsAre("TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"));
    EXPECT_THAT(ballLog->folded(), ElementsAre("TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"));
    // The trigger pushed nothing.
    EXPECT_NEAR(rb->velocity().x, 5, 1e-4f);
}

TEST_F(CollisionTest, AKinematicBodyEntersAStaticTriggerAndDisablingItExits) {
    GameObject* zone = staticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* zoneLog = zone->addComponent<ContactRecorder>();
    Rigidbody* rb = dynamicBox("Mover", {0, 0, 0});
    // Neither side is dynamic now. Triggers must still notice a kinematic body, unlike two solids,
    // which stay silent in that combination.
    rb->setIsKinematic(true);
    steps(2);
    EXPECT_EQ(zoneLog->events.front(), "TriggerEnter:Mover");
    rb->gameObject().getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Mover");
}

// Runs four cases: either the trigger or the visitor leaves, by destruction or by deactivation.
// The one that stays must hear a single exit naming the one that left.
TEST_F(CollisionTest, ATriggerOrItsVisitorGoingAwaySendsTheOtherExactlyOneExit) {
    struct Case {
        const char* name;
        bool removeTrigger;  // else the visitor goes
        bool destroyIt;      // else it is deactivated
    };
    const Case cases[] = {
        {"trigger destroyed", true, true},
        {"trigger deactivated", true, false},
        {"visitor destroyed", false, true},
        {"visitor deactivated", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* zone = staticBox("Zone", {0, 0, 0}, {2, 2, 2});
        zone->getComponent<BoxCollider>()->setIsTrigger(true);
        auto* zoneLog = zone->addComponent<ContactRecorder>();
        Rigidbody* rb = floatingBody("Ball", {0, 0, 0});  // resting inside the zone
        auto* ballLog = rb->gameObject().addComponent<ContactRecorder>();
        // A handle yields null once its object is destroyed, so the clean-up can tell which of the
        // two is left; raw pointers would dangle.
        const Handle<GameObject> zoneLeft(zone), ballLeft(&rb->gameObject());  // for the clean-up
        steps(3);
        ASSERT_EQ(zoneLog->count("TriggerEnter:Ball"), 1u);
        // From here the case is reduced to three values: who leaves, whose log to read and which
        // exit it must hold. If the zone leaves, the ball's log must end with "TriggerExit:Zone".
        GameObject* leaving = c.removeTrigger ? zone : &rb->gameObject();
        ContactRecorder* stayingLog = c.removeTrigger ? ballLog : zoneLog;
        const std::string exit = c.removeTrigger ? "TriggerExit:Zone" : "TriggerExit:Ball";
        if (c.destroyIt)
            destroy(leaving);
        else
            leaving->setActive(false);
        // One step gives destruction and deactivation the same time to be reported, so both can
        // share the checks below.
        steps();
        ASSERT_FALSE(stayingLog->events.empty());
        EXPECT_EQ(stayingLog->events.back(), exit);
        steps(3);
        EXPECT_EQ(stayingLog->count(exit), 1u);
        EXPECT_EQ(stayingLog->events.back(), exit) << "no stay after the exit";
        // The next case reuses the same spot, so leftovers must go. This includes an object that
        // was merely deactivated, since its handle is still valid.
        for (const Handle<GameObject>& left : {zoneLeft, ballLeft})
            if (GameObject* g = left.get()) destroy(g);
        steps();
    }
}

TEST_F(CollisionTest, StaticAndKinematicSolidsReportNothingToEachOther) {
    GameObject* a = staticBox("A", {0, 0, 0});
    auto* log = a->addComponent<ContactRecorder>();
    // Offset by half a unit, B overlaps A, and the kinematic K overlaps them as well. An empty log
    // therefore means such pairs are ignored, not that nothing touched.
    staticBox("B", {0.5f, 0, 0});
    Rigidbody* k = dynamicBox("K", {0, 0.5f, 0});
    k->setIsKinematic(true);
    steps(5);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(CollisionTest, AColliderOnAChildTellsTheBodyObjectToo) {
    ground();
    GameObject* root = GameObject::create("Root");
    root->transform().setPosition({0, 0.6f, 0});
    auto* rootLog = root->addComponent<ContactRecorder>();
    // The collider sits on the child and the Rigidbody on the root, so one contact has two
    // interested objects, and both recorders must hear it.
    GameObject* child = GameObject::create("Part", &root->transform());
    child->addComponent<BoxCollider>();
    auto* childLog = child->addComponent<ContactRecorder>();
    root->addComponent<Rigidbody>();
    steps(10);
    EXPECT_EQ(childLog->events.front(), "CollisionEnter:Ground");
    EXPECT_EQ(rootLog->events.front(), "CollisionEnter:Ground");
}

TEST_F(CollisionTest, DisabledListenersStillHearContacts) {
    dropBox();
    // Disabling a listener does not unsubscribe it from contacts; a hook that should do nothing
    // while disabled has to check for that itself.
    boxLog->setEnabled(false);
    steps(10);
    EXPECT_EQ(boxLog->events.front(), "CollisionEnter:Ground");
}

// A listener whose enter hook fails, used to show that the error stays confined to that one hook.
class Thrower : public Behaviour, public CollisionListener {
    PP_TYPE_INLINE(Thrower, Behaviour)
  public:
    void onCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
};

TEST_F(CollisionTest, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    dropBox();
    body->gameObject().addComponent<Thrower>();
    // Added after Thrower, so it would miss the event if the exception ended a delivery that goes
    // through the components in the order they were added.
    auto* second = body->gameObject().addComponent<ContactRecorder>();
    steps(10);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_EQ(second->events.front(), "CollisionEnter:Ground");
}

// Switches off the target collider while contact events are being delivered. The target must be
// set before the first contact, because the hook uses it unchecked.
class Disabler : public Behaviour, public CollisionListener {
    PP_TYPE_INLINE(Disabler, Behaviour)
  public:
    Collider* target = nullptr;
    void onCollisionEnter(const Collision&) override { target->setEnabled(false); }
};

TEST_F(CollisionTest, AColliderDisabledFromAHookGetsExactlyOneExit) {
    dropBox();
    auto* d = body->gameObject().addComponent<Disabler>();
    d->target = ground_->getComponent<BoxCollider>();
    steps(10);
    EXPECT_EQ(groundLog->count("CollisionEnter:Box"), 1u);
    // The exit caused inside the hook must not be followed by another from the step itself, nor by
    // a stay for a contact that has already ended.
    EXPECT_EQ(groundLog->count("CollisionExit:Box"), 1u);
    EXPECT_EQ(groundLog->count("CollisionStay:Box"), 0u);
}

}  // namespace
}  // namespace engine::testing
