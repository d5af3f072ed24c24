// A loaded IK level with the test character; customizations are added below its placeholder afterwards,
// so each customizes in its start hook, in the frame run() runs.
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/characters/PuppetUtils.h"
#include "game/characters/customizations/CharacterCustomization.h"
#include "tests/game/characters/CharacterLevelSupport.h"

namespace chartest {

class LoadedCharacterTest : public CharacterLevelTest {
  protected:
    gametest::ScopedTemplate one{
        kTemplateOne, [this](engine::GameObject& root) { CharacterTestRig::build(root, &avatar); }};
    gametest::ScopedTemplate two{
        kTemplateTwo, [this](engine::GameObject& root) { CharacterTestRig::build(root, &avatar); }};
    // Runs before the level loads: a test adds what the level should start with.
    virtual void beforeLoad() {}
    void SetUp() override {
        p = placeholder(kModelOne);
        beforeLoad();
        loadLevel();
        puppet = p->getCharacter()->getPuppet();
        ASSERT_NE(puppet, nullptr);
    }
    template <class T>
    T* add() {
        engine::GameObject* object = engine::GameObject::createInactive("Customization", &p->transform());
        return object->addComponent<T>();
    }
    // Activates the customization and runs its start frame.
    void run(CharacterCustomization* c) {
        c->gameObject().setActive(true);
        frames(1);
    }
    // The ragdoll body of a bone of `ragdoll` (the fixture's character when none).
    engine::Rigidbody* body(engine::HumanBodyBones bone, engine::Ragdoll* ragdoll = nullptr) const {
        engine::Muscle* m = PuppetUtils::getBoneMuscle(ragdoll ? ragdoll : puppet, bone);
        return m ? m->rigidbody.get() : nullptr;
    }

    CharacterPlaceholder* p = nullptr;
    engine::Ragdoll* puppet = nullptr;
};

}  // namespace chartest
