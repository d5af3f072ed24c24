/*
 * These tests check small behaviours that change the settings of IK solvers and guide points: bend
 * goals, effector positions, solver weights, rotations and control point drift. No pose is solved;
 * the tests read back the values the behaviours wrote. A behaviour is created on an inactive
 * object, configured and then activated, and frames of 1/60 s carry out its delayed or gradual
 * work. Log messages are captured to show that a missing part is reported once and not repeated.
 */
#include "game/characters/behaviours/IKBehaviours.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/core/Level.h"
#include "game/guidepoints/GuidePoint.h"

namespace {

using engine::FullBodyBipedChain;
using engine::Quaternion;
using engine::Vector3;

// Notes the limbs in the order their bend goals are cleared.
class RecordingClearBendGoals : public ClearBendGoals {
    PP_TYPE_INLINE(RecordingClearBendGoals, ClearBendGoals)
  public:
    std::vector<FullBodyBipedChain> cleared;
    // The call is noted and then passed to the base class, so the goals really are cleared and the
    // test can check both the order and the result.
    void clearBendGoal(FullBodyBipedChain limb) override {
        cleared.push_back(limb);
        ClearBendGoals::clearBendGoal(limb);
    }
};

class IKBehavioursTest : public ::testing::Test {
  protected:
    IKBehavioursTest() {
        ik = engine::GameObject::create("Character")->addComponent<engine::FullBodyIK>();
        ik->setEnabled(false);  // no rig to solve: the behaviours only change its settings
    }
    // A behaviour on an inactive object, so its fields are set before it is enabled.
    template <class T>
    T* behaviour(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::createInactive(name, parent)->addComponent<T>();
    }
    // A guide point that never wakes (no level), with its control point beside it.
    GuidePoint* guidePoint(Vector3 position) {
        // The guide stays inactive so that it does not wake. The control point is its child, so
        // moving or turning the guide would carry the control point along unless a behaviour makes
        // up for it.
        engine::GameObject* object = engine::GameObject::createInactive("Guide");
        object->transform().setPosition(position);
        auto* point = object->addComponent<GuidePoint>();
        point->controlPoint = &engine::GameObject::create("Control Point", &object->transform())->transform();
        point->controlPoint->setLocalPosition(Vector3(0, 1, 0));
        return point;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    // The log capture is declared before the engine, so it is ready when the engine starts and is
    // destroyed after it.
    engine::LogCapture log;
    engine::Engine engine;
    engine::FullBodyIK* ik = nullptr;
};

TEST_F(IKBehavioursTest, BendGoalsAreClearedAfterTheDelayLeftArmLeftLegRightArmRightLeg) {
    engine::Transform* goal = &engine::GameObject::create("Goal")->transform();
    for (auto& chain : ik->solver.chains)
        chain.bendGoal = goal;
    auto* clear = behaviour<RecordingClearBendGoals>("Clear");
    clear->ik = ik;
    clear->gameObject().setActive(true);
    // Nothing may be cleared by 0.4 s, and everything must be by 0.6 s, which places the delay
    // between the two. The comparison of the whole vector also fixes the order of the limbs and
    // rules out a second call for any of them.
    frames(24);  // 0.4 s
    EXPECT_TRUE(clear->cleared.empty());
    EXPECT_TRUE(ik->solver.getChain(FullBodyBipedChain::RightLeg).bendGoal.get());
    frames(12);
    EXPECT_EQ(clear->cleared,
              (std::vector<FullBodyBipedChain>{FullBodyBipedChain::LeftArm, FullBodyBipedChain::LeftLeg,
                                               FullBodyBipedChain::RightArm, FullBodyBipedChain::RightLeg}));
    for (const auto& chain : ik->solver.chains)
        EXPECT_FALSE(chain.bendGoal.get());
}

TEST_F(IKBehavioursTest, DisablingEveryIKOfALevelReachesInactiveObjectsAndNothingOutsideALevel) {
    engine::GameObject* levelObject = engine::GameObject::createInactive("Level");
    levelObject->addComponent<Level>();
    auto* inLevel =
        engine::GameObject::create("Inside", &levelObject->transform())->addComponent<engine::FullBodyIK>();
    auto* sleeping = engine::GameObject::createInactive("Asleep", &levelObject->transform())
                         ->addComponent<engine::FullBodyIK>();
    ik->setEnabled(true);

    // This switch has no level above it, so it has nothing to search and must not fall back to the
    // whole scene. Both solvers stay enabled.
    behaviour<DisableAllChildrenIK>("Stray")->gameObject().setActive(true);
    EXPECT_TRUE(ik->enabled());
    EXPECT_TRUE(inLevel->enabled());

    // The switch is created asleep so that activating the level does not trigger it. The solvers
    // are still on at that point, which shows that the later change comes from the switch itself.
    auto* inside = behaviour<DisableAllChildrenIK>("Switch", &levelObject->transform());
    levelObject->setActive(true);
    EXPECT_TRUE(inLevel->enabled());
    inside->gameObject().setActive(true);
    EXPECT_FALSE(inLevel->enabled());
    // The enabled flag belongs to the component and is separate from whether its object is active.
    // A search that skipped inactive objects would leave this solver on, and it would start
    // working as soon as its object woke.
    EXPECT_FALSE(sleeping->enabled());
    EXPECT_TRUE(ik->enabled()) << "outside the level";
}

TEST_F(IKBehavioursTest, AnEffectorMovedWithNoDurationLandsOnTheNextTweenUpdate) {
    auto* move = behaviour<MoveEffectorTo>("Target");
    move->transform().setPosition(Vector3(1, 2, 3));
    move->ik = ik;
    move->effectorType = engine::FullBodyBipedEffector::LeftHand;
    move->gameObject().setActive(true);
    // Activation alone does not move the effector even though no duration was set. The target
    // position is written by the tween update in the next frame, so code that reads it right after
    // activation still sees the old value.
    EXPECT_EQ(ik->solver.leftHandEffector().position, Vector3());
    frames(1);
    EXPECT_EQ(ik->solver.leftHandEffector().position, Vector3(1, 2, 3));
    EXPECT_EQ(ik->solver.rightHandEffector().position, Vector3());
}

TEST_F(IKBehavioursTest, FabrikWeightsFadeForEverySolverAndAMissingOneIsReportedOnce) {
    auto* first = engine::GameObject::create("Chain")->addComponent<engine::FABRIK>();
    auto* second = engine::GameObject::create("Chain")->addComponent<engine::FABRIK>();
    auto* fade = behaviour<SetFABRIKMappingWeight>("Fade");
    fade->fabrik = first;
    // Two of the additional entries are empty. They must not stop the valid solvers from fading,
    // and together they cause one message, not two.
    fade->additionalFabriks = {second, {}, {}};
    fade->mappingWeight = 0;
    fade->gameObject().setActive(true);
    // 61 frames are just over 1 s, so a fade with the default duration has to be complete by then.
    frames(61);
    EXPECT_FLOAT_EQ(first->solver.getIKPositionWeight(), 0);
    EXPECT_FLOAT_EQ(second->solver.getIKPositionWeight(), 0);
    EXPECT_EQ(log.count("SetFABRIKMappingWeight on Fade has no FABRIK solver"), 1u);
}

TEST_F(IKBehavioursTest, TurningAGuidePointLeavesItsControlPointInPlace) {
    GuidePoint* point = guidePoint({1, 0, 0});
    const Vector3 before = point->controlPoint->position();
    auto* turn = behaviour<ChangeGuidePointRotation>("Turn");
    // The control point starts at (1, 1, 0), one unit above the guide. A quarter turn about z
    // would swing it to (0, 0, 0), so the behaviour has to put it back after turning its parent.
    turn->transform().setRotation(Quaternion::euler(0, 0, 90));
    turn->guidePoint = point;
    turn->gameObject().setActive(true);
    frames(1);
    EXPECT_NEAR(Quaternion::angle(point->transform().rotation(), Quaternion::euler(0, 0, 90)), 0, 0.01f);
    EXPECT_NEAR((point->controlPoint->position() - before).magnitude(), 0, 1e-5f);
}

TEST_F(IKBehavioursTest, TheControlPointDriftsExceptWhileHeldUnlessToldToDriftUnderTheFinger) {
    for (bool avoid : {true, false}) {
        SCOPED_TRACE(avoid ? "avoids moving while held" : "drifts under the finger");
        GuidePoint* point = guidePoint({0, 0, 0});
        auto* drift = behaviour<MoveGuideControlPointConstantly>("Drift");
        drift->guidePoint = point;
        // The delta is a speed in units per second: 3 * 20 / 60 = 1 unit for each block of 20
        // frames. With the finger down the point stays at 1 or goes on to 2, and after release it
        // moves one more unit in both cases, to 2 or 3.
        drift->moveDelta = Vector3(3, 0, 0);
        drift->avoidMovingIfTouchDown = avoid;
        drift->gameObject().setActive(true);
        frames(20);  // 1/3 s
        EXPECT_NEAR(point->controlPoint->position().x, 1, 1e-4f);
        point->isTouchDown = true;
        frames(20);
        EXPECT_NEAR(point->controlPoint->position().x, avoid ? 1 : 2, 1e-4f);
        point->isTouchDown = false;
        frames(20);
        EXPECT_NEAR(point->controlPoint->position().x, avoid ? 2 : 3, 1e-4f);
        // The behaviour is destroyed at the end of the round so that the second round starts with
        // just its own one at work.
        engine::destroy(&drift->gameObject());
    }
}

TEST_F(IKBehavioursTest, BehavioursWithoutTheirPartsLogOnceAndDoNothing) {
    auto* move = behaviour<MoveEffectorTo>("Move");
    move->gameObject().setActive(true);
    // Switching the component off and on enables it a second time with the part still missing. The
    // message must not appear again, so the count stays at one.
    move->setEnabled(false);
    move->setEnabled(true);
    auto* drift = behaviour<MoveGuideControlPointConstantly>("Drift");
    drift->gameObject().setActive(true);
    // Drift works frame by frame, so several frames are run to show that the missing guide point
    // is not reported in each of them.
    frames(3);
    EXPECT_EQ(log.count("MoveEffectorTo on Move has no IK component"), 1u);
    EXPECT_EQ(log.count("MoveGuideControlPointConstantly on Drift has no guide point"), 1u);
}

}  // namespace
