// Scene objects: activity, layers, components and lookups.
#include "engine/scene/game_object.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// Builds small object trees and checks what lookups, activation, traversal, layers and names
// report about them. The lookup fixture gives each button a number, so a test can turn a result
// into a list of ints and compare membership and order at once. SetUp builds that tree again for
// each test, so added components, tags and destroyed objects don't carry over. Tests that need
// another shape use the bare scene fixture and create their own objects.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int id() const = 0;
};

// Clickable has no tie to Behaviour, so finding a Button through it means looking across to a
// second base class.
class Button : public Behaviour, public Clickable {
  public:
    explicit Button(int n = 0) : n(n) {}
    int n;
    int id() const override { return n; }
};
class Label : public Behaviour {};

std::vector<int> ids(const std::vector<Clickable*>& v) {
    std::vector<int> out;
    for (auto* c : v)
        out.push_back(c->id());
    return out;
}
// A vector of Button pointers doesn't convert to a vector of Clickable pointers, so each element
// type needs its own overload.
std::vector<int> ids(const std::vector<Button*>& v) {
    std::vector<int> out;
    for (auto* c : v)
        out.push_back(c->id());
    return out;
}

class LookupTest : public SceneTest {
  protected:
    // root(1) -> a(2) -> a1(3); root -> b(inactive, 4) -> b1(5); root -> c(6)
    void SetUp() override {
        root = GameObject::create("root");
        root->addComponent<Button>(1);
        a = GameObject::create("a", &root->transform());
        a->addComponent<Button>(2);
        a1 = GameObject::create("a1", &a->transform());
        a1->addComponent<Button>(3);
        b = GameObject::create("b", &root->transform());
        // The numbers follow a depth-first walk of the tree, so a result in ascending order is
        // also in depth-first order.
        b->addComponent<Button>(4);
        b1 = GameObject::create("b1", &b->transform());
        b1->addComponent<Button>(5);
        c = GameObject::create("c", &root->transform());
        // This is the only Label in the tree; a search for it from root has to get past a and b
        // first.
        c->addComponent<Label>();
        c->addComponent<Button>(6);
        // b is switched off last, and b1 keeps its own active flag. b1 is therefore inactive only
        // through its parent, which several tests rely on.
        b->setActive(false);
    }
    GameObject *root, *a, *a1, *b, *b1, *c;
};

TEST_F(LookupTest, ComponentsAreFoundByBaseOrInterfaceInStableOrder) {
    // With two matches on one object, the single lookup gives the one added first, 6, and the
    // plural one keeps the order of adding.
    c->addComponent<Button>(7);
    EXPECT_EQ(c->getComponent<Clickable>()->id(), 6);
    EXPECT_EQ(ids(c->getComponents<Clickable>()), (std::vector<int>{6, 7}));
    // The three are the Label and buttons 6 and 7; the transform is a component but doesn't count
    // as a Behaviour.
    EXPECT_EQ(c->getComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(c->getComponent<Transform>(), &c->transform());
    EXPECT_EQ(c->components()[0].get(), &c->transform()) << "the transform is always first";
    // A plain lookup stays on its own object: the Label sits on root's child c and isn't found
    // from root.
    EXPECT_EQ(root->getComponent<Label>(), nullptr);
}

TEST_F(LookupTest, InChildrenWalksDepthFirstAndSkipsInactiveUnlessAsked) {
    // 4 is missing because b is off, and 5 because b1 lies under it, although b1's own flag is on.
    EXPECT_EQ(ids(root->getComponentsInChildren<Button>()), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(ids(root->getComponentsInChildren<Button>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(root->getComponentInChildren<Label>(), c->getComponent<Label>());
    EXPECT_EQ(b->getComponentInChildren<Button>(), nullptr) << "an inactive object finds nothing in itself";
    EXPECT_EQ(b->getComponentInChildren<Button>(true)->id(), 4);
    // Called on a component, the search starts at that component's object, so button 2 finds
    // itself and then 3 below it.
    EXPECT_EQ(ids(a->getComponent<Button>()->getComponentsInChildren<Clickable>()), (std::vector<int>{2, 3}));
}

TEST_F(LookupTest, InParentWalksUpFromSelf) {
    EXPECT_EQ(ids(a1->getComponentsInParent<Button>()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(c->getComponentInParent<Label>(), c->getComponent<Label>());
    // b1 and b both count as inactive, so 5 and 4 are passed over and the walk goes on to root's
    // 1.
    EXPECT_EQ(b1->getComponentInParent<Button>()->id(), 1)
        << "inactive objects are skipped, active ancestors not";
    EXPECT_EQ(b1->getComponentInParent<Button>(true)->id(), 5);
    EXPECT_EQ(ids(b1->getComponentsInParent<Button>(true)), (std::vector<int>{5, 4, 1}));
    // The walk up passes a and root only; the Label on c is in a sibling branch.
    EXPECT_EQ(a1->getComponent<Button>()->getComponentInParent<Label>(), nullptr);
}

TEST_F(LookupTest, FindObjectsOfTypeCoversLoadedScenesInOrder) {
    Scene& other = engine.scenes().createScene("Other");
    // New objects go into the active scene, so "late" lands in Other while the fixture's tree
    // stays in the first scene.
    engine.scenes().setActiveScene(other);
    GameObject::create("late")->addComponent<Button>(8);
    GameObject* kept = GameObject::create("kept");
    kept->addComponent<Button>(9);
    dontDestroyOnLoad(kept);
    EXPECT_EQ(ids(findObjectsOfType<Button>()), (std::vector<int>{1, 2, 3, 6, 8, 9}));
    EXPECT_EQ(ids(findObjectsOfType<Button>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(findObjectOfType<Label>(), c->getComponent<Label>());
    EXPECT_EQ(findObjectOfType<Recorder>(), nullptr);
    Button* dying = a->getComponent<Button>();
    // Only the component is destroyed, not its object, so button 3 on the child a1 is still in the
    // final list.
    destroy(dying);
    EXPECT_EQ(findObjectsOfType<Button>().size(), 6u) << "still found until the end of the frame";
    frame();
    EXPECT_EQ(ids(findObjectsOfType<Button>()), (std::vector<int>{1, 3, 6, 8, 9}));
}

TEST_F(LookupTest, FindByNamePathAndTagSeesActiveObjectsOnly) {
    EXPECT_EQ(GameObject::find("a1"), a1);
    EXPECT_EQ(GameObject::find("b1"), nullptr);
    // A path without a leading slash may start at any depth; here it matches below root.
    EXPECT_EQ(GameObject::find("a/a1"), a1);
    EXPECT_EQ(GameObject::find("/root/a/a1"), a1);
    EXPECT_EQ(GameObject::find("/a/a1"), nullptr) << "a leading slash starts at a root";
    // The path is right, but b is inactive and hides what lies under it.
    EXPECT_EQ(GameObject::find("root/b/b1"), nullptr);
    EXPECT_EQ(GameObject::find("nobody"), nullptr);

    a->tag = "MainCamera";
    b1->tag = "MainCamera";
    c->tag = "MainCamera";
    // b1 has the tag too but is inactive, so a and c are the only candidates and a comes first in
    // the tree.
    EXPECT_EQ(GameObject::findWithTag("MainCamera"), a);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("MainCamera"), (std::vector<GameObject*>{a, c}));
    EXPECT_TRUE(c->getComponent<Label>()->compareTag("MainCamera"));
    EXPECT_EQ(c->getComponent<Label>()->tag(), "MainCamera");
    // Nothing set a tag on root, so "Untagged" is what an object starts with.
    EXPECT_EQ(GameObject::findWithTag("Untagged"), root);
}

TEST_F(LookupTest, ActivityFollowsTheHierarchy) {
    EXPECT_TRUE(b1->activeSelf());
    EXPECT_FALSE(b1->activeInHierarchy());
    // The button itself is enabled; its object's inactive parent is enough to make this false.
    EXPECT_FALSE(b1->getComponent<Button>()->isActiveAndEnabled());
    b->setActive(true);
    EXPECT_TRUE(b1->activeInHierarchy());
    EXPECT_TRUE(b1->getComponent<Button>()->isActiveAndEnabled());
    root->setActive(false);
    EXPECT_FALSE(a1->activeInHierarchy());
    EXPECT_TRUE(a1->activeSelf());
}

// Every combination of own and ancestor flags on a chain of three: active in the hierarchy only when
// the object and every ancestor are active.
TEST_F(SceneTest, ActiveInHierarchyNeedsTheObjectAndEveryAncestorActive) {
    GameObject* top = GameObject::create("Top");
    GameObject* middle = GameObject::create("Middle", &top->transform());
    GameObject* leaf = GameObject::create("Leaf", &middle->transform());
    for (int flags = 0; flags < 8; ++flags) {
        // Bit 0 is the top, bit 1 the middle and bit 2 the leaf. For example, flags 5 gives top
        // and leaf on with the middle off, so only the top is active in the hierarchy.
        const bool topOn = flags & 1, middleOn = flags & 2, leafOn = flags & 4;
        // The objects keep their flags from the previous round, so all three are set before
        // anything is checked.
        top->setActive(topOn);
        middle->setActive(middleOn);
        leaf->setActive(leafOn);
        EXPECT_EQ(top->activeInHierarchy(), topOn) << flags;
        EXPECT_EQ(middle->activeInHierarchy(), topOn && middleOn) << flags;
        EXPECT_EQ(leaf->activeInHierarchy(), topOn && middleOn && leafOn) << flags;
    }
}

TEST_F(LookupTest, VisitMayChangeTheHierarchyAndSkipsWhatItDestroyed) {
    std::vector<std::string> seen;
    root->visit([&](GameObject& g) {
        seen.push_back(g.name());
        // a1 goes while its parent is being visited, before the walk reaches it, so its name is
        // missing from the list.
        if (&g == a) destroyImmediate(a1);
        // A child added during its parent's own visit isn't reached in the same walk; "new" shows
        // up only in the second one.
        if (&g == c) GameObject::create("new", &c->transform());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "b", "b1", "c"}));
    seen.clear();
    // Passing false leaves out inactive objects, which drops b and b1.
    root->visit([&](GameObject& g) { seen.push_back(g.name()); }, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "c", "new"}));
}

TEST_F(SceneTest, LayersAreClampedAndNamed) {
    GameObject* go = GameObject::create("L");
    go->setLayer(8);
    EXPECT_EQ(go->layer(), 8);
    go->setLayer(40);
    EXPECT_EQ(go->layer(), 31);
    go->setLayer(-2);
    EXPECT_EQ(go->layer(), 0);
    // Only 40 and -2 are reported; 8 lies in the range and is stored without a message.
    EXPECT_EQ(log.count("out of range 0..31"), 2u);
    EXPECT_EQ(Layers::name(5), "UI");
    EXPECT_EQ(Layers::nameToLayer("Ignore Raycast"), 2);
    Layers::setName(9, "Board");
    EXPECT_EQ(Layers::nameToLayer("Board"), 9);
    EXPECT_EQ(Layers::nameToLayer(""), -1);
    EXPECT_EQ(Layers::name(32), "");
    // Layer names are set through static calls, not on an object of this test, so the name is
    // taken away again here.
    Layers::setName(9, "");
}

TEST_F(SceneTest, AComponentIsNamedAfterItsObject) {
    GameObject* go = GameObject::create("Named");
    Label* l = go->addComponent<Label>();
    EXPECT_EQ(l->name(), "Named");
    // The component passes the new name on to its object, so renaming through any component
    // renames the whole object.
    l->setName("Renamed");
    EXPECT_EQ(go->name(), "Renamed");
    EXPECT_EQ(&l->gameObject(), go);
    EXPECT_EQ(&l->transform(), &go->transform());
}

TEST_F(SceneTest, ANewObjectUnderADyingParentGoesToTheRoot) {
    GameObject* parent = GameObject::create("Parent");
    Recorder* r = addRecorder(parent, "P");
    GameObject* made = nullptr;
    r->then = [&](Recorder& self, const std::string& hook) {
        // The parent is already being destroyed when this runs, yet it is named as the new
        // object's parent.
        if (hook == "onDestroy") made = GameObject::create("Orphan", &self.transform());
    };
    destroy(parent);
    frame();
    // This also proves that the onDestroy hook ran, since nothing else sets the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GameObject::find("Orphan"), made);
    EXPECT_EQ(made->transform().parent(), nullptr);
}

}  // namespace
}  // namespace engine::testing
