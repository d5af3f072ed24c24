// The posing levels' rigs keep their limbs joined in every pose their puzzles ask for: as each steered
// effector (the hand, the foot, the body, the head's target) goes from where it starts to its goal, no
// bone leaves its socket (every bone but the pelvis keeps its place in its parent) and each bone down a
// limb or up the body starts where its parent's block ends. A limb that moved its shoulder or hip to reach
// further, or a torso block that no longer met the chest, showed as a limb torn off or a second torso; and
// the head turns to its star with a gentle bend of the chest.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/content/resources.h"
#include "engine/ik/full_body_ik.h"
#include "engine/ik/head_effector.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "game/guidepoints/ik/IKBoneOrientationCache.h"
#include "game/guidepoints/ik/IKGuidePoint.h"
#include "game/guidepoints/ik/IKHeadGuidePoint.h"
#include "tests/support/service_stand_ins.h"
#include "tests/support/test_names.h"

namespace {

using engine::FullBodyBipedEffector;
using engine::Transform;
using engine::Vector3;

constexpr float kSocketTolerance = 1e-3f;
// The authored rest pose leaves small gaps at elbows, knees and ankles; a torn joint is far wider.
constexpr float kJointTolerance = 0.045f;
constexpr int kSteps = 90;
// Turning the head bends the chest gently; it once swung the whole torso over.
constexpr float kMostChestTurnForTheHead = 35;

struct RigCase {
    const char* path;
    const char* steered;  // an effector's name, "Head" for the head effector, "" for none
};

const RigCase kRigs[] = {{"levels/ik_wave", "LeftHand"}, {"levels/ik_step", "LeftFoot"},
                         {"levels/ik_lean", "Body"},     {"levels/ik_head_turn", "Head"},
                         {"levels/ik_held_pull", ""},    {"levels/ik_lift_together", ""}};

Transform* findNamed(Transform& under, const std::string& name) {
    if (under.gameObject().name() == name) return &under;
    for (Transform* child : under.children())
        if (Transform* found = findNamed(*child, name)) return found;
    return nullptr;
}

// The far end of the block a bone shows.
bool blockEnd(Transform& bone, Vector3& end) {
    Transform* look = nullptr;
    for (Transform* child : bone.children())
        if (child->gameObject().name() == "Look") look = child;
    if (!look) return false;
    // The block hangs from the bone with its middle at half its length: its far end lies on the bone's
    // axis at twice that.
    const Vector3 middle = look->localPosition();
    end = bone.transformPoint(Vector3{0, 2 * middle.y, 0});
    return true;
}

class IKRigJointsTest : public ::testing::TestWithParam<RigCase> {
  protected:
    IKRigJointsTest() { testsupport::resetServiceStandIns(); }
    ~IKRigJointsTest() override { testsupport::resetServiceStandIns(); }

    engine::Engine engine;
};

TEST_P(IKRigJointsTest, TheLimbsStayJoinedOnTheWayToTheGoal) {
    const RigCase& rig = GetParam();
    auto* prefab = engine::Resources::load<engine::GameObject>(rig.path, engine::LoadMode::Required);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* level = engine::instantiate(*prefab);
    // The test steers the effectors itself, as the player's drags would through the guide points.
    for (IKGuidePoint* point : level->getComponentsInChildren<IKGuidePoint>(true))
        point->gameObject().setActive(false);
    for (IKHeadGuidePoint* point : level->getComponentsInChildren<IKHeadGuidePoint>(true))
        point->gameObject().setActive(false);
    engine.runFrames(2, 1.f / 60);
    auto* ik = level->getComponentInChildren<engine::FullBodyIK>(true);
    ASSERT_NE(ik, nullptr);
    const engine::BipedReferences& r = ik->references;

    // Sockets: every bone but the pelvis, at its rest place in its parent.
    std::vector<std::pair<Transform*, Vector3>> sockets;
    for (const engine::Handle<Transform>* h :
         {&r.leftThigh, &r.leftCalf, &r.leftFoot, &r.rightThigh, &r.rightCalf, &r.rightFoot, &r.leftUpperArm,
          &r.leftForearm, &r.leftHand, &r.rightUpperArm, &r.rightForearm, &r.rightHand, &r.head})
        if (Transform* t = h->get()) sockets.emplace_back(t, t->localPosition());
    for (const engine::Handle<Transform>& h : r.spine)
        if (Transform* t = h.get()) sockets.emplace_back(t, t->localPosition());
    // Joints: a bone down a limb, or up the body, and the block it hangs from.
    std::vector<std::pair<Transform*, Transform*>> joints = {
        {r.leftUpperArm.get(), r.leftForearm.get()},   {r.leftForearm.get(), r.leftHand.get()},
        {r.rightUpperArm.get(), r.rightForearm.get()}, {r.rightForearm.get(), r.rightHand.get()},
        {r.leftThigh.get(), r.leftCalf.get()},         {r.leftCalf.get(), r.leftFoot.get()},
        {r.rightThigh.get(), r.rightCalf.get()},       {r.rightCalf.get(), r.rightFoot.get()}};
    if (!r.spine.empty()) joints.emplace_back(r.pelvis.get(), r.spine.front().get());

    // What is steered, from where to where.
    const std::string steered = rig.steered;
    engine::IKEffector* effector = nullptr;
    engine::HeadEffector* head = nullptr;
    Vector3 from, to;
    if (steered == "Head") {
        head = level->getComponentInChildren<engine::HeadEffector>(true);
        IKHeadGuidePoint* point = level->getComponentInChildren<IKHeadGuidePoint>(true);
        ASSERT_NE(head, nullptr);
        ASSERT_TRUE(point && point->targetOrientation);
        head->gameObject().setActive(true);
        from = r.head->position();
        to = point->targetOrientation->position();
    } else if (!steered.empty()) {
        for (int type = 0; type <= int(FullBodyBipedEffector::RightFoot); ++type)
            if (steered == IKBoneOrientationCache::effectorName(FullBodyBipedEffector(type)))
                effector = &ik->solver.getEffector(FullBodyBipedEffector(type));
        ASSERT_NE(effector, nullptr) << steered;
        Transform* goal = findNamed(level->transform(), steered + " Goal");
        ASSERT_NE(goal, nullptr) << steered << " Goal";
        ASSERT_NE(effector->bone.get(), nullptr);
        from = effector->bone->position();
        to = goal->position();
    }

    Transform* chest = r.spine.empty() ? nullptr : r.spine.front().get();
    const engine::Quaternion chestAtRest = chest ? chest->rotation() : engine::Quaternion::identity();
    for (int step = 0; step <= kSteps; ++step) {
        const Vector3 at = Vector3::lerp(from, to, float(step) / kSteps);
        if (effector) {
            effector->target = {};
            effector->position = at;
            effector->positionWeight = 1;
        }
        if (head) head->transform().setPosition(at);
        engine.runFrames(1, 1.f / 60);
        if (head && chest) {
            ASSERT_LT(engine::Quaternion::angle(chest->rotation(), chestAtRest), kMostChestTurnForTheHead)
                << rig.path << " step " << step << ": the chest swings over";
        }
        for (const auto& [bone, rest] : sockets)
            ASSERT_LT(Vector3::distance(bone->localPosition(), rest), kSocketTolerance)
                << rig.path << " step " << step << ": " << bone->gameObject().name() << " left its socket";
        for (const auto& [parent, child] : joints) {
            ASSERT_TRUE(parent && child);
            Vector3 end;
            ASSERT_TRUE(blockEnd(*parent, end)) << parent->gameObject().name();
            ASSERT_LT(Vector3::distance(end, child->position()), kJointTolerance)
                << rig.path << " step " << step << ": " << child->gameObject().name() << " is off the end of "
                << parent->gameObject().name();
        }
    }
    if (effector || head) {
        const Vector3 reached = head ? r.head->position() : effector->bone->position();
        EXPECT_LT(Vector3::distance(reached, to), 0.5f) << rig.path << ": the pose came near its goal";
    }
}

INSTANTIATE_TEST_SUITE_P(PosingLevels, IKRigJointsTest, ::testing::ValuesIn(kRigs),
                         [](const auto& info) { return testsupport::testNameOf(info.param.path + 7); });

}  // namespace
