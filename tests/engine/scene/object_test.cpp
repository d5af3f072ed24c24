// The object registry and weak, generation-checked handles.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace engine::testing {
namespace {

// Derives from Object directly, so it is neither a component nor a game object; the test that uses
// it keeps it in a unique_ptr.
class Asset : public Object {
    PP_TYPE_INLINE(Asset, Object)
};

// destroy() only requests destruction, so the raw pointers go and r may be used up to frame().
// After that step only the handles may be touched, since they are checked against the registry.
TEST_F(SceneTest, AHandleResolvesUntilTheEndOfTheFrameOfItsTargetsDestruction) {
    GameObject* go = GameObject::create("Target");
    Recorder* r = addRecorder(go, "T");
    Handle<GameObject> object(go);
    Handle<Recorder> component(r);
    Handle<Transform> transform(&go->transform());
    destroy(go);
    EXPECT_TRUE(go->isDestroyRequested());
    EXPECT_EQ(object.get(), go);
    EXPECT_EQ(component.get(), r);
    EXPECT_EQ(GameObject::find("Target"), go) << "still found until the end of the frame";
    frame();
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(transform.get(), nullptr);
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == nullptr);
    // Dereferencing a handle whose target is gone throws instead of handing out a stale pointer.
    EXPECT_THROW((void)object->name(), MissingReferenceError);
    EXPECT_THROW((void)*component, MissingReferenceError);
    EXPECT_EQ(GameObject::find("Target"), nullptr);
}

TEST_F(SceneTest, AReusedSlotDoesNotReviveAnOldHandle) {
    GameObject* first = GameObject::create("First");
    Handle<GameObject> old(first);
    const ObjectId oldId = first->id();
    destroyImmediate(first);
    // The freed slots are reused by the next objects.
    std::vector<GameObject*> later;
    // Destroying First frees more than one slot, as its transform is a registered object too.
    // Which of them a new game object takes is not fixed, so one match among the four is enough.
    for (int k = 0; k < 4; ++k)
        later.push_back(GameObject::create("Later"));
    bool reused = false;
    for (GameObject* g : later)
        reused = reused || g->id().index == oldId.index;
    EXPECT_TRUE(reused);
    // The slot index matches a live object again, yet the old id resolves to null because its
    // generation is out of date.
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(Object::resolve(oldId), nullptr);
}

TEST_F(SceneTest, HandlesConvertAlongTheHierarchyAndCompareByTarget) {
    Recorder* r = addRecorder(GameObject::create("A"), "A");
    Handle<Recorder> exact(r);
    Handle<Component> base = exact;
    Handle<Behaviour> behaviour = base.as<Behaviour>();
    EXPECT_EQ(base.get(), static_cast<Component*>(r));
    EXPECT_EQ(behaviour.get(), static_cast<Behaviour*>(r));
    // A cast to an unrelated component type gives an empty handle.
    EXPECT_EQ(base.as<Transform>().get(), nullptr);
    EXPECT_TRUE(Handle<Recorder>(r) == exact);
    // Handles that compare equal must hash alike to work as keys in unordered containers.
    EXPECT_EQ(std::hash<Handle<Recorder>>()(exact), std::hash<Handle<Recorder>>()(Handle<Recorder>(r)));
    Handle<Recorder> none;
    EXPECT_THROW(none.require(), MissingReferenceError);
    EXPECT_EQ(Object::resolve(ObjectId{}), nullptr);
}

TEST_F(SceneTest, ADataObjectReadsAsDestroyedAtTheEndOfTheFrameButStaysWithItsOwner) {
    auto asset = std::make_unique<Asset>();
    Handle<Asset> h(asset.get());
    destroy(asset.get());
    EXPECT_TRUE(h);
    frame();
    EXPECT_FALSE(h);
    EXPECT_FALSE(alive(asset.get()));
    asset.reset();  // the owner frees it; no double release
}

TEST(Registry, EveryObjectIsReleasedWithItsEngine) {
    // The count is shared by all engines, so the test compares with a baseline taken before this
    // one exists.
    const size_t before = Object::liveCount();
    {
        LogCapture log;
        Engine engine;
        GameObject* p = GameObject::create("P");
        for (int k = 0; k < 10; ++k)
            addRecorder(GameObject::create("C", &p->transform()), "C");
        // P adds 2 objects and each of the ten children adds 3 (game object, transform, recorder),
        // which makes 32 above the baseline.
        EXPECT_EQ(Object::liveCount(), before + 2 + 10 * 3);  // objects and transforms, recorders
        engine.step(0.02f);
    }
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace engine::testing
