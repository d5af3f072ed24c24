// A headless game scene for the tests of the main road: the template registry (game transition, HUD,
// level-complete and level-failed screens), a game manager with two recording analytics forwarders, and a
// list-based level structure over one list of levels whose stored index (the game's own level index
// asset) lives in a fresh settings store. Level templates and screens are built in code; each test adjusts
// them, or points them at the game's content, before start().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/event_analytics.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/service_clock.h"
#include "engine/services/service_log.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/GameManager.h"
#include "game/core/GameServices.h"
#include "game/core/Level.h"
#include "game/core/LevelDefinition.h"
#include "game/core/LevelDefinitionList.h"
#include "game/core/LevelDefinitionListStructureProvider.h"
#include "game/core/ListBasedLevelStructureManager.h"
#include "game/core/PrefabRefs.h"
#include "game/services/KestraneApiWrapper.h"
#include "game/services/RegisterGameServices.h"
#include "game/ui/LevelCompleteUI.h"
#include "game/ui/LevelFailedUI.h"
#include "game/ui/LevelUI.h"
#include "game/ui/UITransition.h"
#include "tests/game/support/LevelTestSupport.h"
#include "tests/game/support/TempSettings.h"
#include "tests/support/service_stand_ins.h"

namespace gametest {

// Writes down the level events it delivers: "<label> <event> <level index> [extra] @<frame>".
class RecordingAnalytics : public AnalyticsHelper {
  public:
    std::string label;
    std::vector<std::string>* events = nullptr;

    void onLevelStarted(int index, bool, const std::string&, int) override { add("started", index); }
    void onLevelComplete(int index, bool, const std::string&, int) override { add("completed", index); }
    void onLevelFailed(int index, const std::string& reason, bool, const std::string&, int) override {
        add("failed", index, reason);
    }
    void onLevelSkipped(int index, bool, const std::string&, int) override { add("skipped", index); }
    void onLevelRestarted(int index, bool, const std::string&, int) override { add("restarted", index); }
    void onLevelExcessiveFailures(int index, int failures, bool, const std::string&, int) override {
        add("excessive", index, std::to_string(failures));
    }
    void onLevelStepStarted(int index, int step) override {
        add("step-started", index, std::to_string(step));
    }
    void onLevelStepComplete(int index, int step) override {
        add("step-completed", index, std::to_string(step));
    }
    void onLevelStepFailed(int index, int step) override { add("step-failed", index, std::to_string(step)); }

  private:
    void add(const std::string& what, int index, const std::string& extra = "") {
        if (!events) return;
        events->push_back(label + " " + what + " " + std::to_string(index) +
                          (extra.empty() ? "" : " " + extra) + " @" +
                          std::to_string(engine::Time::frameCount()));
    }
};

class RoadScene {
  public:
    // 1/64 s: sums of frames are exact, so 0.5 s is exactly 32 frames.
    static constexpr float kFrame = 1.f / 64.f;
    static constexpr const char* kLevelIndexAsset = "levels/level_index";
    static constexpr const char* kStoredKey = "PersistedValue:LevelIndex";

    explicit RoadScene(int levelCount = 5) {
        resetWorld();
        registerGameServices();
        levelPaths.assign(static_cast<size_t>(levelCount), level.path());

        refs = engine::GameObject::create("PrefabRefs")->addComponent<PrefabRefs>();
        refs->gameTransition = PrefabRefs::Template(transition.path());
        refs->levelUi = PrefabRefs::Template(hud.path());
        refs->levelCompleteUi = PrefabRefs::Template(complete.path());
        refs->levelFailUi = PrefabRefs::Template(failed.path());

        managerObject = engine::GameObject::createInactive("GameManager");
        manager = managerObject->addComponent<GameManager>();
        for (const char* name : {"first", "second"}) {
            auto* helper = managerObject->addComponent<RecordingAnalytics>();
            helper->label = name;
            helper->events = &events;
        }
    }
    ~RoadScene() {
        resetWorld();
        GameServices::install(nullptr);
    }
    RoadScene(const RoadScene&) = delete;
    RoadScene& operator=(const RoadScene&) = delete;

    // Stores `storedIndex`, builds the structure over listTemplate or else levelPaths (an empty path: a
    // definition without a template) and starts the game manager; runs until the first level has started.
    void start(int storedIndex = 1) {
        settings.store().setInt(kStoredKey, storedIndex);
        if (listTemplate.empty())
            list = ScopedTemplateHolder(
                new ScopedTemplate("tests/road/levels", [paths = levelPaths](engine::GameObject& root) {
                    root.addComponent<LevelDefinitionList>();
                    int k = 0;
                    for (const std::string& path : paths) {
                        engine::GameObject* child =
                            engine::GameObject::create("Level " + std::to_string(++k), &root.transform());
                        child->addComponent<LevelDefinition>()->levelPrefabPath = path;
                    }
                }));
        auto* structureObject = engine::GameObject::create("LevelStructure");
        provider = structureObject->addComponent<LevelDefinitionListStructureProvider>();
        provider->levelsPrefab = engine::AssetRef<engine::GameObject>(list ? list->path() : listTemplate);
        structure = structureObject->addComponent<ListBasedLevelStructureManager>();
        structure->structureProviders = {provider};
        structure->levelIndex = engine::AssetRef<PersistedInt>(std::string(kLevelIndexAsset));
        manager->levelStructure = structure;
        managerObject->setActive(true);
        runUntilStarted();
    }

    void frames(int count) { engine.runFrames(count, kFrame); }
    void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Steps frames until a level is loaded and has finished loading (at most `limit` frames).
    bool runUntilStarted(int limit = 400) {
        for (int k = 0; k < limit; ++k) {
            Level* loaded = manager->level.get();
            if (loaded && loaded->didFinishLoading && !transitionRunning()) return true;
            frames(1);
        }
        return false;
    }
    // Runs `action` inside the next frame (as a button click would), then finishes that frame. Objects
    // destroyed by the action are gone at the end of that frame.
    void act(std::function<void()> action) {
        manager->executeActionAfterDelay(0, std::move(action));
        frames(1);
    }
    bool transitionRunning() const { return !engine::findObjectsOfType<UITransition>().empty(); }

    int storedIndex() { return settings.store().getInt(kStoredKey, -1); }
    Level* loaded() const { return manager->level.get(); }
    UIManager* screen() const { return dynamic_cast<UIManager*>(manager->ui.get()); }
    // The events delivered since the last call, without their frames.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> out;
        for (const std::string& e : events)
            out.push_back(e.substr(0, e.rfind(" @")));
        events.clear();
        return out;
    }

    // Destroyed last: the resources the scene loaded go once the engine has ended.
    struct UnloadResources {
        ~UnloadResources() { engine::Resources::unloadAll(); }
    } unloadResources;
    engine::LogCapture log;
    TempSettings settings;
    engine::Engine engine;

    ScopedTemplate transition{
        "tests/road/game_transition", [](engine::GameObject& root) {
            root.addComponent<engine::Canvas>();
            root.addComponent<UITransition>();
            engine::GameObject::create("Cover", &root.transform())->addComponent<engine::Image>();
        }};
    ScopedTemplate hud{"tests/road/hud", [](engine::GameObject& root) {
                           root.addComponent<engine::Canvas>();
                           root.addComponent<LevelUI>();
                       }};
    ScopedTemplate complete{"tests/road/complete", [](engine::GameObject& root) {
                                root.addComponent<engine::Canvas>();
                                root.addComponent<LevelCompleteUI>();
                            }};
    ScopedTemplate failed{"tests/road/failed", [](engine::GameObject& root) {
                              root.addComponent<engine::Canvas>();
                              auto* screen = root.addComponent<LevelFailedUI>();
                              engine::GameObject* skip =
                                  engine::GameObject::create("Skip", &root.transform());
                              screen->skipButton = skip->addComponent<engine::Button>();
                          }};
    // The level every definition names unless a test changes levelPaths.
    ScopedTemplate level{"tests/road/level", [](engine::GameObject& root) { root.addComponent<Level>(); }};

    std::vector<std::string> levelPaths;
    // A level list template to use instead of one made from levelPaths.
    std::string listTemplate;
    PrefabRefs* refs = nullptr;
    engine::GameObject* managerObject = nullptr;
    GameManager* manager = nullptr;
    LevelDefinitionListStructureProvider* provider = nullptr;
    ListBasedLevelStructureManager* structure = nullptr;
    std::vector<std::string> events;

  private:
    using ScopedTemplateHolder = std::unique_ptr<ScopedTemplate>;
    ScopedTemplateHolder list;

    static void resetWorld() {
        testsupport::resetServiceStandIns();
        KestraneApiWrapper::avoidIssuingStartEventNextTime = false;
    }
};

}  // namespace gametest
