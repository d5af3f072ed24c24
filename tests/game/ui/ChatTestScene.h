// Set-up of the chat and bubble tests: a game manager (with its feature flags) that loads no level, a
// level that records how it was finished, the main camera with its rig, and a chat cut scene under the
// level built from lists of his and her messages.
#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/FeatureFlags.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/services/camera/CameraMultiTarget.h"
#include "game/ui/SpeechBubble.h"
#include "game/ui/SpeechCutScene.h"
#include "tests/game/support/TempSettings.h"
#include "tests/game/ui/UiTestScene.h"

namespace uitest {

class RecordingLevel : public Level {
  public:
    int failures = 0;
    int successes = 0;
    bool finishLevelWithFailure() override { return ++failures, true; }
    bool finishLevelWithSuccess() override { return ++successes, true; }
    void createLevelUi() override {}  // the tests need no HUD
};

// The settings store exists before the engine and outlives it.
struct WithTempSettings {
    gametest::TempSettings settings;
};

class ChatTestScene : public WithTempSettings, public UiTestScene {
  public:
    ChatTestScene() {
        engine::GameObject* managerObject = engine::GameObject::createInactive("GameManager");
        auto* flags = managerObject->addComponent<FeatureFlags>();
        for (FeatureValue* value : flags->flags)
            if (auto* flag = dynamic_cast<FeatureFlag*>(value)) flag->setEnabled(false);
        manager = managerObject->addComponent<GameManager>();
        manager->loadLevelOnStart = false;
        managerObject->setActive(true);
        engine::GameObject* cameraObject = engine::GameObject::createInactive("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->addComponent<engine::Camera>();
        rig = cameraObject->addComponent<CameraMultiTarget>();
        cameraObject->setActive(true);
        level = engine::GameObject::create("Level")->addComponent<RecordingLevel>();
    }

    // A chat message element with its text, inactive.
    SpeechBubble& message(engine::GameObject& parent, const std::string& text) {
        engine::GameObject& element = child(parent, text);
        auto* bubble = element.addComponent<SpeechBubble>();
        child(element, "Text").addComponent<engine::Text>()->setText(text);
        element.setActive(false);
        return *bubble;
    }
    engine::Button& button(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = child(parent, name);
        child(object, "Label").addComponent<engine::Text>();
        return *object.addComponent<engine::Button>();
    }
    static std::string label(engine::Button* button) {
        return button->transform().children().front()->gameObject().getComponent<engine::Text>()->text;
    }

    // An inactive chat under the level with his and her messages; activate it to start.
    SpeechCutScene& chat(const std::vector<std::string>& his, const std::vector<std::string>& her) {
        engine::GameObject* object = engine::GameObject::createInactive("Chat", &level->transform());
        object->addComponent<engine::Canvas>();
        auto* scene = object->addComponent<SpeechCutScene>();
        scene->hisTypingSpeechBubble = &message(*object, "...");
        for (const std::string& text : his)
            scene->hisSpeechBubbles.emplace_back(&message(*object, text));
        for (const std::string& text : her)
            scene->herSpeechBubbles.emplace_back(&message(*object, text));
        engine::GameObject& buttons = child(*object, "Buttons");
        scene->buttonCanvas = buttons.addComponent<engine::Canvas>();
        scene->topSelectionButton = &button(buttons, "Top");
        scene->bottomSelectionButton = &button(buttons, "Bottom");
        return *scene;
    }

    GameManager* manager = nullptr;
    CameraMultiTarget* rig = nullptr;
    RecordingLevel* level = nullptr;
};

inline bool shown(const engine::Handle<SpeechBubble>& bubble) {
    return bubble && bubble->gameObject().activeSelf();
}

}  // namespace uitest
