// Cloning object trees through the field tables.
#include "engine/scene/instantiate.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// Builds a template tree, clones it with instantiate and compares the copy with its source. Linker
// is the probe: its field table decides which of its own members a clone receives. The fixture
// wires handles that point inside the tree, outside it and back at each other, so a test can tell
// a reference moved to the copy from one that stayed. The other tests vary the parent, the
// placement, the active flags and the kind of component being cloned.
class Linker : public Behaviour {
    PP_TYPE_INLINE(Linker, Behaviour)
  public:
    int count = 0;
    std::string text;
    Handle<Transform> inside;    // points into the template
    Handle<GameObject> outside;  // points outside it
    Handle<Linker> peer;         // a component inside
    std::vector<Handle<Transform>> many;
    int runtimeOnly = 0;  // not in the table: the copy keeps its default
    // Stays -1 until awake runs; a clone whose fields were filled in only after awake would show
    // 0.
    int countSeenInAwake = -1;

    // Each entry pairs a name with a member. A new member that clones should carry needs an entry
    // here, or it keeps its default in the copy.
    static void describe(TypeBuilder<Linker>& t) {
        t.field("count", &Linker::count)
            .field("text", &Linker::text)
            .field("inside", &Linker::inside)
            .field("outside", &Linker::outside)
            .field("peer", &Linker::peer)
            .field("many", &Linker::many);
    }

  protected:
    // For the fixture's own linkers this records 0, because awake runs inside addComponent, before
    // SetUp assigns count.
    void awake() override { countSeenInAwake = count; }
};

// Unlike Linker it has no PP_TYPE_INLINE line, and that absence is what its test depends on.
class Unregistered : public Behaviour {};

class InstantiateTest : public SceneTest {
  protected:
    // Template: Root(Linker) -> Arm -> Hand(Linker), with a reference out to Elsewhere.
    void SetUp() override {
        // Created without a parent, so it lies outside the tree under Root that gets cloned.
        elsewhere = GameObject::create("Elsewhere");
        root = GameObject::create("Root");
        arm = GameObject::create("Arm", &root->transform());
        hand = GameObject::create("Hand", &arm->transform());
        root->tag = "Player";
        root->setLayer(5);
        root->transform().setLocalPosition({1, 2, 3});
        arm->transform().setLocalScale({2, 2, 2});
        rootLinker = root->addComponent<Linker>();
        handLinker = hand->addComponent<Linker>();
        rootLinker->count = 7;
        rootLinker->text = "seven";
        rootLinker->inside = &hand->transform();
        rootLinker->outside = elsewhere;
        rootLinker->peer = handLinker;
        // One inside reference, one outside and one null, so a list has to be remapped element by
        // element with its length and order kept.
        rootLinker->many = {&arm->transform(), &elsewhere->transform(), nullptr};
        rootLinker->runtimeOnly = 99;
        // The two linkers now refer to each other, so whichever is copied first points at one that
        // has no copy yet.
        handLinker->peer = rootLinker;
    }
    GameObject *elsewhere = nullptr, *root = nullptr, *arm = nullptr, *hand = nullptr;
    Linker *rootLinker = nullptr, *handLinker = nullptr;
};

TEST_F(InstantiateTest, CopiesFieldsAndRemapsInsideReferencesToTheCopy) {
    GameObject* copy = instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    Transform* copyArm = copy->transform().find("Arm");
    ASSERT_NE(copyArm, nullptr);
    EXPECT_EQ(copyArm->gameObject().name(), "Arm") << "only the root is renamed";
    Transform* copyHand = copy->transform().find("Arm/Hand");
    ASSERT_NE(copyHand, nullptr);

    auto* l = copy->getComponent<Linker>();
    ASSERT_NE(l, nullptr);
    EXPECT_NE(l, rootLinker);
    EXPECT_EQ(l->count, 7);
    EXPECT_EQ(l->text, "seven");
    EXPECT_EQ(l->inside.get(), copyHand) << "a reference inside the template points at the copy";
    EXPECT_EQ(l->outside.get(), elsewhere) << "a reference outside stays";
    EXPECT_EQ(l->peer.get(), copyHand->gameObject().getComponent<Linker>());
    // Going to the peer and back must end at the clone; if either end had kept its old target,
    // this would reach the template.
    EXPECT_EQ(l->peer->peer.get(), l);
    ASSERT_EQ(l->many.size(), 3u);
    EXPECT_EQ(l->many[0].get(), copyArm);
    EXPECT_EQ(l->many[1].get(), &elsewhere->transform());
    EXPECT_EQ(l->many[2].get(), nullptr);
    EXPECT_EQ(l->runtimeOnly, 0);
    EXPECT_EQ(l->countSeenInAwake, 7) << "fields are in place before awake";

    EXPECT_EQ(copy->tag, "Player");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copyArm->localScale(), (Vector3{2, 2, 2}));
    // The template is untouched.
    EXPECT_EQ(rootLinker->inside.get(), &hand->transform());
    EXPECT_EQ(root->name(), "Root");
}

TEST_F(InstantiateTest, TheCopysHooksFollowTheUsualRules) {
    Recorder* rec = addRecorder(arm, "Arm");
    (void)rec;
    // This frame lets the template's recorder run its start, which would otherwise turn up in the
    // trace checked below.
    frame();
    trace().clear();
    instantiate(*root);
    EXPECT_EQ(trace().str(), "Arm.awake Arm.onEnable") << "awake and onEnable inside the call";
    frame();
    // The copy starts at the beginning of the next frame, then both update (the label is a copied field).
    EXPECT_EQ(trace().str(), "Arm.awake Arm.onEnable | Arm.start Arm.update Arm.update");
}

TEST_F(InstantiateTest, AnInactiveTemplateGivesAnInactiveCopyAndInactiveChildrenStayInactive) {
    // The recorder wakes on the still active hand; clearing the trace below removes those hooks
    // and the onDisable from switching the tree off.
    addRecorder(hand, "Hand");
    arm->setActive(false);
    root->setActive(false);
    trace().clear();
    GameObject* copy = instantiate(*root);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->transform().find("Arm")->gameObject().activeSelf());
    // Each object's own flag is copied, not its effective state: Hand is asleep in the template,
    // yet its flag is on.
    EXPECT_TRUE(copy->transform().find("Arm/Hand")->gameObject().activeSelf());
    EXPECT_EQ(trace().str(), "");
    copy->setActive(true);
    EXPECT_EQ(trace().str(), "") << "its inactive child keeps the hand asleep";
    // This is the first time the copied hand is active in the hierarchy, so awake runs now,
    // followed by onEnable.
    copy->transform().find("Arm")->gameObject().setActive(true);
    EXPECT_EQ(trace().str(), "Hand.awake Hand.onEnable");
}

TEST_F(InstantiateTest, ADisabledBehaviourStaysDisabledInTheCopy) {
    // The enabled flag isn't among the fields Linker lists, yet the copy must carry it.
    handLinker->setEnabled(false);
    GameObject* copy = instantiate(*root);
    auto* l = copy->transform().find("Arm/Hand")->gameObject().getComponent<Linker>();
    EXPECT_FALSE(l->enabled());
    EXPECT_FALSE(l->isActiveAndEnabled());
}

TEST_F(InstantiateTest, ParentAndPlacement) {
    Transform& parent = GameObject::create("Parent")->transform();
    // The offset and the scale make local and world poses differ, so each overload below gives a
    // result that can be told apart.
    parent.setPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 2});

    GameObject* local = instantiate(*root, &parent);
    EXPECT_EQ(local->transform().parent(), &parent);
    // Under this parent the local position (1, 2, 3) lies at (12, 4, 6) in the world: 10 + 2 * 1,
    // 2 * 2 and 2 * 3.
    EXPECT_EQ(local->transform().localPosition(), (Vector3{1, 2, 3})) << "the local pose is kept by default";

    // With true the world position is kept instead, so the local one has to become (-4.5, 1, 1.5).
    GameObject* world = instantiate(*root, &parent, true);
    EXPECT_EQ(world->transform().position(), (Vector3{1, 2, 3}));

    // A position and rotation passed in are taken as world values even though a parent is given.
    GameObject* placed = instantiate(*root, Vector3{0, 5, 0}, Quaternion::euler(0, 90, 0), &parent);
    EXPECT_EQ(placed->transform().position(), (Vector3{0, 5, 0}));
    EXPECT_TRUE(placed->transform().rotation() == Quaternion::euler(0, 90, 0));

    GameObject* atRoot = instantiate(*root);
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
    EXPECT_EQ(atRoot->scene(), &engine.scenes().activeScene());
}

// Counts the object itself as well as everything below it, so a leaf gives 1 and the fixture's
// template gives 3.
int objectsIn(const Transform& t) {
    int n = 1;
    for (const Transform* child : t.children())
        n += objectsIn(*child);
    return n;
}

TEST_F(InstantiateTest, ACopyPlacedInsideItsOwnTemplateHoldsExactlyOneCopyOfIt) {
    // Under the template's root, then under its deepest object (the template then holds the first copy).
    for (Transform* parent : {&root->transform(), &hand->transform()}) {
        // Measured anew in each round, because the first copy becomes part of the template. Round
        // one has 3 objects and ends with 6; round two copies those 6 and ends with 12.
        const int templateSize = objectsIn(root->transform());
        GameObject* copy = instantiate(*root, parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform().parent(), parent);
        // If the cloning walk also followed the copy growing inside the template, this count would
        // be too high, or the walk would not end.
        EXPECT_EQ(objectsIn(copy->transform()), templateSize) << "the template as it was before the call";
        EXPECT_EQ(objectsIn(root->transform()), 2 * templateSize);
        Transform* copyHand = copy->transform().find("Arm/Hand");
        ASSERT_NE(copyHand, nullptr);
        // The copy lies inside the template, yet its reference must lead to its own hand and not
        // to the template's.
        EXPECT_EQ(copy->getComponent<Linker>()->inside.get(), copyHand);
    }
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsTheCopysComponentInTheSamePlace) {
    // Root now has two linkers, so the call has to pick the matching one and not just the first of
    // that type.
    Linker* second = root->addComponent<Linker>();
    second->count = 2;
    Linker* copy = instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->count, 2);
    EXPECT_EQ(copy->gameObject().name(), "Root(Clone)");
    // The whole object is cloned, so index 0 holds the copy of the first linker and index 1 the
    // one returned.
    EXPECT_EQ(copy->gameObject().getComponents<Linker>()[1], copy);
    // Instantiating a child's component clones from that child.
    Linker* handCopy = instantiate(*handLinker);
    EXPECT_EQ(handCopy->gameObject().name(), "Hand(Clone)");
    EXPECT_EQ(handCopy->peer.get(), rootLinker) << "the root is outside the cloned tree now";
}

TEST_F(InstantiateTest, AComponentWithoutRunTimeTypeIsLeftOutWithAnError) {
    hand->addComponent<Unregistered>();
    GameObject* copy = instantiate(*root);
    auto& copyHand = copy->transform().find("Arm/Hand")->gameObject();
    EXPECT_EQ(copyHand.getComponent<Unregistered>(), nullptr);
    // The refusal covers one component only; the Linker beside it is still cloned.
    EXPECT_NE(copyHand.getComponent<Linker>(), nullptr);
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "cannot be cloned: its class needs PP_TYPE"));
}

TEST_F(InstantiateTest, CopyFieldsRefusesDifferentTypes) {
    // A mismatch is reported in the log rather than thrown, so the test simply goes on.
    copyFields(*rootLinker, root->transform());
    EXPECT_TRUE(log.containsLevel(LogLevel::Error, "Fields cannot be copied from a Linker to a Transform"));
    Linker* other = GameObject::create("Other")->addComponent<Linker>();
    copyFields(*rootLinker, *other);
    EXPECT_EQ(other->count, 7);
    EXPECT_EQ(other->inside.get(), &hand->transform()) << "without a remap every reference is kept";
}

}  // namespace
}  // namespace engine::testing
