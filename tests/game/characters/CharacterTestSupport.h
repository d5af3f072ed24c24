// The code-made test character on a plain object of its own, with an avatar the test may change.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/avatar.h"
#include "engine/log/log.h"
#include "engine/ragdoll/puppet_behaviour.h"
#include "engine/ragdoll/ragdoll.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/characters/CharacterTestRig.h"
#include "game/characters/ConfigurableCharacter.h"

namespace chartest {

// Base for tests that need one complete character but no level. The constructor leaves the parts
// looked up and ready, so derived fixtures can use them in their own constructors.
class RigTest : public ::testing::Test {
  protected:
    RigTest() {
        // The bones are described before build receives the avatar.
        CharacterTestRig::describeBones(avatar);
        root = engine::GameObject::create("Root");
        CharacterTestRig::build(*root, &avatar);
        character = root->getComponent<ConfigurableCharacter>();
        animator = character->getAnimator();
        puppet = character->getPuppet();
    }
    // Returns the first match below the animator, or null. The isChildOf test leaves out objects
    // of the same name elsewhere in the character.
    engine::Transform* bone(const char* name) const {
        for (engine::Transform* t : root->getComponentsInChildren<engine::Transform>(true))
            if (t->gameObject().name() == name && t->isChildOf(animator->transform())) return t;
        return nullptr;
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    // Declared before the engine, so it is constructed first and destroyed last, and exists for
    // the engine's whole life.
    engine::LogCapture log;
    engine::Engine engine;
    engine::Avatar avatar;
    engine::GameObject* root = nullptr;
    ConfigurableCharacter* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::Ragdoll* puppet = nullptr;
};

}  // namespace chartest
