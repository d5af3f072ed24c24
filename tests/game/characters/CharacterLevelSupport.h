// An IK level with character placeholders: the models under content/tests/characters name the templates
// "tests/characters/template_one" .. "_three", which a test builds in code; "characters/test_rig" is the
// game's own test character.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/avatar.h"
#include "engine/content/resources.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/characters/CharacterPlaceholder.h"
#include "game/characters/CharacterTestRig.h"
#include "game/characters/ConfigurableCharacter.h"
#include "game/guidepoints/IKLevel.h"
#include "tests/game/support/LevelTestSupport.h"

namespace chartest {

constexpr const char* kTestRig = "characters/test_rig";
constexpr const char* kModelOne = "tests/characters/model_one";
constexpr const char* kModelTwo = "tests/characters/model_two";
constexpr const char* kTemplateOne = "tests/characters/template_one";
constexpr const char* kTemplateTwo = "tests/characters/template_two";

class CharacterLevelTest : public ::testing::Test {
  protected:
    CharacterLevelTest() {
        CharacterTestRig::describeBones(avatar);
        levelObject = engine::GameObject::createInactive("Level");
        level = levelObject->addComponent<IKLevel>();
    }
    CharacterPlaceholder* placeholder(const std::string& model, engine::Transform* parent = nullptr) {
        engine::GameObject* object =
            engine::GameObject::create("Placeholder", parent ? parent : &levelObject->transform());
        auto* p = object->addComponent<CharacterPlaceholder>();
        if (!model.empty()) p->model = engine::AssetRef<CharacterModel>(model);
        return p;
    }
    // The level wakes (the placeholders under it register) and runs its life cycle to Started and beyond.
    void loadLevel(int frames = 8) {
        levelObject->setActive(true);
        engine.runFrames(frames, 1.f / 60.f);
    }
    void frames(int n) { engine.runFrames(n, 1.f / 60.f); }

    engine::LogCapture log;
    engine::Engine engine;
    engine::Avatar avatar;
    engine::GameObject* levelObject = nullptr;
    IKLevel* level = nullptr;
};

}  // namespace chartest
