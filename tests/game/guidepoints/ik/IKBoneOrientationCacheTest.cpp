/*
 * Checks a cache that records a rig's pose as child markers, one for each effector plus a head,
 * and can write that pose back to the bones or to the solver's effectors. The markers are the real
 * store: the orientations list is filled from them on lookup and can lag behind after generate.
 * Destroyed markers stay among the children until the end of the frame, so both the cache and
 * these tests have to tell them from live ones.
 */
#include "game/guidepoints/ik/IKBoneOrientationCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "tests/support/service_stand_ins.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Vector3;

// A full biped rig whose bones stand at distinct points, the character moved away from the origin, and an
// empty cache pointing at it.
class IKBoneOrientationCacheTest : public ::testing::Test {
  protected:
    IKBoneOrientationCacheTest() {
        testsupport::resetServiceStandIns();
        ik = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
        // The solver must stay off, or it could move the bones away from the places the markers
        // are compared with.
        ik->setEnabled(false);
        ik->transform().setPosition({3, 0, 0});
        engine::BipedReferences refs;
        refs.root = &ik->transform();
        // Each bone stands 0.1 above the one made before it, so no two share a position and a
        // marker placed at the wrong bone fails the comparison.
        float height = 0.1f;
        auto bone = [&](const char* name, engine::Transform* parent) {
            engine::Transform* t = &engine::GameObject::create(name, parent)->transform();
            t->setPosition({3, height, 0.5f});
            height += 0.1f;
            return t;
        };
        refs.pelvis = bone("Pelvis", refs.root.get());
        refs.leftThigh = bone("LThigh", refs.pelvis.get());
        refs.leftCalf = bone("LCalf", refs.leftThigh.get());
        refs.leftFoot = bone("LFoot", refs.leftCalf.get());
        refs.rightThigh = bone("RThigh", refs.pelvis.get());
        refs.rightCalf = bone("RCalf", refs.rightThigh.get());
        refs.rightFoot = bone("RFoot", refs.rightCalf.get());
        refs.leftUpperArm = bone("LArm", refs.pelvis.get());
        refs.leftForearm = bone("LForearm", refs.leftUpperArm.get());
        refs.leftHand = bone("LHand", refs.leftForearm.get());
        refs.rightUpperArm = bone("RArm", refs.pelvis.get());
        refs.rightForearm = bone("RForearm", refs.rightUpperArm.get());
        refs.rightHand = bone("RHand", refs.rightForearm.get());
        refs.head = bone("HeadBone", refs.pelvis.get());
        ik->setReferences(refs);
        cache = engine::GameObject::create("Pose")->addComponent<IKBoneOrientationCache>();
        cache->ik = ik;
    }

    // Collects the live markers directly from the children, independently of the cache's own list.
    // Those with a requested destruction are skipped, because they remain children until the frame
    // ends.
    std::vector<IKBoneOrientation*> markers(bool includeInactive = true) {
        std::vector<IKBoneOrientation*> found;
        for (engine::Transform* child : cache->transform().children())
            if (auto* m = child->gameObject().getComponent<IKBoneOrientation>();
                m && !child->gameObject().isDestroyRequested() &&
                (includeInactive || child->gameObject().activeSelf()))
                found.push_back(m);
        return found;
    }

    engine::Engine engine;
    engine::FullBodyIK* ik = nullptr;
    IKBoneOrientationCache* cache = nullptr;
};

TEST_F(IKBoneOrientationCacheTest, GenerateOnAnEmptyCacheMakesNineMarkersAtTheirBonesAndAHead) {
    cache->generate();
    EXPECT_EQ(cache->transform().position(), Vector3(3, 0, 0)) << "the cache stands where the rig stands";
    const std::vector<IKBoneOrientation*> made = markers();
    // The names are in the order of the effector type's values, since the index i is compared with
    // both the name and the type. Adding or moving a type means changing this list too.
    const std::vector<std::string> names = {"Body",      "LeftShoulder", "RightShoulder",
                                            "LeftThigh", "RightThigh",   "LeftHand",
                                            "RightHand", "LeftFoot",     "RightFoot"};
    ASSERT_EQ(made.size(), names.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->gameObject().name(), names[i]);
        EXPECT_EQ(static_cast<size_t>(made[i]->effectorType), i);
        engine::Transform* bone = ik->solver.getEffector(made[i]->effectorType).bone.get();
        // Guards the next line, which reads the bone's position: an effector without a bone ends
        // the test here instead of dereferencing null.
        ASSERT_NE(bone, nullptr) << names[i];
        EXPECT_EQ(made[i]->transform().position(), bone->position()) << names[i];
        EXPECT_EQ(made[i]->ik.get(), ik);
    }
    EXPECT_TRUE(cache->orientations.empty()) << "new markers are not listed until a refill";
    engine::Transform* head = cache->headOrientation.get();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject().name(), "Head");
    EXPECT_EQ(head->position(), ik->references.head.get()->position());

    // Index 5 is the left hand in the order above. The lookup finds its list empty, collects the
    // nine children and then answers from them.
    EXPECT_EQ(cache->getCachedOrientation(FullBodyBipedEffector::LeftHand), made[5]) << "a lookup refills";
    EXPECT_EQ(cache->orientations.size(), 9u);
}

TEST_F(IKBoneOrientationCacheTest, ClearThenGenerateInOneFrameMakesNewMarkers) {
    cache->generate();
    const std::vector<IKBoneOrientation*> first = markers();
    cache->clear();
    // The cache remembers what it has just cleared. Without that, generate in the same frame could
    // find the old markers still attached and update them, only for them to vanish at the end of
    // the frame.
    EXPECT_EQ(cache->previouslyDestroyed.size(), 9u);
    cache->generate();
    const std::vector<IKBoneOrientation*> second = markers();
    ASSERT_EQ(second.size(), 9u);
    // The addresses are compared before a frame runs. The old markers still exist at this point,
    // so a new one cannot happen to reuse the memory of an old one.
    for (IKBoneOrientation* made : second)
        for (IKBoneOrientation* gone : first)
            EXPECT_NE(made, gone);
    engine.runFrames(1);
    EXPECT_EQ(markers().size(), 9u) << "the cleared markers are gone at the end of the frame";
}

TEST_F(IKBoneOrientationCacheTest, WithTwoMarkersOfOneTypeCreateUpdatesTheFirstAndLookupAnswersTheLast) {
    auto add = [&](const char* name) {
        auto* m = engine::GameObject::create(name, &cache->transform())->addComponent<IKBoneOrientation>();
        m->effectorType = FullBodyBipedEffector::LeftHand;
        // A place away from all bones shows which of the two markers createType has moved.
        m->transform().setPosition({9, 9, 9});
        return m;
    };
    IKBoneOrientation* first = add("First");
    IKBoneOrientation* last = add("Last");
    // Two searches with different answers: the lookup keeps the last marker of a type, whereas
    // createType stops at the first and moves it to its bone. The other marker keeps its position,
    // so lookups go on returning the one that was not updated.
    EXPECT_EQ(cache->getCachedOrientation(FullBodyBipedEffector::LeftHand), last);
    EXPECT_EQ(cache->createType(FullBodyBipedEffector::LeftHand), first);
    EXPECT_EQ(first->transform().position(), ik->references.leftHand.get()->position());
    EXPECT_EQ(last->transform().position(), Vector3(9, 9, 9));
    // A type without a marker gives null, even though the rig does have that bone; a lookup does
    // not create one.
    EXPECT_EQ(cache->getCachedOrientation(FullBodyBipedEffector::RightFoot), nullptr);
}

TEST_F(IKBoneOrientationCacheTest, APoseChangeIsNoticedAndMarkersWriteBackToBonesAndEffectors) {
    cache->generate();
    cache->saveBoneOrientations();
    EXPECT_FALSE(cache->isPositionChanged(0.05f));
    engine::Transform* hand = ik->references.rightHand.get();
    const Vector3 saved = hand->position();
    // The hand moves by 0.06, just over the tolerance of 0.05, and is the only bone changed, so a
    // single bone is enough to report a change.
    hand->setPosition(saved + Vector3(0.06f, 0, 0));
    EXPECT_TRUE(cache->isPositionChanged(0.05f));
    // The markers still hold the pose saved before the move, so writing them back undoes it. The
    // effector's target then gets the same saved position.
    cache->assignToBones();
    EXPECT_EQ(hand->position(), saved);
    cache->assignToEffectors();
    EXPECT_EQ(ik->solver.getEffector(FullBodyBipedEffector::RightHand).position, saved);
}

TEST_F(IKBoneOrientationCacheTest, AMarkerTakesItsRigFromTheCacheAboveWhenItStarts) {
    auto* marker =
        engine::GameObject::create("Loose", &cache->transform())->addComponent<IKBoneOrientation>();
    // The type is set before the frame runs, because the marker finds its bone from it on
    // starting. No rig is assigned: it has to come from the cache on the parent object.
    marker->effectorType = FullBodyBipedEffector::LeftFoot;
    engine.runFrames(1);
    EXPECT_EQ(marker->ik.get(), ik);
    EXPECT_EQ(marker->bone.get(), ik->references.leftFoot.get());
}

}  // namespace
