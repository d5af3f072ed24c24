// Shared pieces of the IK tests: a fresh engine per test and a small biped rig standing at the origin,
// facing +z, with slightly bent elbows and knees.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ik/full_body_ik.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {

// A single NaN or infinite component makes the whole vector count as not finite.
inline bool isFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Base for tests that need the rig. The members are built before the constructor's body runs, so
// the engine already exists when the first object is created.
class BipedTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.25f;

    BipedTest() {
        character = GameObject::create("Character");
        // Parents come before their children, because each call uses a pointer assigned by an
        // earlier one. The positions are world positions, not offsets from the parent.
        pelvis = bone("Pelvis", character, {0, 1, 0});
        spine = bone("Spine", pelvis, {0, 1.2f, 0});
        chest = bone("Chest", spine, {0, 1.4f, 0});
        head = bone("Head", chest, {0, 1.7f, 0});
        leftUpperArm = bone("LeftUpperArm", chest, {-0.2f, 1.45f, 0});
        // The elbow sits 0.03 behind the line from shoulder to hand, and the knees below sit 0.03
        // in front of theirs. This gives a limb a plane to bend in, which a perfectly straight one
        // would lack.
        leftForearm = bone("LeftForearm", leftUpperArm, {-0.5f, 1.45f, -0.03f});
        leftHand = bone("LeftHand", leftForearm, {-0.8f, 1.45f, 0});
        rightUpperArm = bone("RightUpperArm", chest, {0.2f, 1.45f, 0});
        rightForearm = bone("RightForearm", rightUpperArm, {0.5f, 1.45f, -0.03f});
        rightHand = bone("RightHand", rightForearm, {0.8f, 1.45f, 0});
        leftThigh = bone("LeftThigh", pelvis, {-0.1f, 1, 0});
        leftCalf = bone("LeftCalf", leftThigh, {-0.1f, 0.55f, 0.03f});
        leftFoot = bone("LeftFoot", leftCalf, {-0.1f, 0.1f, 0});
        rightThigh = bone("RightThigh", pelvis, {0.1f, 1, 0});
        rightCalf = bone("RightCalf", rightThigh, {0.1f, 0.55f, 0.03f});
        rightFoot = bone("RightFoot", rightCalf, {0.1f, 0.1f, 0});
    }

    // A bone at a world position under a parent.
    Transform* bone(const std::string& name, Transform* parent, Vector3 position) {
        Transform& t = GameObject::create(name, parent)->transform();
        // Set after parenting, so the local offset follows from the parent: LeftHand ends up
        // (-0.3, 0, 0.03) from its forearm.
        t.setPosition(position);
        return &t;
    }
    Transform* bone(const std::string& name, GameObject* parent, Vector3 position) {
        return bone(name, &parent->transform(), position);
    }

    BipedReferences references() const {
        BipedReferences r;
        r.root = &character->transform();
        r.pelvis = pelvis;
        r.leftThigh = leftThigh, r.leftCalf = leftCalf, r.leftFoot = leftFoot;
        r.rightThigh = rightThigh, r.rightCalf = rightCalf, r.rightFoot = rightFoot;
        r.leftUpperArm = leftUpperArm, r.leftForearm = leftForearm, r.leftHand = leftHand;
        r.rightUpperArm = rightUpperArm, r.rightForearm = rightForearm, r.rightHand = rightHand;
        r.head = head;
        // Ordered from the pelvis upward, with neither the pelvis nor the head in it.
        r.spine = {spine, chest};
        return r;
    }

    FullBodyIK* addIK() {
        FullBodyIK* ik = character->addComponent<FullBodyIK>();
        // Set at once, so the component has its full set of bones before the first frame.
        ik->setReferences(references());
        return ik;
    }

    void frames(int n, float dt = kDt) { engine.runFrames(n, dt); }

    // Declared before the engine, so it is built first and destroyed last and can catch messages
    // through the engine's whole life.
    LogCapture log;
    Engine engine;
    GameObject* character = nullptr;
    Transform *pelvis, *spine, *chest, *head;
    Transform *leftUpperArm, *leftForearm, *leftHand, *rightUpperArm, *rightForearm, *rightHand;
    Transform *leftThigh, *leftCalf, *leftFoot, *rightThigh, *rightCalf, *rightFoot;
};

}  // namespace engine::testing
