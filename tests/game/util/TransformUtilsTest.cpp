/*
 * Builds small object trees and checks which components the transform searches return, in which
 * order, and how depth, activity, names and tags narrow them. Most tests put markers with ids on
 * the objects, so that a result can be compared as an id or an ordered list of ids. The single
 * searches stop at the first match in pre-order, while the collecting ones append to a list the
 * caller owns. The remaining tests cover ancestry, leaves, layers, objects under destruction and
 * the bounds taken from a transform.
 */
#include "game/util/TransformUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

// Stands for an engine component with its own enabled switch (a collider, say): engine types live in
// namespace engine, and the searches never test their switch.
namespace engine {
class EngineSwitchComponent : public Behaviour {
    PP_TYPE_INLINE(EngineSwitchComponent, Behaviour)
};
}  // namespace engine

namespace {

using engine::GameObject;
using engine::Transform;

// Not a component type itself: it is reached only through classes that also derive from Behaviour,
// as Marker does, which lets the tests search by interface.
struct Probe {
    virtual ~Probe() = default;
    virtual std::string label() const = 0;
};

// A game component that says which one it is.
class Marker : public engine::Behaviour, public Probe {
    PP_TYPE_INLINE(Marker, engine::Behaviour)
  public:
    explicit Marker(std::string id = "") : id(std::move(id)) {}
    std::string id;
    std::string label() const override { return id; }
};

// No test adds this component to an object, so every search for it must come back empty.
class Other : public engine::Behaviour {
    PP_TYPE_INLINE(Other, engine::Behaviour)
};

class TransformUtilsTest : public ::testing::Test {
  protected:
    // Without a parent the object becomes a root of the scene, which matters to the scene-wide
    // searches.
    GameObject* make(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::create(name, parent ? &parent->transform() : nullptr);
    }
    Marker* mark(GameObject* o, const std::string& id) { return o->addComponent<Marker>(id); }
    // A chain root -> c1 -> ... -> cN, each marked with its name.
    std::vector<GameObject*> chain(int length) {
        // The index equals the depth: objects[k] lies k levels below objects[0], and the list
        // holds length + 1 objects.
        std::vector<GameObject*> objects{make("c0")};
        for (int k = 1; k <= length; ++k)
            objects.push_back(make("c" + std::to_string(k), objects.back()));
        return objects;
    }
    // Reads through every pointer, so the list must not contain null.
    static std::vector<std::string> ids(const std::vector<Marker*>& found) {
        std::vector<std::string> out;
        for (Marker* m : found)
            out.push_back(m->id);
        return out;
    }

    // Declared before the engine and so destroyed after it, which keeps the capture in place while
    // the scene is torn down.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(TransformUtilsTest, FindReachesExactlyTheGivenDepth) {
    auto objects = chain(6);
    mark(objects[6], "deep");
    struct Case {
        int depth;
        bool found;
    };
    // The depth counts levels below the start and includes the last one: the marker six levels
    // down is missed with 5 and found with 6.
    for (Case c : {Case{0, false}, Case{5, false}, Case{6, true}}) {
        EXPECT_EQ(TransformUtils::find<Marker>(&objects[0]->transform(), c.depth) != nullptr, c.found)
            << "depth " << c.depth;
    }
    // From objects[1] the marker is five levels down, just within the default. From objects[0],
    // checked next, it is six levels down and out of reach.
    EXPECT_EQ(TransformUtils::find<Marker>(&objects[1]->transform()), objects[6]->getComponent<Marker>())
        << "the default depth is five levels below";
    EXPECT_EQ(TransformUtils::find<Marker>(&objects[0]->transform()), nullptr);

    mark(objects[0], "self");
    // Depth 0 still examines the start object itself.
    EXPECT_EQ(TransformUtils::find<Marker>(&objects[0]->transform(), 0)->id, "self");
    EXPECT_EQ(TransformUtils::find<Marker>(nullptr), nullptr);
}

TEST_F(TransformUtilsTest, FindVisitsInPreOrder) {
    GameObject* root = make("root");
    GameObject* a = make("a", root);
    GameObject* b = make("b", root);
    // a1 lies one level deeper than b but belongs to the earlier sibling. A search going level by
    // level would return b instead.
    mark(make("a1", a), "a1");
    mark(b, "b");
    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform())->id, "a1") << "a's subtree comes before b";
}

TEST_F(TransformUtilsTest, InactiveObjectsAndDisabledBehavioursAreSkippedUnlessAsked) {
    GameObject* root = make("root");
    GameObject* off = make("off", root);
    GameObject* below = make("below", off);
    mark(off, "off");
    mark(below, "below");
    // Switches off the whole subtree: below keeps its own switch on, yet it is inactive in the
    // hierarchy.
    off->setActive(false);
    GameObject* disabledHolder = make("disabled", root);
    // Only the behaviour is disabled here; its object stays active, so the search may still
    // descend through it.
    mark(disabledHolder, "disabled")->setEnabled(false);
    GameObject* child = make("child", disabledHolder);
    mark(child, "child");

    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform())->id, "child")
        << "skips the inactive subtree and the disabled behaviour, then goes on into its children";
    // With inactive ones included, the first marker in pre-order wins, and that is the one on off.
    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform(), 5, true)->id, "off");
    EXPECT_EQ(TransformUtils::find<Marker>(&below->transform(), 0), nullptr) << "inactive in the hierarchy";
}

TEST_F(TransformUtilsTest, EngineComponentsAreFoundWhateverTheirOwnSwitch) {
    GameObject* root = make("root");
    auto* engineComponent = root->addComponent<engine::EngineSwitchComponent>();
    engineComponent->setEnabled(false);
    EXPECT_EQ(TransformUtils::find<engine::EngineSwitchComponent>(&root->transform()), engineComponent);
    EXPECT_TRUE(TransformUtils::isActive(*engineComponent));
    // The component's own switch is ignored, but the activity of its object still counts.
    root->setActive(false);
    EXPECT_FALSE(TransformUtils::isActive(*engineComponent));
}

TEST_F(TransformUtilsTest, OnlyAnObjectsFirstComponentCounts) {
    GameObject* root = make("root");
    // The search looks at one marker per object. The first one here is disabled, and the enabled
    // second one isn't tried in its place, so the search moves on to the child.
    mark(root, "first")->setEnabled(false);
    mark(root, "second");
    mark(make("child", root), "child");
    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform())->id, "child");
}

TEST_F(TransformUtilsTest, NamedSearchesMatchWithoutActivityFilter) {
    GameObject* root = make("Root");
    GameObject* wheel = make("FrontWheel", root);
    // Disabled behaviour and inactive object together: the search by type alone would skip this
    // marker, the named ones must return it.
    mark(wheel, "wheel")->setEnabled(false);
    wheel->setActive(false);

    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform(), "FrontWheel", 1)->id, "wheel");
    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform(), "frontwheel", 1), nullptr) << "case matters";
    // The wheel is one level below the root, so depth 0 doesn't reach it even though the name
    // fits.
    EXPECT_EQ(TransformUtils::find<Marker>(&root->transform(), "FrontWheel", 0), nullptr);
    // The object's name is compared as "frontwheel", so callers have to pass lower-case text; any
    // capital letter in it prevents a match.
    EXPECT_EQ(TransformUtils::findByContains<Marker>(&root->transform(), "wheel", 1)->id, "wheel");
    EXPECT_EQ(TransformUtils::findByContains<Marker>(&root->transform(), "Wheel", 1), nullptr)
        << "the name is lowered, the text is not";
}

TEST_F(TransformUtilsTest, FindAllCollectsInComponentThenChildOrderAndAppends) {
    GameObject* root = make("root");
    mark(root, "r1");
    mark(root, "r2");
    GameObject* a = make("a", root);
    mark(a, "a");
    mark(make("a1", a), "a1");
    GameObject* b = make("b", root);
    mark(b, "b")->setEnabled(false);

    // The null entry stands for earlier content and shows that the list isn't cleared. The
    // expected 5 is this entry plus r1, r2, a and a1, as b is disabled.
    std::vector<Marker*> found{nullptr};
    TransformUtils::findAll<Marker>(&root->transform(), found);
    ASSERT_EQ(found.size(), 5u) << "appended after what the list held";
    found.erase(found.begin());
    EXPECT_EQ(ids(found), (std::vector<std::string>{"r1", "r2", "a", "a1"}));

    found.clear();
    // Depth 1 cuts off a1, two levels down, while the flag lets the disabled b in.
    TransformUtils::findAll<Marker>(&root->transform(), found, 1, true);
    EXPECT_EQ(ids(found), (std::vector<std::string>{"r1", "r2", "a", "b"}));

    found.clear();
    // A bool in third place is the flag for inactive ones, not a depth. Taken as depth 1 it would
    // lose both a1 and b.
    TransformUtils::findAll<Marker>(&root->transform(), found, true);
    EXPECT_EQ(ids(found), (std::vector<std::string>{"r1", "r2", "a", "a1", "b"}));
}

TEST_F(TransformUtilsTest, FindAllSelfActiveLooksOnlyAtTheObjectsOwnSwitch) {
    GameObject* root = make("root");
    GameObject* off = make("off", root);
    mark(off, "off");
    // The marker is disabled and its parent is about to be switched off, yet the object's own
    // switch stays on, and that is all this search tests.
    mark(make("child", off), "child")->setEnabled(false);
    off->setActive(false);
    std::vector<Marker*> found;
    TransformUtils::findAllSelfActive<Marker>(&root->transform(), found, 5);
    EXPECT_EQ(ids(found), std::vector<std::string>{"child"})
        << "off is not active of its own; its child is, whatever its parent and its enabled switch say";
}

TEST_F(TransformUtilsTest, FindAllByNameAndTagTakeOnePerObjectAndTheWholeSubtreeByDefault) {
    // Nine objects in a chain eight levels deep, more than the five levels find covers by default,
    // so a full count proves that the depth is unlimited here.
    auto objects = chain(8);
    for (GameObject* o : objects) {
        o->setName("part");
        mark(o, "p");
        // A second marker on each object: taking all of them would give 18 results instead of 9.
        mark(o, "extra");
    }
    objects[8]->tag = "Goal";
    // Makes everything from objects[3] down inactive in the hierarchy, including the tagged object
    // at the end, which must be found all the same.
    objects[3]->setActive(false);
    std::vector<Marker*> found;
    TransformUtils::findAllByName<Marker>(&objects[0]->transform(), found, "part");
    EXPECT_EQ(found.size(), 9u) << "one per object, to the leaves, inactive ones too";
    found.clear();
    TransformUtils::findAllByName<Marker>(&objects[0]->transform(), found, "part", 0);
    EXPECT_EQ(found.size(), 1u);
    found.clear();
    TransformUtils::findAllByTag<Marker>(&objects[0]->transform(), found, "Goal");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], objects[8]->getComponent<Marker>());
}

TEST_F(TransformUtilsTest, FindInterfacesReachesEveryDepthAndObject) {
    auto objects = chain(7);
    // The bottom marker lies seven levels down and under this inactive object, so finding it shows
    // that neither depth nor activity limits the search.
    objects[2]->setActive(false);
    mark(objects[0], "top");
    mark(objects[7], "bottom");
    std::vector<std::string> labels;
    for (Probe* p : TransformUtils::findInterfaces<Probe>(&objects[0]->transform()))
        labels.push_back(p->label());
    EXPECT_EQ(labels, (std::vector<std::string>{"top", "bottom"}));
    EXPECT_EQ(TransformUtils::find<Probe>(&objects[0]->transform())->label(), "top");
}

TEST_F(TransformUtilsTest, FindParentAndAncestry) {
    GameObject* root = make("root");
    GameObject* mid = make("mid", root);
    GameObject* leaf = make("leaf", mid);
    mark(root, "root");
    mark(leaf, "leaf");
    EXPECT_EQ(TransformUtils::findParent<Marker>(&leaf->transform(), true)->id, "leaf");
    // The flag says whether the start object itself counts. Without it the search climbs past mid,
    // which has no marker, to the root.
    EXPECT_EQ(TransformUtils::findParent<Marker>(&leaf->transform(), false)->id, "root");
    EXPECT_EQ(TransformUtils::findParent<Other>(&leaf->transform(), true), nullptr);
    EXPECT_EQ(TransformUtils::findParent<Marker>(nullptr, true), nullptr);
    EXPECT_TRUE(TransformUtils::hasComponent<Marker>(&root->transform()));
    EXPECT_FALSE(TransformUtils::hasComponent<Marker>(&mid->transform()));

    // The possible descendant comes first and the ancestor second. Any distance counts, here two
    // levels, but an object is not its own parent.
    EXPECT_TRUE(TransformUtils::isParent(&leaf->transform(), &root->transform()));
    EXPECT_FALSE(TransformUtils::isParent(&leaf->transform(), &leaf->transform()));
    EXPECT_FALSE(TransformUtils::isParent(&root->transform(), &leaf->transform()));
    EXPECT_FALSE(TransformUtils::isParent(nullptr, &root->transform()));
}

TEST_F(TransformUtilsTest, SceneSearchesCountTheRootsAsTheFirstLevel) {
    GameObject* first = make("first");
    GameObject* second = make("second");
    mark(make("child", first), "child");
    mark(second, "second");
    // Depth 1 covers just the roots, so the marker under first is out of reach and second supplies
    // the result. With 2 the subtree of first is searched before second.
    EXPECT_EQ(TransformUtils::findInScene<Marker>(1)->id, "second");
    EXPECT_EQ(TransformUtils::findInScene<Marker>(2)->id, "child");
    EXPECT_EQ(TransformUtils::findInScene<Other>(5), nullptr);
    EXPECT_EQ(TransformUtils::findInScene<Marker>(1, false, "child"),
              first->transform().getChild(0)->gameObject().getComponent<Marker>())
        << "a named search reaches one level deeper";
    // With a name, depth 0 covers the roots alone, and child isn't one of them.
    EXPECT_EQ(TransformUtils::findInScene<Marker>(0, false, "child"), nullptr);
    std::vector<Marker*> found;
    TransformUtils::findAllInScene<Marker>(found, 1);
    EXPECT_EQ(ids(found), std::vector<std::string>{"second"});
    found.clear();
    TransformUtils::findAllInScene<Marker>(found, 2);
    // The subtree of the first root is finished before the next root, so the deeper marker is
    // listed first.
    EXPECT_EQ(ids(found), (std::vector<std::string>{"child", "second"}));
}

TEST_F(TransformUtilsTest, LeafChildrenAndLayers) {
    GameObject* root = make("root");
    GameObject* a = make("a", root);
    GameObject* a1 = make("a1", a);
    GameObject* b = make("b", root);
    std::vector<Transform*> leaves;
    TransformUtils::findLeafChildren(&root->transform(), leaves);
    EXPECT_EQ(leaves, (std::vector<Transform*>{&a1->transform(), &b->transform()}));
    leaves.clear();
    // A start object without children is its own leaf, so the result isn't empty.
    TransformUtils::findLeafChildren(&b->transform(), leaves);
    EXPECT_EQ(leaves, std::vector<Transform*>{&b->transform()});

    TransformUtils::setLayerRecursively(&root->transform(), 5);
    for (GameObject* o : {root, a, a1, b})
        EXPECT_EQ(o->layer(), 5) << o->name();
}

// Searches itself while its object is being destroyed.
class SearchWhileDying : public engine::Behaviour {
    PP_TYPE_INLINE(SearchWhileDying, engine::Behaviour)
  public:
    bool searched = false;
    bool foundSelf = true;
    // Points to a variable of the test, which must still exist when the object is destroyed. Null
    // means that nobody wants the result.
    bool* report = nullptr;

  protected:
    void onDestroy() override {
        // Inactive ones are included, so a null result can't come from the activity filter, only
        // from the object counting as none.
        if (report) *report = TransformUtils::find<SearchWhileDying>(&transform(), 0, true) != nullptr;
    }
};

TEST_F(TransformUtilsTest, AnObjectBeingDestroyedCountsAsNone) {
    GameObject* dying = make("dying");
    // Starts as true, so the test passes only if onDestroy really ran and wrote false.
    bool found = true;
    dying->addComponent<SearchWhileDying>()->report = &found;
    engine::destroy(dying);
    // The step gives the requested destruction the chance to take place before the result is read.
    engine.step(0.02f);
    EXPECT_FALSE(found);
}

TEST(TransformUtilsBoundsTest, BoundsFromATransformTakeItsTurnedHalfScaleAsExtents) {
    engine::Engine engine;
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* box = GameObject::create("Box", &parent->transform());
    box->transform().setPosition({1, 2, 3});
    box->transform().setLocalScale({1, 2, 3});
    // A quarter turn about y swaps x and z.
    box->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    // The world scale is (2, 4, 6), half of it (1, 2, 3), and the quarter turn makes that (3, 2,
    // 1). The center is the world position, which the parent's scale doesn't touch.
    const engine::Bounds b = TransformUtils::getBoundsFromTransform(box->transform());
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.center.z, 3, 1e-4f);
    EXPECT_NEAR(b.extents.x, 3, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1, 1e-4f);
}

}  // namespace
