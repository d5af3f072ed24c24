// Shared pieces of the ragdoll tests: a fresh engine stepped one fixed step per frame, a character root
// holding an animated biped rig ("Character") and a ragdoll built for it beside it, and a ground.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "tests/engine/math/printers.h"

namespace engine::testing {

inline bool isFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Tests pose the animated bones through refs and read the physical result through body(). The two
// hierarchies are siblings under root, so moving a bone does not drag its body along.
class RagdollTest : public ::testing::Test {
  protected:
    // Parents are created before their children because bone() needs the parent's transform, and
    // the ragdoll comes last because it is built from the finished refs. Muscles follow the same
    // order: 0 to 3 run from hips to head, 4 to 6 are the left leg, 7 to 9 the right leg, 10 to 12
    // the left arm and 13 to 15 the right arm.
    RagdollTest() {
        root = GameObject::create("Root");
        character = GameObject::create("Character", &root->transform());
        Transform* c = &character->transform();
        refs.root = c;
        refs.hips = bone("Hips", c, {0, 1, 0});
        refs.spine = bone("Spine", refs.hips.get(), {0, 1.2f, 0});
        refs.chest = bone("Chest", refs.spine.get(), {0, 1.4f, 0});
        refs.head = bone("Head", refs.chest.get(), {0, 1.7f, 0});
        refs.leftUpperLeg = bone("LeftUpperLeg", refs.hips.get(), {-0.12f, 0.95f, 0});
        refs.leftLowerLeg = bone("LeftLowerLeg", refs.leftUpperLeg.get(), {-0.12f, 0.52f, 0.02f});
        refs.leftFoot = bone("LeftFoot", refs.leftLowerLeg.get(), {-0.12f, 0.1f, 0});
        refs.rightUpperLeg = bone("RightUpperLeg", refs.hips.get(), {0.12f, 0.95f, 0});
        refs.rightLowerLeg = bone("RightLowerLeg", refs.rightUpperLeg.get(), {0.12f, 0.52f, 0.02f});
        refs.rightFoot = bone("RightFoot", refs.rightLowerLeg.get(), {0.12f, 0.1f, 0});
        refs.leftUpperArm = bone("LeftUpperArm", refs.chest.get(), {-0.25f, 1.5f, 0});
        refs.leftLowerArm = bone("LeftLowerArm", refs.leftUpperArm.get(), {-0.55f, 1.5f, -0.02f});
        refs.leftHand = bone("LeftHand", refs.leftLowerArm.get(), {-0.8f, 1.5f, 0});
        refs.rightUpperArm = bone("RightUpperArm", refs.chest.get(), {0.25f, 1.5f, 0});
        refs.rightLowerArm = bone("RightLowerArm", refs.rightUpperArm.get(), {0.55f, 1.5f, -0.02f});
        refs.rightHand = bone("RightHand", refs.rightLowerArm.get(), {0.8f, 1.5f, 0});
        puppet = Ragdoll::setUpBiped(*root, refs);
    }

    // The position is in world space although the parent is set first: the spine at y 1.2 under
    // hips at y 1 ends up 0.2 above them.
    Transform* bone(const std::string& name, Transform* parent, Vector3 position) {
        Transform& t = GameObject::create(name, parent)->transform();
        t.setPosition(position);
        return &t;
    }
    // The box is 1 high and centred at y -0.5, so its top lies at y 0, just below the feet at 0.1.
    // Without this call the ragdoll falls without end.
    GameObject* ground() {
        GameObject* g = GameObject::create("Ground");
        g->transform().setPosition({0, -0.5f, 0});
        g->addComponent<BoxCollider>()->setSize({40, 1, 40});
        return g;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(Time::fixedDeltaTime());
    }
    // An index out of range throws from at(), and so does a negative one, since the cast makes it
    // huge.
    Transform* body(int muscle) const { return puppet->muscles.at(size_t(muscle)).transform(); }

    // Declared before the engine, so it is destroyed after it and outlives its teardown.
    LogCapture log;
    Engine engine;
    GameObject* root = nullptr;
    GameObject* character = nullptr;
    BipedRagdollReferences refs;
    Ragdoll* puppet = nullptr;
};

}  // namespace engine::testing
